#include "ui/Fonts.h"
#include "ui/Program.h"
#include "ui/QtTranslation.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Not the display name: Qt would append that to every window's caption.
    QApplication::setApplicationName(QStringLiteral("runovnik"));
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RUNOVNIK_APP_ID));
    runovnik::LoadFonts();
    runovnik::InstallQtTranslation(QLocale());

    runovnik::Program program;
    program.Form1().show();
    return QApplication::exec();
}
