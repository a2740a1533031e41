#include "web/page/PageWindow.h"

namespace runovnik::web {

namespace {

constexpr int kEverywhere = 10'000;

PageArea Whole(std::string_view name, Box box, bool ruleAbove = false)
{
    return {name, {{{box}}}, ruleAbove};
}

// The design's groups, in its reading order: the formula's name and values,
// the invocation and the rows of its left column, then those of its right;
// the converter's rows with the time's, the time's units, as the design's
// right column; the log.
std::vector<PageArea> MainAreas()
{
    return {
        Whole("title", {0, 0, 232, 44}),
        Whole("values", {232, 0, 121, 64}),
        {"rows", {{{{0, 44, 190, 100}}}, {{{190, 64, 163, 80}}}}},
        {"converter", {{{{353, 0, kEverywhere, 105}, {353, 105, 107, 57}}}}, true, true},
        Whole("time", {460, 105, kEverywhere, 57}),
        {"log", {{{{0, 140, 480, kEverywhere}}}, {{{480, 140, kEverywhere, kEverywhere}}}}, true},
    };
}

// One grid, as its tab order runs between the columns: the title, the
// modifier's own values, the totals, the left rows, the barrier's rows and
// the right ones, the buttons.
std::vector<PageArea> ModifierAreas()
{
    return {{"window",
             {
                 {{{0, 0, 240, 40}}},
                 {{{240, 0, 136, 40}}},
                 {{{376, 0, kEverywhere, 40}}},
                 {{{0, 40, 180, 115}}},
                 {{{180, 40, kEverywhere, 115}}},
                 {{{0, 155, kEverywhere, kEverywhere}}},
             }}};
}

} // namespace

std::vector<PageWindow> PageWindows()
{
    std::vector<PageWindow> windows;
    for (const WindowEntry& entry : Windows()) {
        const std::string_view name = entry.Window->Name;
        PageWindow window{&entry, MenuOf(name), {Whole("window", {0, 0, kEverywhere, kEverywhere})}, {}};
        if (name == "Form1")
            window.Areas = MainAreas();
        if (name == "Form4")
            window.Areas = ModifierAreas();
        // The help text is there to be read: on a phone a box to type in brings up the keyboard.
        if (name == "Form3")
            window.ReadOnly = {"Memo1"};
        windows.push_back(std::move(window));
    }
    return windows;
}

} // namespace runovnik::web
