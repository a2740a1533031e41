// The arrows stop on the menus' unavailable items, which a reader then says
// with their state, and choosing one does nothing.

#include "ui/windows/Unit1.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace runovnik {
namespace {

class UnavailableItemsTest : public WindowFixture {
protected:
    TForm1& main() { return program().Form1(); }

    static void Activate(QWidget& window)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
    }

    static QString Active(const QMenu& menu)
    {
        return menu.activeAction() ? menu.activeAction()->objectName() : QStringLiteral("(none)");
    }

    static void Press(QWidget& widget, Qt::Key key)
    {
        QTest::keyClick(&widget, key);
        QCoreApplication::processEvents();
    }

    // The modifier window opened on Bariéra, which takes neither Brána nor Exploze.
    QMenu& ModifierMenuOnBariera()
    {
        Trigger(main(), QStringLiteral("Oprogramu1"));
        Click(main(), QStringLiteral("Button25"));
        TForm4& modifiers = program().Form4();
        Activate(modifiers);
        auto* menu = Find<QMenu>(modifiers, QStringLiteral("Modifiktor1"));
        menu->popup(modifiers.mapToGlobal(QPoint(0, 0)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(menu->actions().first());
        return *menu;
    }
};

TEST_F(UnavailableItemsTest, DownStopsOnEachUnavailableModifier)
{
    QMenu& menu = ModifierMenuOnBariera();
    ASSERT_FALSE(Enabled(program().Form4(), QStringLiteral("Bran")));
    ASSERT_FALSE(Enabled(program().Form4(), QStringLiteral("Expl")));
    for (const char* expected : {"Bran", "Expl", "Filt"}) {
        Press(menu, Qt::Key_Down);
        EXPECT_EQ(Active(menu), QLatin1String(expected));
    }
    Press(menu, Qt::Key_Up);
    Press(menu, Qt::Key_Up);
    EXPECT_EQ(Active(menu), QStringLiteral("Bran"));
    menu.hide();
    program().Form4().reject();
}

TEST_F(UnavailableItemsTest, ReturnOnAnUnavailableModifierDoesNothing)
{
    QMenu& menu = ModifierMenuOnBariera();
    TForm4& modifiers = program().Form4();
    const QString before = Text(modifiers, QStringLiteral("Label1"));
    Press(menu, Qt::Key_Down);
    ASSERT_EQ(Active(menu), QStringLiteral("Bran"));
    Press(menu, Qt::Key_Return);
    EXPECT_EQ(Text(modifiers, QStringLiteral("Label1")), before);
    EXPECT_TRUE(menu.isVisible()) << "the menu stays open on the item";
    EXPECT_EQ(Active(menu), QStringLiteral("Bran"));

    // The next available one is chosen as before.
    Press(menu, Qt::Key_Down);
    Press(menu, Qt::Key_Down);
    Press(menu, Qt::Key_Return);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_NE(Text(modifiers, QStringLiteral("Label1")), before);
    modifiers.reject();
}

TEST_F(UnavailableItemsTest, RightStopsOnRysyBeforeAFormulaAndReturnOpensNothing)
{
    Activate(main());
    ASSERT_FALSE(Enabled(main(), QStringLiteral("Rysy1")));
    auto* bar = Find<QMenuBar>(main(), QStringLiteral("MainMenu1"));
    auto* formulas = Find<QMenu>(main(), QStringLiteral("Npovda1"));
    bar->setActiveAction(formulas->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(formulas));
    Press(*formulas, Qt::Key_Right);
    const auto active = [bar] { return bar->activeAction() ? bar->activeAction()->objectName() : QString(); };
    EXPECT_EQ(active(), QStringLiteral("Rysy1"));
    Press(*bar, Qt::Key_Right);
    EXPECT_EQ(active(), QStringLiteral("Oprogramu3"));
    Press(*bar, Qt::Key_Left);
    ASSERT_EQ(active(), QStringLiteral("Rysy1"));
    Press(*bar, Qt::Key_Return);
    EXPECT_FALSE(program().Form5().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace runovnik
