#pragma once

#include "forms/Design.h"

#include <string_view>

namespace runovnik {

// A control or menu item of a window, its name read once where an event
// enters the session; the rules for enabling, acting and speaking take this.
struct ControlRef {
    std::string_view Window;
    std::string_view Name;
    int Button = 0;   // N of "ButtonN"; 0 for any other name
    int CheckBox = 0; // N of "CheckBoxN"
    int Edit = 0;     // N of "EditN"
};

[[nodiscard]] constexpr ControlRef ControlRefOf(std::string_view window, std::string_view control)
{
    return {window, control, NumberOf(control, "Button"), NumberOf(control, "CheckBox"), NumberOf(control, "Edit")};
}

} // namespace runovnik
