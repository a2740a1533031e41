#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "ui/widgets/Speech.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace runovnik {

// What a screen reader is given to say, in order: the announcements where
// Qt has them, else the notifications of the windows as they come into view,
// each one a reader knows as such. Make it once every window has been made.
class HeardNotifications final : public QObject {
public:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    explicit HeardNotifications(QWidget& /*mainWindow*/)
    {
        ListenToAnnouncements([this](const QString& sentence) { said_.push_back(sentence.toStdString()); });
    }
    ~HeardNotifications() override { ListenToAnnouncements({}); }
#else
    explicit HeardNotifications(QWidget& mainWindow)
    {
        // The other windows are the main window's children.
        for (QWidget* notification : mainWindow.findChildren<QWidget*>(QStringLiteral("Notification"))) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(notification);
            EXPECT_TRUE(face && face->role() == QAccessible::Notification);
            notification->installEventFilter(this);
        }
    }
#endif

    // Everything said since the last call.
    std::vector<std::string> Take() { return std::exchange(said_, {}); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            said_.push_back(static_cast<QWidget*>(watched)->accessibleName().toStdString());
        return false;
    }

private:
    std::vector<std::string> said_;
};

} // namespace runovnik
