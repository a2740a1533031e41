#include "ui/startup/FontPreparation.h"
#include "ui/widgets/Fonts.h"
#include "ui/startup/NoDisplay.h"
#include "ui/startup/Program.h"
#include "ui/startup/QtTranslation.h"
#include "ui/windows/Unit1.h"

#include <QApplication>
#include <QLocale>

#include <memory>

int main(int argc, char* argv[])
{
    // Only while the application connects to its display; before the font
    // thread, whose complaints it holds back too.
    auto noDisplayExit = std::make_unique<runovnik::NoDisplayExit>();
    runovnik::FontPreparation fonts;
    // Leaving while fontconfig writes its cache would leave the cache locked.
    noDisplayExit->FinishFirst([&fonts] { fonts.Wait(); });
    QApplication app(argc, argv);
    noDisplayExit.reset();
    // Not the display name: Qt would append that to every window's caption.
    QApplication::setApplicationName(QStringLiteral("runovnik"));
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RUNOVNIK_APP_ID));
    runovnik::LoadFonts(fonts.Facts());
    runovnik::InstallQtTranslation(QLocale());

    runovnik::Program program;
    program.Form1().show();
    return QApplication::exec();
}
