#pragma once

#include "forms/Windows.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace runovnik::web {

// A part of a window that a narrow screen stacks below the one before it.
struct PageArea {
    std::string_view Name;
    Box Region;             // the controls whose top left corner lies in it
    bool RuleAbove = false; // a new part of the window, set off from the one before
};

// One window as the page draws it: its design, its menus and its parts.
struct PageWindow {
    const WindowEntry* Entry;
    std::optional<MenuDesign> Menu;
    std::vector<PageArea> Areas;
};

[[nodiscard]] std::vector<PageWindow> PageWindows();

// What the windows show at start, as the session's snapshot keys it
// ("Form1.Label15", "Form1.Button6:enabled").
using StartState = std::map<std::string, std::string, std::less<>>;

// The id of a control's element: the design's name on the main window, the
// window's name before it on the others, where the names repeat.
[[nodiscard]] std::string ElementId(std::string_view form, std::string_view name);

// The markup shows the state the rules start in, so the page is whole before its module runs.
[[nodiscard]] std::string WindowMarkup(const PageWindow& window, const StartState& start, std::string_view link);
[[nodiscard]] std::string WindowLayout(const PageWindow& window);

} // namespace runovnik::web
