#include "ui/HeardNotifications.h"
#include "ui/widgets/LastSaid.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/WindowFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QEvent>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace runovnik {
namespace {

// A control without an interface yields an empty string. A check for some text then fails cleanly,
// but a check for an empty text would pass as well.
QString AccessibleText(QObject* object, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(kind) : QString();
}

// Labels whose text is a value; a reader needs to hear what the value is.
const QStringList kValueLabels[] = {
    {QStringLiteral("Label1"), QStringLiteral("Label13"), QStringLiteral("Label15"), QStringLiteral("Label17")},
    {},
    {},
    {QStringLiteral("Label1"), QStringLiteral("Label18"), QStringLiteral("Label19"), QStringLiteral("Label20"),
     QStringLiteral("Label23"), QStringLiteral("Label24")},
    {},
};

class AccessibilityTest : public WindowFixture {
protected:
    // Takes 0 to 4 without a range check, in the same order as the rows of kValueLabels. Building
    // the array calls all five form accessors, whichever window is asked for.
    QWidget* Window(std::size_t index)
    {
        QWidget* windows[] = {&program().Form1(), &program().Form2(), &program().Form3(), &program().Form4(),
                              &program().Form5()};
        return windows[index];
    }
};

TEST_F(AccessibilityTest, EveryControlAPersonActsOnOrReadsIsNamed)
{
    for (std::size_t w = 0; w < 5; ++w) {
        QWidget* window = Window(w);
        SCOPED_TRACE(window->objectName().toStdString());
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Qt's own helpers (the menu bar's overflow button) are not ours to name.
            if (control->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            // Only buttons, line edits and plain text edits must have a name here; labels that
            // show values are checked by their descriptions further down.
            const bool named = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QPlainTextEdit*>(control);
            if (named) {
                // Trimmed first, so a name made of blanks counts as missing.
                EXPECT_FALSE(AccessibleText(control, QAccessible::Name).trimmed().isEmpty())
                    << control->objectName().toStdString();
            }
        }
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
            ASSERT_NE(face, nullptr);
            // The interface must offer one child per action; otherwise the loop below would pass
            // while an item stayed out of a reader's reach.
            ASSERT_EQ(face->childCount(), menu->actions().size());
            for (int i = 0; i < face->childCount(); ++i)
                EXPECT_FALSE(face->child(i)->text(QAccessible::Name).isEmpty())
                    << menu->objectName().toStdString() << " item " << i;
        }
        // Such a label's name is the value itself, so only the description can tell what the value
        // means.
        for (const QString& name : kValueLabels[w]) {
            auto* label = Find<QLabel>(*window, name);
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(AccessibleText(label, QAccessible::Description).isEmpty()) << name.toStdString();
        }
    }
}

TEST_F(AccessibilityTest, ButtonsSayWhatTheyDoAndValuesReadAsValues)
{
    TForm1& form = program().Form1();
    EXPECT_EQ(AccessibleText(Find(form, QStringLiteral("Button6")), QAccessible::Name),
              QStringLiteral("Zvýšit poloměr"));
    // Empty, a cell says so: a review of the window reads it after its caption.
    EXPECT_EQ(AccessibleText(Find(form, QStringLiteral("Edit2")), QAccessible::Name), QStringLiteral("prázdné"));
    Trigger(form, QStringLiteral("Oprogramu1"));
    EXPECT_EQ(AccessibleText(Find(form, QStringLiteral("Edit2")), QAccessible::Name), QStringLiteral("Poloměr"));
    // Edit7 is still empty after the formula is chosen, so it keeps the name for an empty cell
    // while Edit2 has taken the name of its parameter.
    EXPECT_EQ(AccessibleText(Find(form, QStringLiteral("Edit7")), QAccessible::Name), QStringLiteral("prázdné"));
    QWidget* difficulty = Find(form, QStringLiteral("Label15"));
    EXPECT_EQ(AccessibleText(difficulty, QAccessible::Name), QStringLiteral("3"));
    EXPECT_EQ(AccessibleText(difficulty, QAccessible::Description), QStringLiteral("Náročnost"));
    EXPECT_EQ(AccessibleText(Find(form, QStringLiteral("Edit2")), QAccessible::Value), QStringLiteral("0"));
}

