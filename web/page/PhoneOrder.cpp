#include "web/page/PhoneOrder.h"

#include <algorithm>
#include <cstdlib>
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
// A control this little right of another's left edge stands in its column.
constexpr int kColumnSpread = 16;

int Bottom(const ControlDesign& control)
{
    return control.Place.Top + control.Place.Height;
}

int Middle(const ControlDesign& control)
{
    return control.Place.Top + control.Place.Height / 2;
}

// The area and the band of the first band that holds the control.
std::pair<std::size_t, std::size_t> HomeOf(const PageWindow& window, const ControlDesign& control)
{
    for (std::size_t area = 0; area < window.Areas.size(); ++area) {
        const auto& bands = window.Areas[area].Bands;
        for (std::size_t band = 0; band < bands.size(); ++band)
            if (std::ranges::any_of(bands[band].Boxes, [&](const Box& box) { return Inside(box, control); }))
                return {area, band};
    }
    return {window.Areas.size(), 0};
}

struct Line {
    int Top;
    int Bottom;
    std::vector<const ControlDesign*> Controls;
};

// Captions, cells and boxes make the lines. A button stands on the line
// beside its middle (the time's "<" under its ">" beside one bonus cell), or
// else on a line of buttons of its own.
std::vector<Line> LinesOf(std::vector<const ControlDesign*> controls)
{
    std::ranges::stable_sort(controls, {}, [](const ControlDesign* c) { return c->Place.Top; });
    std::vector<Line> lines;
    for (const ControlDesign* control : controls) {
        if (control->Kind == ControlKind::Button)
            continue;
        if (lines.empty() || control->Place.Top >= lines.back().Top + kLineSpread)
            lines.push_back({control->Place.Top, Bottom(*control), {}});
        lines.back().Controls.push_back(control);
        lines.back().Bottom = std::max(lines.back().Bottom, Bottom(*control));
    }
    std::vector<Line> buttonLines;
    for (const ControlDesign* control : controls) {
        if (control->Kind != ControlKind::Button)
            continue;
        const auto beside = std::ranges::find_if(lines.rbegin(), lines.rend(),
                                                 [&](const Line& line) { return line.Top <= Middle(*control); });
        if (beside != lines.rend() && Middle(*control) < beside->Bottom)
            beside->Controls.push_back(control);
        else if (!buttonLines.empty() && control->Place.Top < buttonLines.back().Top + kLineSpread)
            buttonLines.back().Controls.push_back(control);
        else
            buttonLines.push_back({control->Place.Top, Bottom(*control), {control}});
    }
    lines.insert(lines.end(), buttonLines.begin(), buttonLines.end());
    std::ranges::stable_sort(lines, {}, &Line::Top);
    for (Line& line : lines)
        std::ranges::stable_sort(line.Controls, {},
                                 [](const ControlDesign* c) { return std::pair(c->Place.Left, c->Place.Top); });
    return lines;
}

bool AllLabels(const Line& line)
{
    return std::ranges::all_of(line.Controls, [](const ControlDesign* c) { return c->Kind == ControlKind::Label; });
}

