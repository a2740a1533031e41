#pragma once

#include "ui/Speech.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QWidget;

namespace runovnik {

class ActionRunner;

// One part of what a reader hears after an action: the value of a label or
// an edit box, after a spoken name ("náročnost 4") or alone (a title).
struct SpokenValue {
    QString Name; // empty: the value alone
    QWidget* Control = nullptr;
};

// The values sit in labels and disabled cells that the keyboard never
// reaches, so after each action it is told of, the window says what the
// action left in them. A failed action says nothing: its error box is what
// the reader hears instead.
class Announcer final : public QObject {
public:
    Announcer(QWidget& window, const ActionRunner& actions);

    // Connected after the control's own action, so they run once it is done.
    void After(QAbstractButton* control, std::vector<SpokenValue> values);
    void After(QAction* item, std::vector<SpokenValue> values);
    // For a sentence that is more than values: made once the action is done.
    void After(QAbstractButton* control, std::function<QString()> sentence);

    void Say(const QString& sentence);

private:
    const ActionRunner& actions_;
    std::unique_ptr<Speech> speech_;
};

// "Poloměr 2, náročnost 4, sféra 1"; a value that is empty is left out.
[[nodiscard]] QString Describe(const std::vector<SpokenValue>& values);

// A line of the log as it was logged, without its closing comma, then the
// values it brought: "Filtr: Náročnost(2), Kvalita:(0). Náročnost 7, sféra 1".
[[nodiscard]] QString LoggedThen(const QString& line, const QString& values);

// A value said after its control's accessible name, the way its caption
// reads ("Poloměr 2"); take it once the control has been named.
[[nodiscard]] SpokenValue SaidWithItsName(QWidget* control);

} // namespace runovnik
