#include "support/FormulaSheetTesting.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit5.h"
#include "ui/WindowFixture.h"

#include <QCheckBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <vector>

namespace runovnik {
namespace {

class TraitsWindowTest : public WindowFixture {
protected:
    TForm1& main() { return program().Form1(); }
    TForm5& traits() { return program().Form5(); }
    QString Main(const QString& name) { return Text(main(), name); }
    QString Log() { return Find<QPlainTextEdit>(main(), QStringLiteral("Memo1"))->toPlainText(); }
    QCheckBox* Box(int n) { return Find<QCheckBox>(traits(), QStringLiteral("CheckBox%1").arg(n)); }

    // "Bariéra": difficulty 3, sphere 1, threshold 10, divisor 3.
    void ChooseBarrierAndOpenTraits()
    {
        Trigger(main(), QStringLiteral("Oprogramu1"));
        Trigger(main(), QStringLiteral("Rysy1"));
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(traits().isVisible());
    }

    // Uses real clicks, which toggle. Each box must be unticked before, or the check after the
    // click fails.
    void Tick(std::initializer_list<int> boxes)
    {
        for (int n : boxes) {
            Click(traits(), QStringLiteral("CheckBox%1").arg(n));
            EXPECT_TRUE(Box(n)->isChecked()) << n;
        }
    }

    // Gives one character for each of the 16 boxes, 'x' for ticked, so a single comparison shows
    // which boxes differ.
    QString TickedBoxes()
    {
        QString ticked;
        for (int n = 1; n <= 16; ++n)
            ticked += Box(n)->isChecked() ? u'x' : u'.';
        return ticked;
    }
};

TEST_F(TraitsWindowTest, ApplyRaisesTheDifficultyLogsAndTheSphereFollows)
{
    ChooseBarrierAndOpenTraits();
    EXPECT_EQ(QApplication::activeModalWidget(), &traits());
    // Ticked in reverse on purpose: the log must list traits in the order of the boxes, not of the
    // clicks.
    Tick({7, 1});
    Click(traits(), QStringLiteral("Button2"));
    EXPECT_FALSE(traits().isVisible());
    // 3 from the formula, plus 3 and 2 from the ticks. With 8 the threshold of 10 is not passed,
    // so the sphere stays 1.
    EXPECT_EQ(Main(QStringLiteral("Label15")), QStringLiteral("8"));
    EXPECT_EQ(Main(QStringLiteral("Label17")), QStringLiteral("1"));
    EXPECT_EQ(Log(), QStringLiteral("Jednosměrná +3, Bez dýmu +2, "));

    Trigger(main(), QStringLiteral("Rysy1"));
    EXPECT_EQ(TickedBoxes(), QStringLiteral("................")) << "ticks do not survive an opening";
    // Adds 12 to the 8 already reached. The division is exact here: 9 / 3 = 3, and 3 + 1 + 1 = 5.
    Tick({6});
    Click(traits(), QStringLiteral("Button2"));
    EXPECT_EQ(Main(QStringLiteral("Label15")), QStringLiteral("20"));
    EXPECT_EQ(Main(QStringLiteral("Label17")), QStringLiteral("5")) << "(20 - 11) / 3 + 1 + 1";
    EXPECT_EQ(Log(), QStringLiteral("Jednosměrná +3, Bez dýmu +2, \nZměna podstaty +12, "));
    EXPECT_TRUE(errors.isEmpty());
}

// Applying with no ticks still counts as an entry: the difficulty stays, but the log gains an
// empty line.
TEST_F(TraitsWindowTest, NothingTickedLogsAnEmptyLine)
{
    ChooseBarrierAndOpenTraits();
    Click(traits(), QStringLiteral("Button2"));
    EXPECT_FALSE(traits().isVisible());
    EXPECT_EQ(Main(QStringLiteral("Label15")), QStringLiteral("3"));
    Trigger(main(), QStringLiteral("Rysy1"));
    Click(traits(), QStringLiteral("Button2"));

    Trigger(main(), QStringLiteral("Rysy1"));
    Tick({16});
    Click(traits(), QStringLiteral("Button2"));
    // The two empty applications added nothing, so this is 3 + 18.
    EXPECT_EQ(Main(QStringLiteral("Label15")), QStringLiteral("21"));
    EXPECT_EQ(Log(), QStringLiteral("\n\nPaměť +18, ")) << "both empty lines stay in the log";
}

// One row for each way of leaving the window without applying.
struct CloseCase {
    const char* name;
    std::function<void(TForm5&)> close;
};

class TraitsWindowClosing : public TraitsWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TraitsWindowClosing, ChangesNothingButTheSphereIsRecomputed)
{
    ChooseBarrierAndOpenTraits();
    // A sphere that the rule would not give shows whether it was recomputed.
    FormulaSheetTesting::Cells(program().Sheet()).Sphere = "9";
    // Applying these two would give 3 + 3 + 18 = 24, so a difficulty of 3 afterwards shows that
    // the ticks were dropped.
    Tick({1, 16});
    GetParam().close(traits());
    QCoreApplication::processEvents();
    EXPECT_FALSE(traits().isVisible());
    EXPECT_EQ(Main(QStringLiteral("Label15")), QStringLiteral("3"));
    // The planted 9 has been replaced, so closing ran the sphere rule although nothing was
    // applied.
    EXPECT_EQ(Main(QStringLiteral("Label17")), QStringLiteral("1"));
    EXPECT_EQ(Log(), QString());

