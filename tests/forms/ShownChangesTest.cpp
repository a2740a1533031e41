#include "forms/ShownChanges.h"

#include "forms/Session.h"
#include "forms/WindowActions.h"
#include "forms/Windows.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace runovnik {
namespace {

using Shown = std::map<std::string, std::string>;

Shown Fresh(const Session& session)
{
    Shown shown;
    for (const auto& [key, value] : session.Snapshot())
        shown[key] = value;
    return shown;
}

// What a front end shows after it has applied the changes to what it showed.
void Apply(Shown& shown, const std::vector<ShownChange>& changes)
{
    for (const ShownChange& change : changes) {
        std::string& value = shown[KeyOf(change)];
        value = change.Appended ? value + change.Text : ValueOf(change);
    }
}

std::vector<std::string> Clickable(const Session& session)
{
    const std::string_view window = session.ActiveWindow();
    std::vector<std::string> names;
    for (const ControlDesign& control : WindowNamed(window)->Controls)
        if (ActionOf(window, control.Name.View()) && session.Enabled(window, control.Name.View()))
            names.emplace_back(control.Name.View());
    if (const auto menu = MenuOf(window))
        for (const MenuItemDesign& item : menu->Items)
            if (session.Enabled(window, item.Name.View()))
                names.emplace_back(item.Name.View());
    return names;
}

TEST(ShownChangesTest, WhatChangedAppliedEachTimeShowsWhatTheSessionShows)
{
    Session session;
    ShownChanges changes(session);
    Shown shown;
    Apply(shown, changes.Since());
    ASSERT_EQ(shown, Fresh(session)) << "the first call gives everything";
    EXPECT_TRUE(changes.Since().empty()) << "nothing happened since";

    std::mt19937 random(24);
    const std::vector<std::string> typed = {"", "5", "x\n", "Filtr\n\n", "1,5", "ab"};
    for (int event = 0; event < 3000; ++event) {
        const std::string window(session.ActiveWindow());
        const auto roll = random() % 10;
        std::string trail;
        if (window == "Form1" && roll == 0) {
            // The user's own edit of the log, mostly at its end.
            const std::string& text = typed.at(random() % typed.size());
            const std::string log = random() % 4 == 0 ? text : session.Text("Form1", "Memo1") + text;
            session.Type("Form1", "Memo1", log);
            trail = "Memo1 <- " + log;
        } else if (window == "Form1" && roll == 1) {
            const std::string cell = "Edit" + std::to_string(11 + random() % 11);
            session.Type("Form1", cell, typed.at(random() % typed.size()));
            trail = cell;
        } else if (window != "Form1" && roll == 2) {
            session.Close(window);
            trail = window + " closed";
        } else {
            const std::vector<std::string> names = Clickable(session);
            trail = window + "." + names.at(random() % names.size());
            session.Click(window, trail.substr(window.size() + 1));
        }
        Apply(shown, changes.Since());
        ASSERT_EQ(shown, Fresh(session)) << "event " << event << ": " << trail;
    }
}

TEST(ShownChangesTest, ALoggedLineIsWhatGrewAndForgetGivesEverythingAgain)
{
    Session session;
    ShownChanges changes(session);
    session.Click("Form1", "Oprogramu1");
    session.Click("Form1", "Button25");
    session.Click("Form4", "Filt");
    const std::size_t all = changes.Since().size();
    session.Click("Form4", "Button2");
    session.Click("Form4", "Button2");
    (void)changes.Since();
    const std::string before = session.Text("Form1", "Memo1");

    session.Click("Form4", "Button2");
    std::vector<ShownChange> logged;
    for (ShownChange& change : changes.Since())
        if (change.Window == "Form1" && change.Control == "Memo1")
            logged.push_back(change);
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_TRUE(logged[0].Appended);
    EXPECT_EQ(before + logged[0].Text, session.Text("Form1", "Memo1"));
    EXPECT_EQ(logged[0].Text, "\nFiltr: Náročnost(2), Kvalita:(0), ");

    session.Close("Form4");
    session.Click("Form1", "Button26");
    bool wholeLog = false;
    for (const ShownChange& change : changes.Since())
        if (change.Control == "Memo1" && change.Window == "Form1")
            wholeLog = !change.Appended && change.Text.empty();
    EXPECT_TRUE(wholeLog) << "a cleared log is shown whole";

    changes.Forget("Form1", "Edit11");
    const std::vector<ShownChange> one = changes.Since();
    ASSERT_EQ(one.size(), 1U) << "a cell the front end holds otherwise";
    EXPECT_EQ(KeyOf(one[0]), "Form1.Edit11");

    changes.Forget();
    EXPECT_EQ(changes.Since().size(), all);
}

} // namespace
} // namespace runovnik
