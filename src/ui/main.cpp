#include "ui/Fonts.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Not the display name: Qt would append that to every window's caption.
    QApplication::setApplicationName(QStringLiteral("runovnik"));
    runovnik::LoadFonts();

    runovnik::Program program;
    program.Form1().show();
    return QApplication::exec();
}
