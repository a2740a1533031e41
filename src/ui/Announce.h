#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QAbstractButton;
class QAction;
class QWidget;

namespace runovnik {

// One part of what a reader hears after an action: the value of a label or
// an edit box, after a spoken name ("náročnost 4") or alone (a title).
struct SpokenValue {
    QString Name; // empty: the value alone
    QWidget* Control = nullptr;
};

// The values sit in labels and disabled cells that the keyboard never
// reaches. After each action it is told of, the control that holds the
// window's focus carries what the action left in its accessible description,
// which Qt announces as a description change. The control gets its own
// description back once the focus moves on, so that it never speaks of a
// state gone by.
class Announcer final : public QObject {
public:
    explicit Announcer(QWidget& window);

    // Connected after the control's own action, so they run once it is done.
    void After(QAbstractButton* control, std::vector<SpokenValue> values);
    void After(QAction* item, std::vector<SpokenValue> values);

private:
    void Announce(const std::vector<SpokenValue>& values);
    void FocusMoved(QWidget* from, QWidget* to);

    QWidget& window_;
    QPointer<QWidget> described_;
    QString ownDescription_; // what the described control said before
};

// "Poloměr 2, náročnost 4, sféra 1"; a value that is empty is left out.
[[nodiscard]] QString Describe(const std::vector<SpokenValue>& values);

// A value said after its control's accessible name, the way its caption
// reads ("Poloměr 2"); take it once the control has been named.
[[nodiscard]] SpokenValue SaidWithItsName(QWidget* control);

} // namespace runovnik
