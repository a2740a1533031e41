#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/WindowFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

namespace runovnik {
namespace {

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
            const bool named = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QPlainTextEdit*>(control);
            if (named) {
                EXPECT_FALSE(AccessibleText(control, QAccessible::Name).trimmed().isEmpty())
                    << control->objectName().toStdString();
            }
        }
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
            ASSERT_NE(face, nullptr);
            ASSERT_EQ(face->childCount(), menu->actions().size());
            for (int i = 0; i < face->childCount(); ++i)
                EXPECT_FALSE(face->child(i)->text(QAccessible::Name).isEmpty())
                    << menu->objectName().toStdString() << " item " << i;
        }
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
    EXPECT_EQ(AccessibleText(Find(form, QStringLiteral("Edit2")), QAccessible::Name), QStringLiteral("Poloměr"));
    Trigger(form, QStringLiteral("Oprogramu1"));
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
    QTest::keyClick(control, Qt::Key_Space);
}

std::string Description(QWidget* control) { return AccessibleText(control, QAccessible::Description).toStdString(); }

TEST_F(AccessibilityTest, StepsConversionsAndChoicesAreSaidOnTheFocusedControl)
{
    TForm1& main = program().Form1();
    const auto said = [](QWidget& window) { return Description(window.focusWidget()); };

    Find(main, QStringLiteral("Edit11"))->setFocus();
    Trigger(main, QStringLiteral("Oprogramu1"));
    EXPECT_EQ(said(main), "Bariéra, náročnost 3, sféra 1");

    Press(Find(main, QStringLiteral("Button6")));
    EXPECT_EQ(said(main), "Poloměr 2, náročnost 4, sféra 1");
    EXPECT_EQ(Description(Find(main, QStringLiteral("Edit11"))), "") << "no word of a state gone by";
    Press(Find(main, QStringLiteral("Button8")));
    EXPECT_EQ(said(main), "Síla 4, náročnost 5, sféra 1");
    // At the row's start the minus button disables itself; the focus moves on and says the result.
    Press(Find(main, QStringLiteral("Button1")));
    EXPECT_NE(main.focusWidget(), Find(main, QStringLiteral("Button1")));
    EXPECT_EQ(said(main), "Poloměr 0, náročnost 4, sféra 1");

    Type(main, QStringLiteral("Edit11"), QStringLiteral("10"));
    Press(Find(main, QStringLiteral("Button19")));
    EXPECT_EQ(said(main), "Vzdálenost v metrech " + Text(main, QStringLiteral("Edit12")).toStdString());
    Type(main, QStringLiteral("Edit15"), QStringLiteral("40"));
    Press(Find(main, QStringLiteral("Button23")));
    EXPECT_EQ(said(main), "Minuty 16, Kola 4");
    Press(Find(main, QStringLiteral("Button24")));
    EXPECT_EQ(said(main), "Bonus času 40");

    Click(main, QStringLiteral("Button25"));
    TForm4& modifiers = program().Form4();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modifiers));
    Trigger(modifiers, QStringLiteral("Filt"));
    EXPECT_EQ(said(modifiers), "Filtr, náročnost 2, celková náročnost 6, celková sféra 1");
    Press(Find(modifiers, QStringLiteral("Button19")));
    EXPECT_EQ(said(modifiers), "Kvalita 2, náročnost 3, celková náročnost 7, celková sféra 1");
    QTest::keyClick(modifiers.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Description(Find(modifiers, QStringLiteral("Button19"))), "");
    Click(modifiers, QStringLiteral("Button1"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(AccessibilityTest, AboutLinkIsALinkThatTheKeyboardReachesAfterOkAndOpens)
{
    TForm2& about = program().Form2();
    int opened = 0;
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

    QTest::keyClick(ok, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), link);
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened, 3);
    QTest::keyClick(link, Qt::Key_A);
    QTest::keyClick(link, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(opened, 3) << "other keys open nothing";

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Link);
    EXPECT_EQ(face->text(QAccessible::Name), qobject_cast<QLabel*>(link)->text());
    EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(face->state().focusable);
    EXPECT_TRUE(face->state().focused);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened, 4) << "a reader's own activation opens it as well";

    QTest::keyClick(link, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok) << "and the tab key comes back to OK";
    EXPECT_TRUE(about.isVisible());
    Click(about, QStringLiteral("Button1"));
}

} // namespace
} // namespace runovnik
