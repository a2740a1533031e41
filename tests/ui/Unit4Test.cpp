#include "support/FormulaSheetTesting.h"
#include "ui/startup/ErrorBox.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit4.h"
#include "ui/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

namespace runovnik {
namespace {

// Object names in menu order. The position here is also the position in the 'x' and '-' strings
// and in the caption checks, for example 6 for Inte and 13 for Sch1, so a reordered menu needs all
// of them changed together.
const QStringList kItems = {
    QStringLiteral("Barv"), QStringLiteral("Bran"), QStringLiteral("Expl"), QStringLiteral("Filt"),
    QStringLiteral("Hlid"), QStringLiteral("Hrom"), QStringLiteral("Inte"), QStringLiteral("Klad"),
    QStringLiteral("Mask"), QStringLiteral("Nevi"), QStringLiteral("Pohy"), QStringLiteral("Prur"),
    QStringLiteral("Rece"), QStringLiteral("Sch1"), QStringLiteral("Sch2"), QStringLiteral("Tran"),
    QStringLiteral("Uvol"), QStringLiteral("Vune"),
};

// The one-argument helpers act on the modifier window. They hide the fixture's functions of the
// same name, so a call meant for the main window has to be written with WindowFixture:: in front.
class ModifierWindowTest : public WindowFixture {
protected:
    TForm1& main() { return program().Form1(); }
    TForm4& form() { return program().Form4(); }
    QString Text(const QString& name) { return WindowFixture::Text(form(), name); }
    bool Enabled(const QString& name) { return WindowFixture::Enabled(form(), name); }
    void Click(const QString& name) { WindowFixture::Click(form(), name); }
    void Trigger(const QString& name) { WindowFixture::Trigger(form(), name); }
    QString MainText(const QString& name) { return WindowFixture::Text(main(), name); }
    QString Log() { return Find<QPlainTextEdit>(main(), QStringLiteral("Memo1"))->toPlainText(); }
    bool Ticked(const QString& name) { return Find<QCheckBox>(form(), name)->isChecked(); }

    // Chooses the formula in the main window and presses "Modifikuj".
    void OpenUnder(const QString& formulaItem)
    {
        // The formula comes first, because the opening reads the main window's totals and decides
        // from the formula which items to enable.
        WindowFixture::Trigger(main(), formulaItem);
        WindowFixture::Click(main(), QStringLiteral("Button25"));
        // Lets events queued by the opening run before a test looks at the window.
        QCoreApplication::processEvents();
    }

    // Closes the window without adding and lets queued events finish, so that the next opening or
    // check starts from a settled state.
    void Storno()
    {
        Click(QStringLiteral("Button1"));
        QCoreApplication::processEvents();
    }

    // The eighteen menu items, 'x' where enabled.
    QString Items()
    {
        // Builds one character for each item in the order of kItems. Under "Portl1" only Bran is
        // enabled, which gives an 'x' at position 1 and dashes elsewhere.
        QString flags;
        for (const QString& item : kItems)
            flags += Enabled(item) ? u'x' : u'-';
        return flags;
    }

