#include "ui/widgets/Speech.h"

#include "ui/widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace runovnik {

namespace {

// Takes no room and draws nothing: only its accessible side is ever seen.
class Notification final : public QWidget {
public:
    explicit Notification(QWidget& window) : QWidget(&window)
    {
        setObjectName(QStringLiteral("Notification"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(1, 1);
        hide();
    }
};

// Qt asks for the classes of the object's meta-object, the nearest first;
// this class adds none of its own, so it is asked as a QWidget.
QAccessibleInterface* NotificationFace(const QString& /*className*/, QObject* object)
{
    auto* notification = dynamic_cast<Notification*>(object);
    return notification ? new QAccessibleWidget(notification, QAccessible::Notification) : nullptr;
}

// A reader says a notification inside a dialog after the dialog's title
// and text, each time; the main window it says nothing of. So the dialogs,
// which are the main window's children, speak through the main window.
QWidget& MainWindowOf(QWidget& window)
{
    QWidget* main = window.window();
    while (main->parentWidget())
        main = main->parentWidget()->window();
    return *main;
}

// Before the first notification exists, so that Qt never makes it a plain widget.
Notification* MakeNotification(QWidget& window)
{
    static const bool installed = [] {
        QAccessible::installFactory(&NotificationFace);
        return true;
    }();
    (void)installed;
    auto* notification = new Notification(window);
    ForgetAccessibleFace(notification);
    return notification;
}

class ShownNotification final : public Speech {
public:
    explicit ShownNotification(QWidget& window) : notification_(MakeNotification(MainWindowOf(window))) {}

    void Say(const QString& sentence) override
    {
        if (sentence.isEmpty())
            return;
        notification_->setAccessibleName(sentence);
        // Coming into view is what is read; hidden again at once, it stays
        // out of a reader's review of the window, where it would be stale.
        notification_->show();
        notification_->hide();
    }

private:
    Notification* notification_; // owned by the window
};

} // namespace

std::unique_ptr<Speech> NotificationSpeech(QWidget& window)
{
    return std::make_unique<ShownNotification>(window);
}

} // namespace runovnik
