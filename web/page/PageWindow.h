#pragma once

#include "forms/Windows.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace runovnik::web {

// Controls that a touch screen lays out as one run of lines: those whose top
// left corner lies in one of its boxes.
struct PageBand {
    std::vector<Box> Boxes;
};

// A part of a window that a touch screen lays out as a grid of its own, below
// the part before it: its bands one below the other, each design line of a
// band one row, the controls of a row in columns that line up across it.
struct PageArea {
    std::string_view Name;
    std::vector<PageBand> Bands;
    bool RuleAbove = false; // a new part of the window, set off from the one before
    bool Beside = false;    // where there is room, it and the parts after it stand beside those before
};

// One window as the page draws it: its design, its menus and its parts.
struct PageWindow {
    const WindowEntry* Entry;
    std::optional<MenuDesign> Menu;
    std::vector<PageArea> Areas;
    std::vector<std::string_view> ReadOnly; // text boxes the page only shows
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

// When the windows take the touch layout: a finger to point with, or no room
// for the main window as designed. style.css says the same.
inline constexpr char kTouchScreen[] = "(pointer: coarse), (max-width: 699px)";

} // namespace runovnik::web