    // Whether the window shows the opening reset over the main window's cells.
    void ExpectOpeningReset()
    {
        // The text set by the opening has no colon, while the design text has one, so this line
        // tells a reset window from one that was never opened.
        EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("Vyberte Modifikátor"));
        for (const char* name : {"Label18", "Label19", "Label20"})
            EXPECT_EQ(Text(QString::fromLatin1(name)), QStringLiteral("0")) << name;
        // The two totals start as copies of the main window's cells, so they are compared with
        // those cells and not with fixed numbers.
        EXPECT_EQ(Text(QStringLiteral("Label23")), MainText(QStringLiteral("Label15")));
        EXPECT_EQ(Text(QStringLiteral("Label24")), MainText(QStringLiteral("Label17")));
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(Text(QStringLiteral("Edit%1").arg(n)), QString()) << n;
        // The comparison works both ways: Button1 must be enabled and the other buttons, Button2
        // included, must be disabled until a modifier is chosen.
        for (auto* button : form().findChildren<QPushButton*>())
            EXPECT_EQ(button->isEnabled(), button->objectName() == QStringLiteral("Button1"))
                << button->objectName().toStdString();
        for (auto* box : form().findChildren<QCheckBox*>()) {
            EXPECT_FALSE(box->isEnabled());
            EXPECT_FALSE(box->isChecked());
        }
    }
};

// Runs without opening the window, so it sees the state before any reset.
TEST_F(ModifierWindowTest, Design)
{
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Modifikátory"));
    EXPECT_EQ(form().pos(), QPoint(287, 174));
    // Measures the client area, since the window itself also has to hold the menu bar.
    EXPECT_EQ(Find(form(), QStringLiteral("ClientArea"))->size(), QSize(490, 191));
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("Vyberte Modifikátor:"));

    // A chosen few controls stand for the layout. Places are relative to the parent widget, as
    // geometry() reports them.
    struct Control {
        const char* name;
        QRect place;
        const char* caption;
    };
    const Control fixed[] = {
        {"Edit1", {80, 48, 25, 21}, ""},
        {"Edit9", {296, 88, 25, 21}, ""},
        {"Edit12", {272, 136, 25, 21}, ""},
        {"Button3", {112, 48, 17, 17}, "-"},
        {"Button17", {128, 64, 17, 17}, "+"},
        {"Button11", {328, 56, 17, 17}, "-"},
        {"Button25", {344, 88, 17, 17}, "+"},
        {"Button28", {320, 136, 17, 17}, "+"},
        {"CheckBox1", {368, 56, 121, 17}, "Použij za +3 k Nár."},
        {"CheckBox3", {369, 88, 121, 17}, "Použij za +3 k Nár."},
        {"Button1", {312, 160, 75, 25}, "Storno"},
        {"Button2", {392, 160, 75, 25}, "Přidej"},
    };
    for (const Control& c : fixed) {
        QWidget* control = Find(form(), QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.place) << c.name;
        // Push buttons and check boxes both derive from QAbstractButton. The edits do not, so
        // their empty captions in the table are never compared.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.name;
        }
    }

    // Labels are checked by position, not by full geometry, so their sizes may follow the text and
    // font.
    struct Caption {
        const char* name;
        QPoint place;
        const char* text;
        int pixels;
        bool bold;
    };
    // Label24 is empty here because it gets its number only when the window opens.
    const Caption labels[] = {
        {"Label1", {8, 0}, "Vyberte Modifikátor:", 23, false},
        {"Label15", {248, 0}, "+ Náročnosti:", 16, false},
        {"Label24", {468, 16}, "", 16, false},
        {"Label12", {184, 40}, "Bariéra:", 11, true},
        {"Label3", {8, 64}, "Práh citlivosti:", 11, false},
        {"Label11", {208, 88}, "+ Nevycítitelnost", 11, false},
        {"Label16", {184, 136}, "Útočnost:", 11, false},
    };
    for (const Caption& c : labels) {
        auto* label = Find<QLabel>(form(), QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->pos(), c.place) << c.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(label->font().pixelSize(), c.pixels) << c.name;
        EXPECT_EQ(label->font().bold(), c.bold) << c.name;
    }

    // 24 step buttons with Storno and Přidej; there is no Button10 or Button22.
    EXPECT_EQ(form().findChildren<QPushButton*>().size(), 26);
    EXPECT_EQ(form().findChild<QWidget*>(QStringLiteral("Button10")), nullptr);
    EXPECT_EQ(form().findChild<QWidget*>(QStringLiteral("Button22")), nullptr);
    EXPECT_EQ(form().findChildren<QLineEdit*>().size(), 12);
    // The value cells are disabled from the start, before any opening has run.
    for (auto* edit : form().findChildren<QLineEdit*>())
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
}

