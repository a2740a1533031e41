#include "ui/WindowIcon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>

// Outside any namespace, as Qt's macro requires. The library is static, so
// nothing would keep the bitmaps in the program without this reference.
static void LoadWindowIconBitmaps()
{
    Q_INIT_RESOURCE(window_icons);
}

namespace runovnik {

namespace {

// The bitmaps are built into the program, so a run from the build folder
// shows them as an installed one does; no icon theme is searched.
QIcon ProgramIcon()
{
    LoadWindowIconBitmaps();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/runovnik/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

class IconOnceDrawn final : public QObject {
public:
    explicit IconOnceDrawn(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the first frame reaches the screen before the bitmaps are read.
            QMetaObject::invokeMethod(qApp, [] { QApplication::setWindowIcon(ProgramIcon()); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void SetIconOnceDrawn(QWidget& window)
{
    new IconOnceDrawn(window);
}

} // namespace runovnik
