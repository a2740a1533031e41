/*
 * Works out three orders for the controls of one area of a window: their places on a narrow
 * screen, where its lines end, and their sequence in the markup. Controls are first grouped into
 * lines by their tops, and the resulting pair of line and left edge then drives both the screen
 * order and the merge with the tab order.
 */
#include "web/page/PhoneOrder.h"

#include <algorithm>
#include <limits>
#include <map>

namespace runovnik::web {

namespace {

bool Inside(const Box& region, const ControlDesign& control)
{
    return control.Place.Left >= region.Left && control.Place.Left < region.Left + region.Width
           && control.Place.Top >= region.Top && control.Place.Top < region.Top + region.Height;
}

// Controls whose tops lie this close to a line's first one stand on that line.
constexpr int kLineSpread = 12;

} // namespace

AreaOrder OrderArea(const PageWindow& window, std::size_t area)
{
    std::vector<const ControlDesign*> controls;
    for (const ControlDesign& control : window.Entry->Controls) {
        // The first area that contains the control wins, so a region covering everything can stand
        // last and take what is left.
        const auto home = std::ranges::find_if(window.Areas, [&](const PageArea& a) { return Inside(a.Region, control); });
        if (home != window.Areas.end() && static_cast<std::size_t>(home - window.Areas.begin()) == area)
            controls.push_back(&control);
    }

    // Screen order: by lines from the top, then from the left.
    std::vector<const ControlDesign*> screen = controls;
    std::ranges::stable_sort(screen, {}, [](const ControlDesign* c) { return c->Place.Top; });
    std::map<const ControlDesign*, std::pair<int, int>> key; // line, left
    int line = -1;
    int lineTop = std::numeric_limits<int>::min();
    for (const ControlDesign* control : screen) {
        // Measured from the line's first control, not the previous one: tops 10, 18 and 23 give a
        // line with 10 and 18, and a new one at 23.
        if (control->Place.Top >= lineTop + kLineSpread) {
            ++line;
            lineTop = control->Place.Top;
        }
        key[control] = {line, control->Place.Left};
    }
    std::ranges::stable_sort(screen, {}, [&key](const ControlDesign* c) { return key[c]; });

    AreaOrder order;
    int cssOrder = 0;
    // Each line end takes a number of its own. Lines of two controls and one give controls 0 and
    // 1, end 2, control 3, end 4.
    for (std::size_t i = 0; i < screen.size(); ++i) {
        order.Phone.emplace_back(screen[i], cssOrder++);
        if (i + 1 == screen.size() || key[screen[i + 1]].first != key[screen[i]].first)
            order.LineEnds.push_back(cssOrder++);
    }

    const auto tabOrder = window.Entry->TabOrder;
    const auto tabPlace = [&tabOrder](const ControlDesign* c) {
        const auto found = std::ranges::find(tabOrder, c->Name);
        return found == tabOrder.end() ? -1 : static_cast<int>(found - tabOrder.begin());
    };
    std::vector<const ControlDesign*> tabbed;
    std::vector<const ControlDesign*> others;
    for (const ControlDesign* control : screen)
        (tabPlace(control) >= 0 ? tabbed : others).push_back(control);
    std::ranges::stable_sort(tabbed, {}, tabPlace);
    std::size_t next = 0;
    // Tabbed controls keep their tab order; each other control goes in before the first tabbed one
    // that follows it on screen, or at the end.
    for (const ControlDesign* control : tabbed) {
        while (next < others.size() && key[others[next]] < key[control])
            order.Markup.push_back(others[next++]);
        order.Markup.push_back(control);
    }
    while (next < others.size())
        order.Markup.push_back(others[next++]);
    return order;
}

} // namespace runovnik::web