// Checks the menu as built. Which items are allowed is decided later, at each opening.
TEST_F(ModifierWindowTest, MenuOfEighteenModifiers)
{
    auto* bar = Find<QMenuBar>(form(), QStringLiteral("MainMenu1"));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().front()->text(), QStringLiteral("Modifikátor"));
    EXPECT_EQ(bar->actions().front()->objectName(), QStringLiteral("Modifiktor1"));
    // The menu and its entry in the bar share one object name, so the type asked for decides which
    // of the two is found.
    auto* menu = Find<QMenu>(form(), QStringLiteral("Modifiktor1"));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    QStringList captions;
    for (QAction* item : menu->actions()) {
        names << item->objectName();
        captions << item->text();
        // No item has a shortcut, and a missing '&' means no mnemonic letter either.
        EXPECT_TRUE(item->shortcut().isEmpty());
        EXPECT_FALSE(item->text().contains(u'&'));
        EXPECT_TRUE(item->isEnabled()) << "enabled at design";
    }
    // One comparison covers count, names and order.
    EXPECT_EQ(names, kItems);
    EXPECT_EQ(captions.at(6), QStringLiteral("Interaktivní iluze"));
    EXPECT_EQ(captions.at(13), QStringLiteral("Schod do budoucnosti"));
    EXPECT_EQ(captions.at(17), QStringLiteral("Vůně"));
}

TEST_F(ModifierWindowTest, KeyboardOrder)
{
    // The expected order is 2 buttons, 6 edits, 24 step buttons, 3 boxes and 6 more edits, 41
    // controls in all. The edits are split into two groups, so a plain sort by number would not
    // give this order.
    QStringList expected{QStringLiteral("Button1"), QStringLiteral("Button2")};
    for (int n = 1; n <= 6; ++n)
        expected << QStringLiteral("Edit%1").arg(n);
    for (int n = 3; n <= 28; ++n)
        if (n != 10 && n != 22)
            expected << QStringLiteral("Button%1").arg(n);
    for (int n = 1; n <= 3; ++n)
        expected << QStringLiteral("CheckBox%1").arg(n);
    for (int n = 7; n <= 12; ++n)
        expected << QStringLiteral("Edit%1").arg(n);

    // The focus chain also links widgets that are not controls of interest, such as the window
    // itself, so names of any other form are skipped.
    const QRegularExpression control(QStringLiteral("^(Button|Edit|CheckBox)\\d+$"));
    QStringList chain;
    QWidget* start = Find(form(), QStringLiteral("Button1"));
    QWidget* widget = start;
    // The chain is a ring and also holds disabled widgets, which is why the whole order can be
    // read while most controls are off. The test comes after the step, since the walk begins on
    // the widget that ends it.
    do {
        if (control.match(widget->objectName()).hasMatch())
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start);
    EXPECT_EQ(chain, expected);

    OpenUnder(QStringLiteral("Oprogramu1"));
    EXPECT_EQ(form().focusWidget(), Find(form(), QStringLiteral("Button1"))) << "Storno takes the focus";
    Storno();
}