// A user of the keyboard alone: focus on a control, then Space on it.
void Press(QWidget* control)
{
    ASSERT_NE(control, nullptr);
    control->setFocus();
    QCoreApplication::processEvents(); // a person's key comes after the focus has been named
    QTest::keyClick(control, Qt::Key_Space);
}

std::string Description(QWidget* control) { return AccessibleText(control, QAccessible::Description).toStdString(); }

// What a reader's "Where am I" says after the control's name.
std::string Waiting(QWidget* control)
{
    return AccessibleText(control, kResultWaitsInHelpText ? QAccessible::Help : QAccessible::Description).toStdString();
}

using Said = std::vector<std::string>;

// The first menu's first item, chosen as the keyboard does: the menu bar
// takes the focus from the control and gives it back.
TEST_F(AccessibilityTest, AMenuChosenByTheKeyboardLeavesNoResultThatAReaderSaysAgainWithTheFocus)
{
    TForm1& main = program().Form1();
    HeardNotifications reader(main);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QWidget* bonus = Find(main, QStringLiteral("Edit11"));
    bonus->setFocus();
    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_Return}) {
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    EXPECT_EQ(reader.Take(), Said{"Bariéra, náročnost 3, sféra 1, náklonnost -2, vyvolání 39"});
    ASSERT_EQ(QApplication::focusWidget(), bonus);
    EXPECT_EQ(Waiting(bonus), kResultWaitsInHelpText ? "" : "Bariéra, náročnost 3, sféra 1, náklonnost -2, vyvolání 39")
        << "where a reader says the help text as the focus comes back, it would say the result twice";
}

