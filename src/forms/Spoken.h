#pragma once

#include "forms/Design.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runovnik {

// One part of what a screen reader hears after an action: the text of a
// label or an edit box, after a spoken name ("náročnost 4") or alone (a title).
struct SpokenCell {
    std::string_view Name; // empty: the value alone
    ControlName Control;
};

// What is said after a click of the control or menu item of a window, in
// order: the values the action leaves, found in the window's controls. Empty
// when the control's action says nothing.
[[nodiscard]] std::vector<SpokenCell> SpokenAfter(std::string_view window, std::string_view control);

struct SpokenText {
    std::string_view Name;
    std::string_view Value;
};

// "Poloměr 2, náročnost 4, sféra 1"; a value that is empty is left out.
[[nodiscard]] std::string Sentence(std::span<const SpokenText> parts);

} // namespace runovnik
