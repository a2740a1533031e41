#include "ui/startup/WindowIcon.h"

#include <QApplication>
#include <QIcon>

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

} // namespace

void SetProgramIcon()
{
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace runovnik
