#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace runovnik {

// A reader's "Where am I" reads the focused control's description, so the
// last result waits there to be heard again, until the focus moves on and
// the control gets its own back: a control reached later says nothing stale.
// From Qt 6.8 on a reader hears the change of the focused control's
// description at once, after the result's announcement: it would say every
// result twice, so there the result waits nowhere.
inline constexpr bool kResultWaitsOnTheFocus = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

class LastSaid final : public QObject {
public:
    LastSaid();

    // On the focused control; `focusMoved` while the result came (from a
    // control the result disabled, and the result said besides), a reader
    // names the new control with its description as it hears of the move,
    // so it would say the result twice.
    void Keep(const QString& sentence, bool focusMoved);

private:
    void Forget();

    QPointer<QWidget> holder_;
    QString ownDescription_;
};

} // namespace runovnik