// One band's lines as rows of the grid from the row after `row`. A line's
// controls take the columns in turn from the left, so that the captions, the
// cells and the buttons of like rows line up; a line's last control spans
// the rest of the width. Labels over the columns of a fuller line ("bonus", "hodnota") stand
// over their columns, and a box that ends a row goes under the row's cell.
void PlaceBand(const std::vector<const ControlDesign*>& controls, int& row, AreaOrder& order)
{
    if (controls.empty())
        return;
    const std::vector<Line> lines = LinesOf(controls);
    const Line& fullest = *std::ranges::max_element(lines, {}, [](const Line& line) { return line.Controls.size(); });
    const auto left = [](const ControlDesign* c) { return c->Place.Left; };
    const int bandLeft = std::ranges::min(controls, {}, left)->Place.Left;
    for (const Line& line : lines) {
        ++row;
        if (AllLabels(line) && line.Controls.front()->Place.Left >= bandLeft + kColumnSpread
            && fullest.Controls.size() > line.Controls.size()) {
            for (const ControlDesign* control : line.Controls) {
                const auto nearest = std::ranges::min_element(fullest.Controls, {}, [&](const ControlDesign* c) {
                    return std::abs(c->Place.Left - control->Place.Left);
                });
                order.Phone.push_back({control, row, 1 + static_cast<int>(nearest - fullest.Controls.begin())});
            }
            order.Columns = std::max(order.Columns, static_cast<int>(fullest.Controls.size()));
            continue;
        }
        int column = 1;
        bool boxBelow = false;
        for (const ControlDesign* control : line.Controls) {
            if (control->Kind == ControlKind::CheckBox && column > 1) {
                order.Phone.push_back({control, row + 1, 2, true});
                boxBelow = true;
            } else {
                order.Phone.push_back({control, row, column++});
            }
        }
        // Nothing follows the last one: it spans the rest, and its width ("Přidej") widens no column.
        const auto last = std::ranges::find_if(order.Phone.rbegin(), order.Phone.rend(),
                                               [row](const GridPlace& place) { return place.Row == row; });
        last->Across = true;
        order.Columns = std::max(order.Columns, column - 1);
        if (boxBelow)
            ++row;
    }
}

} // namespace

std::vector<HeadedGroup> GroupsOf(const WindowEntry& window)
{
    std::vector<HeadedGroup> groups;
    for (const ControlDesign& heading : window.Headings)
        groups.push_back({&Named(window.Controls, heading.Name.View()), {}});
    for (const ControlDesign& control : window.Controls) {
        HeadedGroup* home = nullptr;
        for (HeadedGroup& group : groups) {
            const Box& head = group.Heading->Place;
            const bool inColumn = control.Place.Left >= head.Left && control.Place.Left < head.Left + kColumnSpread;
            if (inColumn && control.Place.Top > head.Top && (home == nullptr || head.Top > home->Heading->Place.Top))
                home = &group;
        }
        if (home != nullptr && std::ranges::find(groups, &control, &HeadedGroup::Heading) == groups.end())
            home->Members.push_back(&control);
    }
    const int width = window.Window->Client.Width;
    for (std::size_t i = 1; i < groups.size(); ++i) {
        const int above = groups[i - 1].Heading->Place.Top;
        const int top = groups[i].Heading->Place.Top;
        groups[i].RuleAbove = std::ranges::any_of(window.Lines, [&](const LineDesign& line) {
            return line.From.Y == line.To.Y && 2 * std::abs(line.To.X - line.From.X) > width && line.From.Y > above
                   && line.From.Y < top;
        });
    }
    return groups;
}

AreaOrder OrderArea(const PageWindow& window, std::size_t area)
{
    std::vector<std::vector<const ControlDesign*>> bands(window.Areas.at(area).Bands.size());
    std::vector<const ControlDesign*> controls;
    for (const ControlDesign& control : window.Entry->Controls) {
        const auto [home, band] = HomeOf(window, control);
        if (home != area)
            continue;
        controls.push_back(&control);
        bands.at(band).push_back(&control);
    }

    // Screen order: by lines from the top, then from the left.
    std::vector<const ControlDesign*> screen = controls;
    std::ranges::stable_sort(screen, {}, [](const ControlDesign* c) { return c->Place.Top; });
    std::map<const ControlDesign*, std::pair<int, int>> key; // line, left
    int line = -1;
    int lineTop = std::numeric_limits<int>::min();
    for (const ControlDesign* control : screen) {
        if (control->Place.Top >= lineTop + kLineSpread) {
            ++line;
            lineTop = control->Place.Top;
        }
        key[control] = {line, control->Place.Left};
    }
    std::ranges::stable_sort(screen, {}, [&key](const ControlDesign* c) { return key[c]; });

    AreaOrder order;
    const std::vector<HeadedGroup> groups = GroupsOf(*window.Entry);
    const bool grouped = std::ranges::any_of(groups, [&](const HeadedGroup& group) {
        return std::ranges::find(controls, group.Heading) != controls.end();
    });
    if (!grouped) {
        int row = 0;
        for (const auto& band : bands)
            PlaceBand(band, row, order);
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