// Follows one modifier from opening to the main window's log, with the totals checked at each
// stage.
TEST_F(ModifierWindowTest, ModifyStepAndAddReachTheMainWindow)
{
    OpenUnder(QStringLiteral("Oprogramu1")); // "Bariéra"
    ASSERT_TRUE(form().isVisible());
    EXPECT_EQ(form().windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &form());
    ExpectOpeningReset();
    EXPECT_EQ(Text(QStringLiteral("Label23")), QStringLiteral("3"));

    // Filt starts with cost 2 and value 0. Button19 raises the value; Button7 lowers it and stays
    // disabled while the value is 0.
    Trigger(QStringLiteral("Filt"));
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("Filtr"));
    EXPECT_EQ(Text(QStringLiteral("Label18")), QStringLiteral("2"));
    EXPECT_EQ(Text(QStringLiteral("Edit4")), QStringLiteral("0"));
    EXPECT_TRUE(Enabled(QStringLiteral("Button19")));
    EXPECT_FALSE(Enabled(QStringLiteral("Button7")));
    EXPECT_TRUE(Enabled(QStringLiteral("Button2")));

    // Each click adds 2 to the value and 1 to the cost. Six clicks give value 12 and cost 2 + 6 =
    // 8, so the total is 3 + 8 = 11.
    for (int i = 0; i < 6; ++i)
        Click(QStringLiteral("Button19"));
    EXPECT_EQ(Text(QStringLiteral("Edit4")), QStringLiteral("12"));
    EXPECT_EQ(Text(QStringLiteral("Label18")), QStringLiteral("8"));
    EXPECT_EQ(Text(QStringLiteral("Label23")), QStringLiteral("11"));
    // The sphere grows once the difficulty passes this formula's threshold of 10: (11 - 11) / 3 +
    // 1 + 1 = 2.
    EXPECT_EQ(Text(QStringLiteral("Label24")), QStringLiteral("2"));
    EXPECT_TRUE(Enabled(QStringLiteral("Button7")));
    EXPECT_EQ(MainText(QStringLiteral("Label15")), QStringLiteral("3")) << "nothing reaches the main window yet";

    const QString line = QStringLiteral("Filtr: Náročnost(8), Kvalita:(12), ");
    Click(QStringLiteral("Button2"));
    EXPECT_EQ(MainText(QStringLiteral("Label15")), QStringLiteral("11"));
    EXPECT_EQ(MainText(QStringLiteral("Label17")), QStringLiteral("2"));
    EXPECT_EQ(MainText(QStringLiteral("Label13")), QStringLiteral("-2"));
    EXPECT_EQ(Log(), line);
    EXPECT_TRUE(form().isVisible()) << "Přidej leaves the window open";

    // Adding twice logs the line twice, but the total stays 11 and does not become 19: the sum
    // starts from the 3 that the window opened with, not from the main window's new value.
    Click(QStringLiteral("Button2"));
    EXPECT_EQ(Log(), line + u'\n' + line);
    EXPECT_EQ(MainText(QStringLiteral("Label15")), QStringLiteral("11"));

    // Storno does not take back what was already added.
    Storno();
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(MainText(QStringLiteral("Label15")), QStringLiteral("11"));
    EXPECT_TRUE(errors.isEmpty());
}

// One row for each formula, with the string that Items() must give after opening under it.
struct AllowedCase {
    const char* name;
    const char* formulaItem;
    const char* items; // Barv ... Vune, 'x' where enabled
};

class AllowedModifierItems : public ModifierWindowTest, public ::testing::WithParamInterface<AllowedCase> {};

