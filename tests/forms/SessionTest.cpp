#include "forms/Session.h"
#include "forms/Windows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace runovnik {
namespace {

using Lines = std::vector<std::string>;

class SessionTest : public ::testing::Test {
protected:
    Session session;

    // A click that must reach a control, with no error.
    Outcome Click(std::string_view window, std::string_view control)
    {
        Outcome outcome = session.Click(window, control);
        EXPECT_TRUE(outcome.Handled) << window << '.' << control;
        EXPECT_EQ(outcome.Errors, Lines{}) << window << '.' << control;
        return outcome;
    }
    std::string Main(std::string_view control) { return session.Text("Form1", control); }
    std::string Modifier(std::string_view control) { return session.Text("Form4", control); }
};

TEST_F(SessionTest, BarrierWithTwoRadiusStepsFiltrAndOneTraitThenClearAll)
{
    const std::map<std::string, std::string> start = [&] {
        std::map<std::string, std::string> entries;
        for (const auto& [key, value] : session.Snapshot())
            entries[key] = value;
        return entries;
    }();

    EXPECT_EQ(Click("Form1", "Oprogramu1").Sentence, "Bariéra, náročnost 3, sféra 1, náklonnost -2, vyvolání 39");
    EXPECT_EQ(Main("Label1"), "Bariéra");
    EXPECT_EQ(Main("Label13"), "-2");
    EXPECT_EQ(Main("Edit1"), "39");
    EXPECT_EQ(Main("Edit2") + Main("Edit3") + Main("Edit4"), "003");
    for (const char* enabled : {"Button6", "Button7", "Button8", "Button25", "Rysy1"})
        EXPECT_TRUE(session.Enabled("Form1", enabled)) << enabled;
    EXPECT_FALSE(session.Enabled("Form1", "Button1"));

    Click("Form1", "Button6");
    EXPECT_EQ(Click("Form1", "Button6").Sentence, "Poloměr 4, náročnost 5, sféra 1");

    const Outcome opened = Click("Form1", "Button25");
    EXPECT_EQ(opened.Opened, "Form4");
    EXPECT_EQ(opened.Sentence, "Vyberte Modifikátor, celková náročnost 5, celková sféra 1") << "after the title";
    EXPECT_EQ(session.ActiveWindow(), "Form4");
    Lines enabledModifiers;
    const std::optional<MenuDesign> menu = MenuOf("Form4");
    ASSERT_TRUE(menu);
    for (const MenuItemDesign& item : menu->Items)
        if (session.Enabled("Form4", item.Name.View()))
            enabledModifiers.emplace_back(item.Caption);
    EXPECT_EQ(enabledModifiers,
              (Lines{"Barva", "Filtr", "Maskování", "Neviditelnost", "Pohyb", "Transpozice", "Uvolnění"}));
    EXPECT_EQ(Modifier("Label23") + "/" + Modifier("Label24"), "5/1");

    EXPECT_EQ(Click("Form4", "Filt").Sentence, "Filtr, náročnost 2, změna náklonnosti 0, změna vyvolání 0, celková náročnost 7, celková sféra 1");
    EXPECT_EQ(Click("Form4", "Button2").Sentence, "Filtr: Náročnost(2), Kvalita:(0). Náročnost 7, sféra 1");
    EXPECT_EQ(session.LogLines(), Lines{"Filtr: Náročnost(2), Kvalita:(0), "});
    EXPECT_EQ(Main("Label15") + "/" + Main("Label17"), "7/1");
    EXPECT_EQ(Click("Form4", "Button1").Closed, "Form4");

    EXPECT_EQ(Click("Form1", "Rysy1").Opened, "Form5");
    Click("Form5", "CheckBox1");
    EXPECT_TRUE(session.Ticked("Form5", "CheckBox1"));
    const Outcome used = Click("Form5", "Button2");
    EXPECT_EQ(used.Closed, "Form5");
    EXPECT_EQ(used.Sentence, "Jednosměrná +3. Náročnost 10, sféra 1");
    EXPECT_EQ(Main("Label15") + "/" + Main("Label17"), "10/1");
    EXPECT_EQ(session.LogLines(), (Lines{"Filtr: Náročnost(2), Kvalita:(0), ", "Jednosměrná +3, "}));

    // The hidden windows keep what they showed until their next opening.
    EXPECT_EQ(Click("Form1", "Button26").Sentence, "Vše smazáno. Vyberte formuli");
    for (const auto& [key, value] : session.Snapshot()) {
        if (key.starts_with("Form1")) {
            EXPECT_EQ(value, start.at(key)) << key;
        }
    }
}

// A modifier that moves both says by how much as it is chosen.
TEST_F(SessionTest, AModifiersSentencesSayWhatItChangesInInclinationAndInvocation)
{
    Click("Form1", "Portl1");
    Click("Form1", "Button25");
    EXPECT_EQ(Click("Form4", "Bran").Sentence,
              "Brána, náročnost 2, změna náklonnosti -1, změna vyvolání 4, celková náročnost 16, celková sféra 4");
    EXPECT_EQ(Click("Form4", "Button2").Sentence,
              "Brána: Náročnost(2), Poloměr:(-6), Práh citlivosti:(0). Náročnost 16, sféra 4");
}

TEST_F(SessionTest, EventsOnlyReachEnabledControlsOfTheWindowOnTop)
{
    EXPECT_FALSE(session.Click("Form1", "Button6").Handled) << "disabled at start";
    EXPECT_FALSE(session.Click("Form1", "Rysy1").Handled);
    EXPECT_FALSE(session.Click("Form1", "Label14").Handled) << "a label does nothing";
    EXPECT_FALSE(session.Click("Form1", "NoSuchControl").Handled);
    EXPECT_FALSE(session.Click("Form4", "Button1").Handled) << "not open";

    Click("Form1", "Oprogramu1");
    Click("Form1", "Button25");
    EXPECT_FALSE(session.Click("Form1", "Button6").Handled) << "behind the modifier window";
    EXPECT_FALSE(session.Type("Form1", "Edit11", "5").Handled);
    EXPECT_FALSE(session.Close("Form1").Handled);
    EXPECT_EQ(session.Close("Form4").Closed, "Form4");
    EXPECT_TRUE(session.Click("Form1", "Button6").Handled);
    // Form1 is on top again here, so the refusal comes from the cell itself and not from a window
    // over it.
    EXPECT_FALSE(session.Type("Form1", "Edit2", "7").Handled) << "the sheet's cells take no typing";
}

TEST_F(SessionTest, EachOpeningResetsWhatTheWindowShows)
{
    Click("Form1", "Oprogramu1");
    Click("Form1", "Button25");
    Click("Form4", "Mask");
    Click("Form4", "CheckBox1");
    ASSERT_TRUE(session.Ticked("Form4", "CheckBox1"));
    session.Close("Form4");
    Click("Form1", "Button25");
    EXPECT_EQ(Modifier("Label1"), "Vyberte Modifikátor");
    EXPECT_FALSE(session.Ticked("Form4", "CheckBox1"));
    EXPECT_FALSE(session.Enabled("Form4", "Button2"));
    session.Close("Form4");

    Click("Form1", "Rysy1");
    Click("Form5", "CheckBox16");
    // CheckBox16 is worth +18, so an unwanted transfer on this press would show as 21 in Label15.
    Click("Form5", "Button1");
    EXPECT_EQ(Main("Label15"), "3") << "Storno adds nothing";
    Click("Form1", "Rysy1");
    EXPECT_FALSE(session.Ticked("Form5", "CheckBox16"));
}

// A step button that its own click disabled hands the focus to its row's
// other button, never to the next row's, which the tab order would give.
TEST(FocusAfterDisabling, IsTheOtherButtonOfTheSameRow)
{
    const Session session;
    const struct {
        const char* Window;
        const char* Control;
        const char* Focus;
    } cases[] = {
        {"Form1", "Button1", "Button6"},  {"Form1", "Button6", "Button1"},  // Poloměr
        {"Form1", "Button14", "Button18"}, {"Form1", "Button18", "Button14"}, // Útočnost
        {"Form4", "Button3", "Button4"},  {"Form4", "Button17", "Button5"}, // Poloměr, Práh citlivosti
        {"Form1", "Button25", ""},        {"Form1", "Edit2", ""},         {"Form4", "Button2", ""},
        {"Form5", "Button1", ""},
    };
    for (const auto& step : cases)
        EXPECT_EQ(session.FocusAfterDisabling(step.Window, step.Control), step.Focus)
            << step.Window << '.' << step.Control;
}

TEST_F(SessionTest, TheSphereFollowsTheTraitsOnlyOnceTheirWindowCloses)
{
    Click("Form1", "Oprogramu1"); // threshold 10
    Click("Form1", "Rysy1");
    Click("Form5", "CheckBox16"); // +18
    const Outcome used = Click("Form5", "Button2");
    EXPECT_EQ(used.Closed, "Form5");
    EXPECT_EQ(Main("Label15"), "21");
    EXPECT_EQ(used.Sentence, "Paměť +18. Náročnost 21, sféra " + Main("Label17")) << "the sphere it followed";
    // 21 lies above the threshold of 10, so the sphere must have left 1. The exact number isn't
    // pinned here; the sentence check only ties the text to the cell.
    EXPECT_NE(Main("Label17"), "1");
}

// The box must fit the screen, so it shows only the two ends of such a text.
const std::string kHugeText = std::string(1'000'000, 'a') + "b";

// One refused conversion: text is typed into cell, button starts the conversion, and message is
// the single error expected. text is a plain pointer, so what it points to must outlive the tests,
// as kHugeText does at namespace scope.
struct FailureCase {
    const char* name;
    const char* cell;
    const char* text;
    const char* button;
    std::string message;
    std::map<std::string, std::string> after; // cells as the failure leaves them
};

class SessionFailures : public SessionTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SessionFailures, ShowTheMessageAndKeepWhatWasWrittenBefore)
{
    const FailureCase& c = GetParam();
    // Gives the time case a unit cell to empty: a blank Edit19 afterwards shows that the button
    // cleared it before the read of Edit15 failed.
    session.Type("Form1", "Edit19", "3");
    ASSERT_TRUE(session.Type("Form1", c.cell, c.text).Handled);
    const Outcome outcome = session.Click("Form1", c.button);
    EXPECT_TRUE(outcome.Handled);
    EXPECT_EQ(outcome.Errors, Lines{c.message});
    EXPECT_EQ(outcome.Sentence, "") << "the error box is the result";
    for (const auto& [cell, text] : c.after)
        EXPECT_EQ(Main(cell), text) << cell;
}