    Trigger(main(), QStringLiteral("Rysy1"));
    EXPECT_EQ(TickedBoxes(), QStringLiteral("................"));
    Click(traits(), QStringLiteral("Button1"));
    EXPECT_TRUE(errors.isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ways, TraitsWindowClosing, ::testing::Values(
    CloseCase{"Storno",   [](TForm5& w) {
        // The row gets only the window, not the fixture, so it looks up the button and clicks it
        // itself.
        QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("Button1")), Qt::LeftButton); }},
    CloseCase{"CloseBox", [](TForm5& w) { w.close(); }},
    CloseCase{"Escape",   [](TForm5& w) { QTest::keyClick(&w, Qt::Key_Escape); }}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct LogCase {
    const char* name;
    // Text the user types first. A line break in it is sent as the Return key.
    const char* typed; // into the empty log before the traits are applied
    // One inner list for each opening of the window; an empty list means applying with nothing
    // ticked.
    std::vector<std::vector<int>> applied; // the ticks of each "Použít"
    const char* log;
};

class LogAfterTheUsersText : public TraitsWindowTest, public ::testing::WithParamInterface<LogCase> {};

// A break typed by the user leaves an open last line, and the first added line goes there without
// another break. An added empty line is an entry of its own, so the next one starts after it. From
// "a", the ticks {}, {1}, {} give "a\n", then "a\n\nJednosměrná +3, ", then one more break. The
// text alone cannot decide this: a typed "a\n" and an "a" followed by an empty entry look the
// same.
TEST_P(LogAfterTheUsersText, AnAddedLineTakesTheOpenLastLine)
{
    const LogCase& c = GetParam();
    Trigger(main(), QStringLiteral("Oprogramu1"));
    auto* memo = Find<QPlainTextEdit>(main(), QStringLiteral("Memo1"));
    // The memo needs the focus to receive the keys as it would from a user.
    memo->setFocus();
    // Typed key by key instead of set as a whole, so that the log sees the changes as user input.
    for (const QChar typed : QString::fromUtf8(c.typed)) {
        if (typed == u'\n')
            QTest::keyClick(memo, Qt::Key_Return);
        else
            TypeKeys(memo, typed);
    }
    for (const std::vector<int>& ticks : c.applied) {
        // Opening clears the ticks, so each click below sets its box even when an earlier round
        // used the same one.
        Trigger(main(), QStringLiteral("Rysy1"));
        for (int n : ticks)
            Click(traits(), QStringLiteral("CheckBox%1").arg(n));
        Click(traits(), QStringLiteral("Button2"));
    }
    EXPECT_EQ(Log(), QString::fromUtf8(c.log));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Logs, LogAfterTheUsersText, ::testing::Values(
    LogCase{"AfterABreak",        "poznámka\n",   {{1}},         "poznámka\nJednosměrná +3, "},
    LogCase{"AfterTwoBreaks",     "poznámka\n\n", {{1}, {2}},    "poznámka\n\nJednosměrná +3, \nNeštiplavý +0, "},
    LogCase{"WithoutABreak",      "poznámka",     {{1}},         "poznámka\nJednosměrná +3, "},
    LogCase{"AfterABreakAlone",   "\n",           {{7}},         "\nBez dýmu +2, "},
    LogCase{"EmptyLinesCount",    "",             {{}, {}, {1}}, "\n\nJednosměrná +3, "},
    LogCase{"EmptyLineAfterText", "a",            {{}, {1}, {}}, "a\n\nJednosměrná +3, \n"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(TraitsWindowTest, AFailedApplyChangesNothingAndKeepsTheWindowOpen)
{
    ChooseBarrierAndOpenTraits();
    // Makes the difficulty unreadable before applying, so the sum fails.
    FormulaSheetTesting::Cells(program().Sheet()).Difficulty = "abc";
    Tick({1});
    Click(traits(), QStringLiteral("Button2"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("'abc' is not a valid integer value.")});
    // The failure must come before the log is written or the window closes, so the user keeps the
    // ticks.
    EXPECT_TRUE(traits().isVisible());
    EXPECT_TRUE(Box(1)->isChecked());
    EXPECT_EQ(Log(), QString());

    // Closing still recomputes the sphere, which meets the same cell.
    Click(traits(), QStringLiteral("Button1"));
    EXPECT_FALSE(traits().isVisible());
    // One message from applying and one from the sphere rule on closing. The error does not keep
    // the window open this time, and the bad cell stays as it was.
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(Main(QStringLiteral("Label15")), QStringLiteral("abc"));
}

TEST_F(TraitsWindowTest, LayoutCaptionsAndTabOrder)
{
    EXPECT_FALSE(traits().isVisible()) << "hidden until opened";
    EXPECT_EQ(traits().windowTitle(), QStringLiteral("Rysy"));
    EXPECT_EQ(traits().size(), QSize(336, 294));
    EXPECT_EQ(traits().pos(), QPoint(196, 129));

    EXPECT_EQ(Box(1)->text(), QStringLiteral("Jednosměrná +3"));
    EXPECT_EQ(Box(12)->text(), QStringLiteral("Obousměrná +1"));
    EXPECT_EQ(Box(6)->geometry(), QRect(16, 152, 137, 17));
    EXPECT_EQ(Box(16)->geometry(), QRect(152, 232, 97, 17));
    auto* heading = Find<QLabel>(traits(), QStringLiteral("Label13"));
    EXPECT_EQ(heading->text(), QStringLiteral("Uvolnění"));
    EXPECT_EQ(heading->pos(), QPoint(8, 248));
    EXPECT_TRUE(heading->font().bold());
    EXPECT_EQ(heading->font().pixelSize(), 13);
    EXPECT_EQ(Find(traits(), QStringLiteral("Button2"))->geometry(), QRect(256, 264, 75, 25));

    // What the tab key visits: the focus chain's controls that take tab focus.
    QStringList order;
    QWidget* widget = Find(traits(), QStringLiteral("Button1"));
    // Expects 2 buttons and 16 boxes. The chain is a ring, so with fewer tab stops the walk would
    // repeat names and fail the comparison instead of running forever.
    while (order.size() < 18) {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    QStringList expected{QStringLiteral("Button1"), QStringLiteral("Button2")};
    for (int n = 1; n <= 16; ++n)
        expected << QStringLiteral("CheckBox%1").arg(n);
    EXPECT_EQ(order, expected);
}

TEST_F(TraitsWindowTest, SeparatingLineAcrossTheWholeWidth)
{
    ChooseBarrierAndOpenTraits();
    // Widens the window from its designed 336, so a line drawn to a fixed length would stop short.
    traits().resize(500, 294);
    QCoreApplication::processEvents();
    const QImage image = Find(traits(), QStringLiteral("ClientArea"))->grab().toImage();
    // Covers both edges: 335 is the last column at the designed width, 499 the last after
    // widening.
    for (int x : {0, 100, 335, 499}) {
        // Rows 172 to 174 must be black and row 176 must not, so the line is at least three pixels
        // thick and ends above row 176.
        EXPECT_EQ(image.pixelColor(x, 173), QColor(Qt::black)) << x;
        EXPECT_EQ(image.pixelColor(x, 172), QColor(Qt::black)) << x;
        EXPECT_EQ(image.pixelColor(x, 174), QColor(Qt::black)) << x;
        EXPECT_NE(image.pixelColor(x, 176), QColor(Qt::black)) << x;
    }
    Click(traits(), QStringLiteral("Button1"));
}

} // namespace
} // namespace runovnik
