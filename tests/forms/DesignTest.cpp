/*
 * Checks the window design tables for mistakes that compile: names that match no control,
 * duplicates, and controls outside their window. These tests walk through Windows() with non-fatal
 * expectations, so one run reports all the bad entries, with the window's name. The numbered
 * control names are checked by static_assert instead, where a mistake stops the build.
 */
#include "forms/Windows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace runovnik {
namespace {

// Every name a window's tab order, accessible texts and menu use is one of
// its controls, and no two of its controls or menu items share a name: the
// front ends find each of them by its name alone.
TEST(WindowDesignTest, EveryNameIsOneControlOfItsWindow)
{
    for (const WindowEntry& entry : Windows()) {
        const std::string_view window = entry.Window->Name;
        // One set holds the controls, the submenu and the menu items, so a menu item named like a
        // control fails too; insert reports false for a name already present.
        std::set<std::string_view> names;
        for (const ControlDesign& control : entry.Controls)
            EXPECT_TRUE(names.insert(control.Name.View()).second) << window << '.' << control.Name.View();
        if (const auto menu = MenuOf(window)) {
            EXPECT_TRUE(names.insert(menu->Submenu.Name.View()).second) << window;
            for (const auto* items : {&menu->Items, &menu->Commands})
                for (const MenuItemDesign& item : *items)
                    EXPECT_TRUE(names.insert(item.Name.View()).second) << window << '.' << item.Name.View();
        }
        for (const ControlName& name : entry.TabOrder)
            EXPECT_NE(ControlOf(window, name.View()), nullptr) << window << " tab order: " << name.View();
        for (const AccessibleText& text : entry.Accessible)
            EXPECT_NE(ControlOf(window, text.Control.View()), nullptr) << window << " accessible: " << text.Control.View();
        // A name without a control gives a null pointer, which counts as not being a label.
        const auto isLabel = [window](ControlName name) {
            const ControlDesign* control = ControlOf(window, name.View());
            return control && control->Kind == ControlKind::Label;
        };
        for (const ControlDesign& heading : entry.Headings)
            EXPECT_TRUE(isLabel(heading.Name)) << window << " heading: " << heading.Name.View();
        for (const ReadTogether& pair : entry.ReadWithCaption)
            EXPECT_TRUE(isLabel(pair.Caption) && isLabel(pair.Text)) << window << " read with " << pair.Caption.View();
    }
}

TEST(WindowDesignTest, ControlsLieInsideTheirClientArea)
{
    for (const WindowEntry& entry : Windows()) {
        const Size client = entry.Window->Client;
        for (const ControlDesign& control : entry.Controls) {
            const Box& box = control.Place;
            // Touching the edge is allowed: a control whose Left + Width equals the client width
            // passes.
            EXPECT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Left + box.Width <= client.Width
                        && box.Top + box.Height <= client.Height)
                << entry.Window->Name << '.' << control.Name.View();
        }
    }
}

TEST(WindowDesignTest, NumberedNamesBuiltAndReadAtCompileTime)
{
    static_assert(ControlName("Button", 25) == "Button25");
    static_assert(ControlName("Edit", 0) == "Edit0");
    static_assert(NumberOf("Button25", "Button") == 25 && NumberOf("CheckBox3", "CheckBox") == 3);
    // 0 is the answer for a name that does not fit: no digits, a leading zero, a character after
    // the digits, or another prefix.
    static_assert(NumberOf("Button", "Button") == 0 && NumberOf("Button07", "Button") == 0);
    static_assert(NumberOf("Button2x", "Button") == 0 && NumberOf("CheckBox1", "Button") == 0);
    SUCCEED();
}

} // namespace
} // namespace runovnik
