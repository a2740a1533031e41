#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace runovnik {

// What a screen reader is given to say: the notifications of the windows as
// they come into view, in order. Each is one a reader knows as such. Make it
// once every window has been made.
class HeardNotifications final : public QObject {
public:
    explicit HeardNotifications(QWidget& mainWindow)
    {
        // The other windows are the main window's children.
        for (QWidget* notification : mainWindow.findChildren<QWidget*>(QStringLiteral("Notification"))) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(notification);
            EXPECT_TRUE(face && face->role() == QAccessible::Notification);
            notification->installEventFilter(this);
        }
    }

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
