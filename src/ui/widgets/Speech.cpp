#include "ui/widgets/Speech.h"

#include <QAccessible>
#include <QWidget>

#include <utility>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "ui/widgets/Accessibility.h"

#include <QAccessibleWidget>
#endif

namespace runovnik {

namespace {

std::function<void(const QString&)>& AnnouncementListener()
{
    static std::function<void(const QString&)> listener;
    return listener;
}

// The dialogs are the main window's children.
QWidget& MainWindowOf(QWidget& window)
{
    QWidget* main = window.window();
    while (main->parentWidget())
        main = main->parentWidget()->window();
    return *main;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

class Announcement final : public Speech {
public:
    explicit Announcement(QWidget& window) : mainWindow_(MainWindowOf(window)) {}

    void Say(const QString& sentence) override
    {
        if (sentence.isEmpty())
            return;
        QAccessibleAnnouncementEvent event(&mainWindow_, sentence);
        event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&event);
        if (const auto& listener = AnnouncementListener())
            listener(sentence);
    }

private:
    QWidget& mainWindow_;
};

#else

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

#endif

} // namespace

void ListenToAnnouncements(std::function<void(const QString&)> listener)
{
    AnnouncementListener() = std::move(listener);
}

std::unique_ptr<Speech> NotificationSpeech(QWidget& window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return std::make_unique<Announcement>(window);
#else
    return std::make_unique<ShownNotification>(window);
#endif
}

} // namespace runovnik
