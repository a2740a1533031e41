// What the keyboard reaches and presses in the five windows.

#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace runovnik {
namespace {

class KeyboardTest : public WindowFixture {
protected:
    TForm1& main() { return program().Form1(); }

    void SetUp() override
    {
        WindowFixture::SetUp();
        Activate(main());
    }

    // As a window manager does when the user turns to the window.
    static void Activate(QWidget& window)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }))
            << window.objectName().toStdString();
    }

    static QString Focused()
    {
        QWidget* focus = QApplication::focusWidget();
        // A lost focus becomes a readable name in the failed comparison instead of a null
        // dereference.
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    // Presses a key on whatever has the focus, as the keyboard would.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
        // Runs whatever the key left in the event queue, so that the caller's next check sees the
        // finished result.
        QCoreApplication::processEvents();
    }

    void FocusOn(QWidget& window, const QString& name)
    {
        QWidget* control = Find(window, name);
        ASSERT_NE(control, nullptr);
        Activate(window);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(Focused(), name);
    }

    QString Log() { return Find<QPlainTextEdit>(main(), QStringLiteral("Memo1"))->toPlainText(); }
};

TEST_F(KeyboardTest, TabLeavesTheMainLogBothWays)
{
    FocusOn(main(), QStringLiteral("Memo1"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("Button26")) << "Modifikuj is disabled without a formula";

    // With a formula chosen Button25 is enabled, so the same Tab from the log now stops there
    // instead of passing on to Button26.
    Trigger(main(), QStringLiteral("Oprogramu1"));
    FocusOn(main(), QStringLiteral("Memo1"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("Button25"));

    FocusOn(main(), QStringLiteral("Memo1"));
    // Qt delivers Shift+Tab as its own key, Key_Backtab with the Shift modifier, so the backward
    // move is sent in that form.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), QStringLiteral("Edit21"));
    EXPECT_EQ(Log(), QString()) << "no tab characters typed into the log";
}

TEST_F(KeyboardTest, TabLeavesTheHelpText)
{
    Trigger(main(), QStringLiteral("Npovda2"));
    TForm3& help = program().Form3();
    // Read before the Tab, so that comparing it afterwards shows whether the key changed the text.
    const QString text = Find<QPlainTextEdit>(help, QStringLiteral("Memo1"))->toPlainText();
    FocusOn(help, QStringLiteral("Memo1"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("Button1"));
    EXPECT_EQ(Find<QPlainTextEdit>(help, QStringLiteral("Memo1"))->toPlainText(), text);
    // No new FocusOn here: the Tab above left the focus on Button1, and Return goes to it.
    Press(Qt::Key_Return);
    EXPECT_FALSE(help.isVisible()) << "Return pressed Zpět";
}

// The parameter values are built before a fixture exists, so a case holds functions and is handed
// the main window and the program once the test runs.
struct OpeningCase {
    const char* name;
    std::function<void(QWidget& main)> open;
    std::function<QDialog&(Program&)> window;
    const char* firstControl;
};

class DialogOpening : public KeyboardTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(DialogOpening, FocusesTheFirstControlOfItsOrderEveryTime)
{
    const OpeningCase& c = GetParam();
    Trigger(main(), QStringLiteral("Oprogramu1"));
    QDialog& window = c.window(program());
    for (int opening = 0; opening < 2; ++opening) {
        c.open(main());
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.isVisible());
        Activate(window);
        EXPECT_EQ(Focused(), QString::fromLatin1(c.firstControl)) << "opening " << opening;
        // Leave the focus elsewhere; the next opening starts afresh.
        Press(Qt::Key_Tab);
        window.close();
        QCoreApplication::processEvents();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, DialogOpening, ::testing::Values(
    OpeningCase{"About", [](QWidget& main) { main.findChild<QAction*>(QStringLiteral("Oprogramu3"))->trigger(); },
                [](Program& p) -> QDialog& { return p.Form2(); }, "Button1"},
    OpeningCase{"Help", [](QWidget& main) { main.findChild<QAction*>(QStringLiteral("Npovda2"))->trigger(); },
                [](Program& p) -> QDialog& { return p.Form3(); }, "Memo1"},
    OpeningCase{"Modifiers", [](QWidget& main) { QTest::mouseClick(main.findChild<QWidget*>(QStringLiteral("Button25")), Qt::LeftButton); },
                [](Program& p) -> QDialog& { return p.Form4(); }, "Button1"},
    OpeningCase{"Traits", [](QWidget& main) { main.findChild<QAction*>(QStringLiteral("Rysy1"))->trigger(); },
                [](Program& p) -> QDialog& { return p.Form5(); }, "Button1"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(KeyboardTest, SpaceRightAfterOpeningTheTraitsPressesStorno)
{
    Trigger(main(), QStringLiteral("Oprogramu1"));
    Trigger(main(), QStringLiteral("Rysy1"));
    TForm5& traits = program().Form5();
    Activate(traits);
    Press(Qt::Key_Space);
    EXPECT_FALSE(traits.isVisible());
    EXPECT_EQ(Text(main(), QStringLiteral("Label15")), QStringLiteral("3"));
    EXPECT_EQ(Log(), QString());
}

TEST_F(KeyboardTest, ReturnPressesTheFocusedButtonOfTheMainWindow)
{
    Trigger(main(), QStringLiteral("Oprogramu1"));
    FocusOn(main(), QStringLiteral("Button6"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(main(), QStringLiteral("Edit2")), QStringLiteral("2"));
    // The keypad's Enter has a key code of its own, so a button that answers Key_Return need not
    // answer this one. Going from 2 to 4 shows that it steps the value just as Return did.
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Text(main(), QStringLiteral("Edit2")), QStringLiteral("4"));

    Type(main(), QStringLiteral("Edit15"), QStringLiteral("52"));
    FocusOn(main(), QStringLiteral("Button23"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(main(), QStringLiteral("Edit18")), QStringLiteral("1")) << "52 is an hour and 6 minutes";

    FocusOn(main(), QStringLiteral("Button26"));
    Press(Qt::Key_Return);
    // Clearing brings back the prompt to choose a formula, which is how the test knows that
    // Button26 was pressed.
    EXPECT_EQ(Text(main(), QStringLiteral("Label1")), QStringLiteral("Vyberte formuli"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(KeyboardTest, ReturnOpensAndClosesTheModifierWindow)
{
    Trigger(main(), QStringLiteral("Oprogramu1"));
    FocusOn(main(), QStringLiteral("Button25"));
    Press(Qt::Key_Return);
    TForm4& modifiers = program().Form4();
    ASSERT_TRUE(modifiers.isVisible());
    Activate(modifiers);

    Trigger(modifiers, QStringLiteral("Filt"));
    const QString quality = Text(modifiers, QStringLiteral("Edit4"));
    FocusOn(modifiers, QStringLiteral("Button19")); // plus of "Kvalita:"
    Press(Qt::Key_Return);
    EXPECT_NE(Text(modifiers, QStringLiteral("Edit4")), quality);
    FocusOn(modifiers, QStringLiteral("Button2"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Log().count(u'\n'), 0);
    EXPECT_TRUE(Log().startsWith(QStringLiteral("Filtr: "))) << Log().toStdString();
    EXPECT_TRUE(modifiers.isVisible()) << "Přidej keeps the window open";

    FocusOn(modifiers, QStringLiteral("Button1"));
    Press(Qt::Key_Return);
    EXPECT_FALSE(modifiers.isVisible());
}

TEST_F(KeyboardTest, ReturnPressesPouzitAndOk)
{
    Trigger(main(), QStringLiteral("Oprogramu1"));
    Trigger(main(), QStringLiteral("Rysy1"));
    TForm5& traits = program().Form5();
    FocusOn(traits, QStringLiteral("CheckBox1"));
    Press(Qt::Key_Space);
    ASSERT_TRUE(Find<QCheckBox>(traits, QStringLiteral("CheckBox1"))->isChecked());
    Press(Qt::Key_Return);
    EXPECT_TRUE(traits.isVisible()) << "Return on a box presses no button";
    FocusOn(traits, QStringLiteral("Button2"));
    Press(Qt::Key_Return);
    EXPECT_FALSE(traits.isVisible());
    EXPECT_EQ(Text(main(), QStringLiteral("Label15")), QStringLiteral("6"));

    Trigger(main(), QStringLiteral("Oprogramu3"));
    TForm2& about = program().Form2();
    Activate(about);
    ASSERT_EQ(Focused(), QStringLiteral("Button1"));
    Press(Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(KeyboardTest, ReturnInAnEditBoxOrTheLogPressesNothing)
{
    Trigger(main(), QStringLiteral("Oprogramu1"));
    Type(main(), QStringLiteral("Edit11"), QStringLiteral("1"));
    Press(Qt::Key_Return);
    // Edit12 is the metres cell beside the bonus in Edit11; it would be filled if Return had set
    // off the conversion.
    EXPECT_EQ(Text(main(), QStringLiteral("Edit12")), QString());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    FocusOn(main(), QStringLiteral("Memo1"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Log(), QStringLiteral("\n")) << "Return in the log breaks the line";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The label still names the formula. Had Return reached Button26, it would read "Vyberte
    // formuli" as in the main window's button test.
    EXPECT_EQ(Text(main(), QStringLiteral("Label1")), QStringLiteral("Bariéra"));
}

// A reader's say-all reads the log from its caret on: a caret that went
// along with each logged line would leave it nothing to read.
TEST_F(KeyboardTest, LoggedLinesLeaveTheCaretWhereItWas)
{
    auto* log = Find<QPlainTextEdit>(main(), QStringLiteral("Memo1"));
    Trigger(main(), QStringLiteral("Oprogramu1"));
    for (int i = 0; i < 6; ++i) {
        Trigger(main(), QStringLiteral("Rysy1"));
        Click(program().Form5(), QStringLiteral("CheckBox1"));
        Click(program().Form5(), QStringLiteral("Button2"));
    }
    ASSERT_EQ(Log().count(u'\n'), 5) << Log().toStdString();
    EXPECT_EQ(log->textCursor().position(), 0);
    EXPECT_EQ(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum()) << "the newest line in view";

    FocusOn(main(), QStringLiteral("Memo1"));
    QTest::keyClick(log, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(log, QStringLiteral("x"));
    const int typed = log->textCursor().position();
    Trigger(main(), QStringLiteral("Rysy1"));
    Click(program().Form5(), QStringLiteral("CheckBox1"));
    Click(program().Form5(), QStringLiteral("Button2"));
    EXPECT_GT(log->toPlainText().size(), typed);
    EXPECT_EQ(log->textCursor().position(), typed) << "after the player's own text";
}

} // namespace
} // namespace runovnik
