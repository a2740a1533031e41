// The windows that start hidden are built after the main window's first
// paint, and whatever needs one sooner finds it built.

#include "ui/startup/Program.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace runovnik {
namespace {

// Qt lists children in the order they were added, so the result shows the order of building as
// well as which dialogs exist.
QStringList HiddenWindowsBuilt(TForm1& main)
{
    QStringList built;
    for (QObject* child : main.children())
        if (qobject_cast<QDialog*>(child))
            built << child->objectName();
    return built;
}

// No events are processed between show and the first check, so the list must still be empty.
// Waiting for exposure runs the event loop, after which the four dialogs have up to five seconds
// to appear.
TEST(StartUp, TheHiddenWindowsAreBuiltInOrderOnceTheMainWindowIsDrawn)
{
    Program program;
    program.Form1().show();
    EXPECT_EQ(HiddenWindowsBuilt(program.Form1()), QStringList());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.Form1()));
    const QStringList all = {"Form2", "Form3", "Form4", "Form5"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return HiddenWindowsBuilt(program.Form1()) == all; }, 5000))
        << HiddenWindowsBuilt(program.Form1()).join(u' ').toStdString();
}

TEST(StartUp, AChoiceBeforeTheFirstPaintFindsItsWindow)
{
    Program program;
    program.Form1().show();
    program.Form1().findChild<QAction*>(QStringLiteral("Oprogramu3"))->trigger();
    // Asking for Form2 alone builds all four windows, in the same order as the delayed path.
    EXPECT_EQ(HiddenWindowsBuilt(program.Form1()), (QStringList{"Form2", "Form3", "Form4", "Form5"}));
    EXPECT_TRUE(program.Form2().isVisible());
    program.Form2().close();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace runovnik
