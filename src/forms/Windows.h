#pragma once

#include "forms/Design.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace runovnik {

// One window's whole design.
struct WindowEntry {
    const WindowDesign* Window;
    std::span<const ControlDesign> Controls;
    std::span<const ControlName> TabOrder; // its first control has the focus at each opening of a dialog
    std::span<const AccessibleText> Accessible;
    std::span<const LineDesign> Lines;
    std::span<const ControlDesign> Headings;         // labels read as headings of the controls below them
    std::span<const ReadTogether> ReadWithCaption;  // labels named with their caption first
};

// Form1 ... Form5, in the order the program creates them.
[[nodiscard]] std::span<const WindowEntry> Windows();
// The window of that name, or null.
[[nodiscard]] const WindowEntry* WindowNamed(std::string_view name);
// The design of the named control, or null.
[[nodiscard]] const ControlDesign* ControlOf(std::string_view window, std::string_view control);

// A window's menu bar: one submenu, then commands of the bar itself.
struct MenuDesign {
    std::string_view Bar;
    MenuItemDesign Submenu;
    std::vector<MenuItemDesign> Items; // the submenu's, top to bottom
    std::vector<MenuItemDesign> Commands;
};

// The main window's and the modifier window's menus; none for the others.
[[nodiscard]] std::optional<MenuDesign> MenuOf(std::string_view window);

} // namespace runovnik
