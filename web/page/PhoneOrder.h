#pragma once

#include "web/page/PageWindow.h"

#include <vector>

namespace runovnik::web {

// How one area's controls stand in the page: in the markup, by the tab
// order with each other control just before the first one it precedes on
// screen; on a narrow screen, line by line as the design has them, each
// design line one line of the page (a break after its last control).
struct AreaOrder {
    std::vector<const ControlDesign*> Markup;
    std::vector<std::pair<const ControlDesign*, int>> Phone; // the CSS order of each
    std::vector<int> LineEnds;                              // the CSS order of each line's break
};

[[nodiscard]] AreaOrder OrderArea(const PageWindow& window, std::size_t area);

} // namespace runovnik::web