TEST_P(AllowedModifierItems, FollowTheChosenFormula)
{
    OpenUnder(QString::fromLatin1(GetParam().formulaItem));
    ASSERT_TRUE(form().isVisible());
    EXPECT_EQ(Items(), QString::fromLatin1(GetParam().items));
    // Both items are dashes in every row too; checking them apart from the rows keeps the rule
    // when a row is edited.
    EXPECT_FALSE(Enabled(QStringLiteral("Sch1")));
    EXPECT_FALSE(Enabled(QStringLiteral("Sch2")));

    // A disabled item cannot be chosen.
    const auto firstDisabled = Items().indexOf(u'-');
    // The search always finds a dash as long as Sch1 is disabled. For "Bariera" it is position 1,
    // Bran. The unchanged caption then shows that the click had no effect.
    Trigger(kItems.at(firstDisabled));
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("Vyberte Modifikátor"));
    Storno();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Formulas, AllowedModifierItems, ::testing::Values(
    AllowedCase{"Bariera",       "Oprogramu1",   "x--x----xxx----xx-"},
    AllowedCase{"Dym",           "Oprogramu2",   "x--------xx----xxx"},
    AllowedCase{"Iluze",         "Iluze1",       "----x-x-----x-----"},
    AllowedCase{"Metamorfoza",   "Metamorfza1",  "-----------xx---x-"},
    AllowedCase{"Ohen",          "Ohe1",         "x-x------xx----xx-"},
    AllowedCase{"Portal",        "Portl1",       "-x----------------"},
    AllowedCase{"Svetlo",        "Svtlo1",       "x--------xx----xx-"},
    AllowedCase{"TokCasu",       "okasu1",       "----------xx---xx-"},
    AllowedCase{"TsunamiZHliny", "sunamizhlny1", "---------------xx-"},
    AllowedCase{"Uder",          "der1",         "---------------x--"},
    AllowedCase{"VelkyMord",     "Velkmord1",    "----------x----xx-"},
    AllowedCase{"Vyboj",         "Vboj1",        "x----x-x-xx----xx-"},
    AllowedCase{"Zamceni",       "Zamen1",       "----x------x---x--"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(ModifierWindowTest, ASecondOpeningStartsFromTheReset)
{
    // Leaves a modifier, a ticked box and an added total behind, so that the second opening has
    // something to clear.
    OpenUnder(QStringLiteral("Oprogramu1"));
    Trigger(QStringLiteral("Mask"));
    Click(QStringLiteral("CheckBox1"));
    Click(QStringLiteral("Button23"));
    Click(QStringLiteral("Button2"));
    // The formula gives 3, the box adds 3 and the step adds the last 1.
    EXPECT_EQ(MainText(QStringLiteral("Label15")), QStringLiteral("7"));
    Storno();

    // Button25 is pressed without choosing a formula again, which would put the difficulty back to
    // 3. The window must now start from the 7 that was added.
    WindowFixture::Click(main(), QStringLiteral("Button25"));
    ASSERT_TRUE(form().isVisible());
    ExpectOpeningReset();
    EXPECT_EQ(Text(QStringLiteral("Label23")), QStringLiteral("7"));
    EXPECT_EQ(Items(), QStringLiteral("x--x----xxx----xx-"));

    // Under another formula the items and totals follow the new choice.
    Storno();
    // The new formula brings its own difficulty of 14, so nothing of the earlier 7 may remain.
    OpenUnder(QStringLiteral("Portl1"));
    ExpectOpeningReset();
    EXPECT_EQ(Items(), QStringLiteral("-x----------------"));
    EXPECT_EQ(Text(QStringLiteral("Label23")), QStringLiteral("14"));
    Storno();
}

TEST_F(ModifierWindowTest, TheCloseBoxActsAsStorno)
{
    OpenUnder(QStringLiteral("Vboj1"));
    Trigger(QStringLiteral("Klad"));
    // Changes a value first, so that closing has something to discard.
    Click(QStringLiteral("Button18"));
    // close() takes the path of the window's close box and returns true only when the window
    // accepts it.
    EXPECT_TRUE(form().close());
    QCoreApplication::processEvents();
    EXPECT_FALSE(form().isVisible());
    // The same dialog result as a plain rejection, so a caller cannot mistake closing for adding.
    EXPECT_EQ(form().result(), QDialog::Rejected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(MainText(QStringLiteral("Label15")), QStringLiteral("3")) << "nothing was added";
    EXPECT_EQ(Log(), QString());

    // The hidden window keeps its cells until the next opening resets them.
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("Kladivo"));
    WindowFixture::Click(main(), QStringLiteral("Button25"));
    ExpectOpeningReset();
    Storno();
}

TEST_F(ModifierWindowTest, BoxClicksRunTheRuleTicksSetByTheProgramDoNot)
{
    OpenUnder(QStringLiteral("Oprogramu1"));
    Trigger(QStringLiteral("Mask"));
    EXPECT_TRUE(Enabled(QStringLiteral("CheckBox2")));
    // A user's click runs the rule: it enables Button24 and adds 3 to the cost, so the total goes
    // from 3 to 6.
    Click(QStringLiteral("CheckBox2"));
    EXPECT_TRUE(Ticked(QStringLiteral("CheckBox2")));
    EXPECT_TRUE(Enabled(QStringLiteral("Button24")));
    EXPECT_EQ(Text(QStringLiteral("Label18")), QStringLiteral("3"));
    EXPECT_EQ(Text(QStringLiteral("Label23")), QStringLiteral("6"));

    Trigger(QStringLiteral("Mask")); // unticks the box through the refresh
    EXPECT_FALSE(Ticked(QStringLiteral("CheckBox2")));
    EXPECT_FALSE(Enabled(QStringLiteral("Button24")));
    // Back at the cost that Mask starts with. The tick was removed by the program, so the box's
    // rule must not change the cost on top of that.
    EXPECT_EQ(Text(QStringLiteral("Label18")), QStringLiteral("0"));

    Click(QStringLiteral("CheckBox2"));
    Click(QStringLiteral("Button24"));
    // Unticking by hand runs the rule again and must bring the cost back to 0, even though
    // Button24 was used in between.
    Click(QStringLiteral("CheckBox2"));
    EXPECT_FALSE(Ticked(QStringLiteral("CheckBox2")));
    EXPECT_EQ(Text(QStringLiteral("Edit8")), QStringLiteral("-6"));
    EXPECT_EQ(Text(QStringLiteral("Label18")), QStringLiteral("0"));

    Trigger(QStringLiteral("Filt"));
    EXPECT_FALSE(Enabled(QStringLiteral("CheckBox2")));
    Click(QStringLiteral("CheckBox2")); // disabled: nothing happens
    EXPECT_FALSE(Ticked(QStringLiteral("CheckBox2")));
    // Still the starting cost of Filt; a click that got through would have changed it by 3.
    EXPECT_EQ(Text(QStringLiteral("Label18")), QStringLiteral("2"));
    Storno();
}

TEST_F(ModifierWindowTest, ValueCellsCannotBeTypedInto)
{
    OpenUnder(QStringLiteral("Oprogramu1"));
    Trigger(QStringLiteral("Filt"));
    // Edit4 is the cell that Filt uses, so it is tried while it shows a value. Neither the text
    // nor the focus may change, as values move by the step buttons alone.
    Type(form(), QStringLiteral("Edit4"), QStringLiteral("9"));
    EXPECT_EQ(Text(QStringLiteral("Edit4")), QStringLiteral("0"));
    EXPECT_NE(form().focusWidget(), Find(form(), QStringLiteral("Edit4")));
    Storno();
}

TEST_F(ModifierWindowTest, AMessageBoxOverTheWindowDoesNotResetIt)
{
    OpenUnder(QStringLiteral("Oprogramu1"));
    Trigger(QStringLiteral("Filt"));
    Click(QStringLiteral("Button19"));
    program().SetErrorDisplay(&ShowErrorBox);
    FormulaSheetTesting::Cells(program().Sheet()).Difficulty = "abc";
    Click(QStringLiteral("Button19"));

    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("'abc' is not a valid integer value."));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QCoreApplication::processEvents();
    form().activateWindow();
    QCoreApplication::processEvents();

    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &form());
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("Filtr"));
    EXPECT_EQ(Text(QStringLiteral("Edit4")), QStringLiteral("4")) << "written before the failing read";
    EXPECT_EQ(Text(QStringLiteral("Label18")), QStringLiteral("4"));
    EXPECT_EQ(Text(QStringLiteral("Label23")), QStringLiteral("6")) << "the totals stopped at the read";
    EXPECT_TRUE(Enabled(QStringLiteral("Button7")));
    Storno();
}

} // namespace
} // namespace runovnik