TEST_F(AccessibilityTest, EveryResultIsSaidOnceAndAFailureNot)
{
    TForm1& main = program().Form1();
    (void)program().Form5(); // the hidden windows, made
    HeardNotifications reader(main);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main)) << "the result waits on the control that has the focus";

    Find(main, QStringLiteral("Edit11"))->setFocus();
    Trigger(main, QStringLiteral("Oprogramu1"));
    EXPECT_EQ(reader.Take(), Said{"Bariéra, náročnost 3, sféra 1, náklonnost -2, vyvolání 39"});
    Press(Find(main, QStringLiteral("Button6")));
    EXPECT_EQ(reader.Take(), Said{"Poloměr 2, náročnost 4, sféra 1"});
    EXPECT_EQ(Waiting(Find(main, QStringLiteral("Button6"))), "Poloměr 2, náročnost 4, sféra 1")
        << "heard again by the reader's \"Where am I\"";
    if (kResultWaitsInHelpText) {
        EXPECT_EQ(Description(Find(main, QStringLiteral("Button6"))), "") << "a reader would say its change at once";
    }
    const auto shown = [] {
        return std::ranges::count_if(QApplication::topLevelWidgets(), [](const QWidget* w) { return w->isVisible(); });
    };
    const auto shownBefore = shown();
    QTest::keyClick(Find(main, QStringLiteral("Button6")), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(shown(), shownBefore) << "no What's This popup shows the result, which is for a reader";
    // At the row's start the minus button disables itself; the focus stays in
    // the row, where the next press cannot step another row. Up to Qt 6.7 the
    // result waits on the new focus and is said with its name, as a reader
    // cuts a notification short as the focus moves; from 6.8 on it is announced.
    Press(Find(main, QStringLiteral("Button1")));
    ASSERT_FALSE(Find(main, QStringLiteral("Button1"))->isEnabled());
    EXPECT_EQ(main.focusWidget(), Find(main, QStringLiteral("Button6")));
    EXPECT_EQ(reader.Take(), kResultWaitsInHelpText ? Said{"Poloměr 0, náročnost 3, sféra 1"} : Said{});
    EXPECT_EQ(Waiting(main.focusWidget()), kResultWaitsInHelpText ? "" : "Poloměr 0, náročnost 3, sféra 1")
        << "the control the focus moved to is named as it is reached: with the result up to 6.7, without from 6.8";
    Find(main, QStringLiteral("Edit11"))->setFocus();
    EXPECT_EQ(Waiting(Find(main, QStringLiteral("Button6"))), "") << "its own again once the focus left";

    Type(main, QStringLiteral("Edit15"), QStringLiteral("40"));
    Press(Find(main, QStringLiteral("Button23")));
    EXPECT_EQ(reader.Take(), Said{"Minuty 16, Kola 4"});
    Type(main, QStringLiteral("Edit11"), QStringLiteral("abc"));
    Press(Find(main, QStringLiteral("Button19")));
    EXPECT_EQ(reader.Take(), Said{}) << "the error box is the result";
    EXPECT_EQ(errors.size(), 1);
    errors.clear();
    EXPECT_EQ(Waiting(Find(main, QStringLiteral("Button19"))), "") << "no result waits on the control";

    Click(main, QStringLiteral("Button25"));
    TForm4& modifiers = program().Form4();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modifiers));
    EXPECT_EQ(Description(&modifiers), "Vyberte Modifikátor, celková náročnost 3, celková sféra 1")
        << "read after the title as the window opens";
    Trigger(modifiers, QStringLiteral("Filt"));
    EXPECT_EQ(reader.Take(), Said{"Filtr, náročnost 2, změna náklonnosti 0, změna vyvolání 0, celková náročnost 5, celková sféra 1"});
    Press(Find(modifiers, QStringLiteral("Button2")));
    EXPECT_EQ(reader.Take(), Said{"Filtr: Náročnost(2), Kvalita:(0). Náročnost 5, sféra 1"});
    EXPECT_EQ(Description(&modifiers), "") << "read again when the window is active anew, it would be stale";
    Trigger(modifiers, QStringLiteral("Mask"));
    (void)reader.Take();
    Press(Find(modifiers, QStringLiteral("CheckBox1")));
    EXPECT_EQ(reader.Take(), Said{"náročnost 3, celková náročnost 8, celková sféra 1"}) << "a barrier box";
    Click(modifiers, QStringLiteral("Button1"));
    EXPECT_EQ(reader.Take(), Said{});

    Trigger(main, QStringLiteral("Rysy1"));
    TForm5& traits = program().Form5();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&traits));
    Click(traits, QStringLiteral("CheckBox1"));
    Press(Find(traits, QStringLiteral("Button2")));
    EXPECT_EQ(reader.Take(), Said{"Jednosměrná +3. Náročnost 8, sféra 1"}) << "once the sphere has followed";

    Press(Find(main, QStringLiteral("Button26")));
    EXPECT_EQ(reader.Take(), Said{"Vše smazáno. Vyberte formuli"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A reader keeps the states it first read of a control, and hears later
// only that it is showing: read while its window was hidden, a control would
// stay invisible to the reader's review. So each control of a hidden window
// has a new face once the window shows, and keeps it at the next opening.
TEST_F(AccessibilityTest, AHiddenWindowsControlsAreReadAfreshAsItFirstShows)
{
    TForm1& main = program().Form1();
    Trigger(main, QStringLiteral("Oprogramu1")); // a formula, for Modifikuj and Rysy
    struct Opening {
        QWidget* Window;
        const char* Control;
        std::function<void()> Open;
    };
    const Opening openings[] = {
        {&program().Form2(), "Label2", [&] { Trigger(main, QStringLiteral("Oprogramu3")); }},
        {&program().Form3(), "Label1", [&] { Trigger(main, QStringLiteral("Npovda2")); }},
        {&program().Form4(), "Label23", [&] { Click(main, QStringLiteral("Button25")); }},
        {&program().Form5(), "Label12", [&] { Trigger(main, QStringLiteral("Rysy1")); }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.Window->objectName().toStdString());
        QWidget* control = Find(*opening.Window, QString::fromLatin1(opening.Control));
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(hidden, nullptr);
        EXPECT_TRUE(hidden->state().invisible);
        const QAccessible::Id readHidden = QAccessible::uniqueId(hidden);

        opening.Open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opening.Window));
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(QAccessible::uniqueId(shown), readHidden);
        EXPECT_FALSE(shown->state().invisible);
        const QAccessible::Id readShown = QAccessible::uniqueId(shown);
        opening.Window->close();
        QCoreApplication::processEvents();

        opening.Open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opening.Window));
        EXPECT_EQ(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)), readShown)
            << "the reader's own stays good";
        opening.Window->close();
        QCoreApplication::processEvents();
    }
}

