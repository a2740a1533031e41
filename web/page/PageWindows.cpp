#include "web/page/PageWindow.h"

#include "forms/AboutWindowDesign.h"
#include "forms/AuthorTexts.h"
#include "forms/HelpWindowDesign.h"
#include "forms/MainWindowDesign.h"
#include "forms/ModifierWindowDesign.h"
#include "forms/TraitsWindowDesign.h"
#include "modifiers/ModifierCatalogue.h"
#include "sheet/FormulaCatalogue.h"

#include <algorithm>

namespace runovnik::web {

namespace {

constexpr int kEverywhere = 10'000;

// The main window stacks its formula area (the heading, then the rows of its
// left and of its right column), then the converter, then the log.
const std::vector<PageArea> kMainAreas = {
    {"heading", {0, 0, 353, 64}},
    {"rows-left", {0, 64, 190, 80}},
    {"rows-right", {190, 64, 163, 80}},
    {"converter", {353, 0, kEverywhere, 162}, true},
    {"log", {0, 0, kEverywhere, kEverywhere}, true},
};

std::vector<PageArea> WholeWindow()
{
    return {{"window", {0, 0, kEverywhere, kEverywhere}}};
}

} // namespace

std::vector<PageWindow> PageWindows()
{
    std::vector<PageWindow> windows;

    PageMenu formulas{kFormulaMenu, {}};
    for (const FormulaEntry& entry : FormulaCatalogue)
        formulas.Items.push_back({entry.MenuItem, entry.Caption});
    std::vector<PageMenu> mainMenus{formulas};
    for (const MenuItemDesign& command : kMainCommands)
        mainMenus.push_back({command, {}});
    windows.push_back({&kMainWindow, kMainControls, kMainTabOrder, kMainAccessibleTexts,
                       {std::begin(kMainLines), std::end(kMainLines)}, mainMenus, kMainAreas, {}, {}, {}});

    const AuthorDetails& author = AuthorOfBuild();
    windows.push_back({&kAboutWindow,
                       kAboutControls,
                       kAboutTabOrder,
                       kAboutAccessibleTexts,
                       {},
                       {},
                       WholeWindow(),
                       {{"Label4", AuthorLine(author)},
                        {"Label13", ThanksLine(author)},
                        {"Label12", std::string(WithoutScheme(author.GroupUrl))}},
                       author.GroupUrl,
                       {}});

    std::vector<std::string> help;
    const std::string helpText = HelpText(author);
    for (std::size_t start = 0; start <= helpText.size();) {
        const std::size_t end = std::min(helpText.find('\n', start), helpText.size());
        help.push_back(helpText.substr(start, end - start));
        start = end + 1;
    }
    windows.push_back({&kHelpWindow, kHelpControls, kHelpTabOrder, kHelpAccessibleTexts,
                       {std::begin(kHelpLines), std::end(kHelpLines)}, {}, WholeWindow(), {}, {}, help});

    PageMenu modifiers{kModifierMenu, {}};
    for (const ModifierEntry& entry : ModifierCatalogue)
        modifiers.Items.push_back({entry.MenuItem, entry.Name});
    windows.push_back({&kModifierWindow, kModifierControls, kModifierTabOrder, kModifierAccessibleTexts, {},
                       {modifiers}, WholeWindow(), {}, {}, {}});

    const int width = kTraitsWindow.Client.Width;
    windows.push_back({&kTraitsWindow, kTraitsControls, kTraitsTabOrder, kTraitsAccessibleTexts,
                       {{{0, kTraitsSeparatorTop}, {width, kTraitsSeparatorTop}}}, {}, WholeWindow(), {}, {}, {}});
    return windows;
}

} // namespace runovnik::web
