#include "web/page/PageWindow.h"

namespace runovnik::web {

namespace {

constexpr int kEverywhere = 10'000;

} // namespace

std::vector<PageWindow> PageWindows()
{
    std::vector<PageWindow> windows;
    for (const WindowEntry& entry : Windows()) {
        std::vector<PageArea> areas{{"window", {0, 0, kEverywhere, kEverywhere}}};
        // The main window stacks its formula area (the heading, then the rows
        // of its left and of its right column), then the converter, then the log.
        if (entry.Window->Name == "Form1")
            areas = {
                {"heading", {0, 0, 353, 64}},
                {"rows-left", {0, 64, 190, 80}},
                {"rows-right", {190, 64, 163, 80}},
                {"converter", {353, 0, kEverywhere, 162}, true},
                {"log", {0, 0, kEverywhere, kEverywhere}, true},
            };
        windows.push_back({&entry, MenuOf(entry.Window->Name), areas});
    }
    return windows;
}

} // namespace runovnik::web
