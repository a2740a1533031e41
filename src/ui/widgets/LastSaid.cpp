#include "ui/widgets/LastSaid.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace runovnik {

namespace {

QString WaitingText(const QWidget& control)
{
    if constexpr (kResultWaitsInHelpText)
        return control.whatsThis();
    else
        return control.accessibleDescription();
}

void SetWaitingText(QWidget& control, const QString& text)
{
    if constexpr (kResultWaitsInHelpText)
        control.setWhatsThis(text);
    else
        control.setAccessibleDescription(text);
}

// Qt shows a control's What's This text on Shift+F1, and as rich text where
// it looks like markup: a result kept there is for a reader alone.
bool ShowsWhatsThis(const QEvent& event)
{
    if (event.type() == QEvent::WhatsThis)
        return true;
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_F1 && key.modifiers().testFlag(Qt::ShiftModifier);
}

} // namespace

LastSaid::LastSaid()
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old != nullptr && old == holder_)
            Forget();
        arrived_ = now;
        QTimer::singleShot(0, this, [this] { arrived_.clear(); });
    });
}

void LastSaid::Keep(const QString& sentence, bool focusMoved)
{
    Forget();
    QWidget* focused = QApplication::focusWidget();
    if (sentence.isEmpty() || focused == nullptr || focusMoved)
        return;
    // The focus came to the control in the same action, as a menu chosen by
    // the keyboard gives it back: a reader names the control after that,
    // with its help text, and would say the result a second time.
    if (kResultWaitsInHelpText && focused == arrived_)
        return;
    holder_ = focused;
    ownText_ = WaitingText(*focused);
    SetWaitingText(*focused, sentence);
    if constexpr (kResultWaitsInHelpText)
        focused->installEventFilter(this);
}

bool LastSaid::eventFilter(QObject* watched, QEvent* event)
{
    return watched == holder_ && ShowsWhatsThis(*event);
}

void LastSaid::Forget()
{
    if (holder_) {
        SetWaitingText(*holder_, ownText_);
        holder_->removeEventFilter(this);
    }
    holder_.clear();
    ownText_.clear();
}

} // namespace runovnik
