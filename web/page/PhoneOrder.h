#pragma once

#include "web/page/PageWindow.h"

#include <vector>

namespace runovnik::web {

// Where a control stands in its area's grid on a touch screen.
struct GridPlace {
    const ControlDesign* Control;
    int Row;             // from 1
    int Column;          // from 1
    bool Across = false; // to the last column
};

// How one area's controls stand in the page: in the markup, by the tab
// order with each other control just before the first one it precedes on
// screen; on a touch screen, in a grid of the design's lines.
struct AreaOrder {
    std::vector<const ControlDesign*> Markup;
    std::vector<GridPlace> Phone; // empty where the area's controls stand in headed groups
    int Columns = 1;
};

[[nodiscard]] AreaOrder OrderArea(const PageWindow& window, std::size_t area);

// A heading of the window's design and the controls below it in its column,
// which the page groups under it.
struct HeadedGroup {
    const ControlDesign* Heading;
    std::vector<const ControlDesign*> Members;
    bool RuleAbove = false; // the window draws a rule across it between this and the group before
};

[[nodiscard]] std::vector<HeadedGroup> GroupsOf(const WindowEntry& window);

} // namespace runovnik::web