// In the huge case the message keeps 30 characters from each end of the 1,000,001 typed, the last
// 30 being 29 times "a" and the "b", while the cell still holds the whole text.
INSTANTIATE_TEST_SUITE_P(
    Converter, SessionFailures,
    ::testing::Values(
        FailureCase{"BonusNotANumber", "Edit11", "abc", "Button19", "'abc' is not a valid integer value.", {{"Edit12", ""}}},
        FailureCase{"AmountWithTheOtherSeparator", "Edit14", "1,5", "Button22",
                    "'1,5' is not a valid floating point value.", {{"Edit13", ""}}},
        FailureCase{"TimeEmptiesItsUnitsFirst", "Edit15", "x", "Button23", "'x' is not a valid integer value.",
                    {{"Edit19", ""}, {"Edit15", "x"}}},
        FailureCase{"AHugeQuoteShortenedInItsMiddle", "Edit11", kHugeText.c_str(), "Button19",
                    "'" + std::string(30, 'a') + "…" + std::string(29, 'a') + "b' is not a valid integer value.",
                    {{"Edit11", kHugeText}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SessionTest, TheDecimalSeparatorIsTheCallers)
{
    session.Type("Form1", "Edit11", "1");
    Click("Form1", "Button19");
    EXPECT_EQ(Main("Edit12"), "1.12");
    // The same press gives "1.12" before this call and "1,12" after it. Typed numbers follow the
    // setting too, so "1.12" is refused from here on.
    session.SetDecimalSeparator(",");
    EXPECT_EQ(Click("Form1", "Button19").Sentence, "Vzdálenost v metrech 1,12");
    session.Type("Form1", "Edit12", "1.12");
    EXPECT_EQ(session.Click("Form1", "Button20").Errors, Lines{"'1.12' is not a valid floating point value."});
}

TEST_F(SessionTest, InformationWindowsShowTheirTextsAndOpenTheLink)
{
    EXPECT_EQ(Click("Form1", "Oprogramu3").Opened, "Form2");
    EXPECT_FALSE(session.Text("Form2", "Label4").empty());
    const Outcome link = Click("Form2", "Label12");
    EXPECT_FALSE(link.Address.empty());
    // The label shows the address without its scheme, so it is compared with what follows "://".
    EXPECT_EQ(session.Text("Form2", "Label12"), link.Address.substr(link.Address.find("://") + 3));
    EXPECT_EQ(Click("Form2", "Button1").Closed, "Form2");

    Click("Form1", "Npovda2");
    EXPECT_TRUE(session.Text("Form3", "Memo1").starts_with("FORMULE\n"));
    EXPECT_EQ(session.Close("Form3").Closed, "Form3");
    EXPECT_EQ(session.ActiveWindow(), "Form1");
}

} // namespace
} // namespace runovnik
