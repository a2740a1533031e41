#pragma once

#include "forms/Design.h"
#include "web/module/WebSession.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runovnik::web {

// A menu of the page: a submenu of the bar with its items, or a command of
// the bar itself (no items).
struct PageMenu {
    MenuItemDesign Item;
    std::vector<MenuItemDesign> Items;
};

// A part of a window that a narrow screen stacks below the one before it.
struct PageArea {
    std::string_view Name;
    Box Region; // the controls whose top left corner lies in it
    bool RuleAbove = false; // a new part of the window, set off from the one before
};

// One window as the page draws it, read from its design.
struct PageWindow {
    const WindowDesign* Window;
    std::span<const ControlDesign> Controls;
    std::span<const ControlName> TabOrder;
    std::span<const AccessibleText> Texts;
    std::vector<LineDesign> Lines;
    std::vector<PageMenu> Menus;
    std::vector<PageArea> Areas;
    // Texts the design leaves to the build (the author's), by control name.
    std::vector<std::pair<std::string_view, std::string>> FilledTexts;
    std::string_view LinkAddress; // the About window's link
    std::vector<std::string> MemoLines;
};

[[nodiscard]] std::vector<PageWindow> PageWindows();

// The id of a control's element: the design's name on the main window, the
// window's name before it on the others, where the names repeat.
[[nodiscard]] std::string ElementId(std::string_view form, std::string_view name);

// The markup shows the state the rules start in, so the page is whole before its module runs.
[[nodiscard]] std::string WindowMarkup(const PageWindow& window, const SessionView& start);
[[nodiscard]] std::string WindowLayout(const PageWindow& window);

} // namespace runovnik::web