// A reader says the name, so it starts with what a sighted user reads on the control.
TEST_F(AccessibilityTest, NamesBeginWithTheVisibleCaption)
{
    for (std::size_t w = 0; w < 5; ++w) {
        QWidget* window = Window(w);
        // The search is recursive and also finds buttons of windows that are children of this one.
        // Those are skipped by their window() and get checked in their own round.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const QString caption = button->text();
            // The steps' and the converter's signs are said as what they do.
            if (caption.size() < 2 || button->window() != window || button->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            EXPECT_TRUE(AccessibleText(button, QAccessible::Name).startsWith(caption))
                << window->objectName().toStdString() << " " << button->objectName().toStdString() << ": "
                << AccessibleText(button, QAccessible::Name).toStdString();
        }
    }
}

// A reader reads a window's longer labels when it opens and leaves headings
// and short captions out: the traits' headings are headings, and About's
// captions are read with the text they stand for.
TEST_F(AccessibilityTest, DialogsOpenWithTheirTextAndNoStrayHeading)
{
    QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(Find(program().Form5(), QStringLiteral("Label12")));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_EQ(heading->text(QAccessible::Name), QStringLiteral("Schod do minulosti"));
    TForm2& about = program().Form2();
    EXPECT_EQ(AccessibleText(Find(about, QStringLiteral("Label2")), QAccessible::Name), QStringLiteral("Runovník v 1.5"));
    // Only the beginning is compared, so the text after the caption can change without breaking
    // the test.
    EXPECT_TRUE(AccessibleText(Find(about, QStringLiteral("Label4")), QAccessible::Name).startsWith(QStringLiteral("Autor: ")));
    EXPECT_TRUE(AccessibleText(Find(about, QStringLiteral("Label7")), QAccessible::Name).startsWith(QStringLiteral("Změny: ")));
}

TEST_F(AccessibilityTest, AboutLinkIsALinkThatTheKeyboardReachesAfterOkAndOpens)
{
    TForm2& about = program().Form2();
    int opened = 0;
    // Stands in for the real opener: it counts the calls and reports success, so no browser is
    // started.
    about.SetUrlOpener([&opened](const QUrl&) {
        ++opened;
        return true;
    });
    Trigger(program().Form1(), QStringLiteral("Oprogramu3"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    QWidget* ok = Find(about, QStringLiteral("Button1"));
    QWidget* link = Find(about, QStringLiteral("Label12"));
    ASSERT_TRUE(ok && link);
    EXPECT_EQ(QApplication::focusWidget(), ok) << "the window opens on OK";

    // The order of focus matters from here on: OK first, then the link, and at the end back to OK,
    // which makes these two the window's only tab stops.
    QTest::keyClick(ok, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), link);
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    // The keypad's Enter arrives with KeypadModifier set, so a handler that accepts no modifier at
    // all would miss it. Ctrl+Return, tried below, must still be refused.
    QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened, 3);
    QTest::keyClick(link, Qt::Key_A);
    QTest::keyClick(link, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(opened, 3) << "other keys open nothing";

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Link);
    // The name has to be the text on the label, so that what is heard matches what is seen.
    EXPECT_EQ(face->text(QAccessible::Name), qobject_cast<QLabel*>(link)->text());
    EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(face->state().focusable);
    EXPECT_TRUE(face->state().focused);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Assistive tools pick from the offered actions, so the press action must be listed as well as
    // work when called.
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened, 4) << "a reader's own activation opens it as well";

    QTest::keyClick(link, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok) << "and the tab key comes back to OK";
    // Return was pressed on the link several times; the window must not have taken it as a press
    // of OK and closed.
    EXPECT_TRUE(about.isVisible());
    Click(about, QStringLiteral("Button1"));
}

} // namespace
} // namespace runovnik
