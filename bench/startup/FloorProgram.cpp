// The floor that the program's start-up is measured against: a bare Qt
// Widgets window of the main window's size, with as many labels, edit boxes,
// buttons, memo and menu items as the main window, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);

    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu"));
    for (int i = 0; i < 13; ++i)
        menu->addAction(QStringLiteral("Item %1").arg(i));
    for (int i = 0; i < 3; ++i)
        window.menuBar()->addAction(QStringLiteral("Command %1").arg(i));

    for (int i = 0; i < 32; ++i)
        (new QLabel(QStringLiteral("Label %1").arg(i), client))->setGeometry((i % 8) * 80, (i / 8) * 20, 78, 18);
    for (int i = 0; i < 21; ++i)
        (new QLineEdit(client))->setGeometry((i % 7) * 90, 90 + (i / 7) * 24, 33, 21);
    for (int i = 0; i < 26; ++i)
        (new QPushButton(QStringLiteral("+"), client))->setGeometry((i % 13) * 20, 170 + (i / 13) * 20, 17, 17);
    (new QPlainTextEdit(client))->setGeometry(300, 170, 300, 60);

    window.resize(670, 262);
    window.show();
    return QApplication::exec();
}
