#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QEvent;
class QWidget;

namespace runovnik {

// A reader's "Where am I" says the focused control's description, so the
// last result waits on that control to be heard again, until the focus moves
// on and the control gets its own text back: a control reached later says
// nothing stale. From Qt 6.8 on a reader says every change of the focused
// control's description at once, which after the result's announcement would
// say each result twice; but there Qt hands a reader the control's help
// text too (its What's This text), which Orca says in "Where am I" and as
// the focus reaches the control, never as it changes. So the result waits
// in the description up to Qt 6.7 and in the help text from 6.8 on.
inline constexpr bool kResultWaitsInHelpText = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

class LastSaid final : public QObject {
public:
    LastSaid();

    // On the focused control; `focusMoved` while the result came (from a
    // control the result disabled, and the result said besides), a reader
    // names the new control with its description as it hears of the move,
    // so it would say the result twice.
    void Keep(const QString& sentence, bool focusMoved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Forget();

    QPointer<QWidget> holder_;
    QString ownText_;
    QPointer<QWidget> arrived_; // where the focus came in this turn of the event loop
};

} // namespace runovnik
