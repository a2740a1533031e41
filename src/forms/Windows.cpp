/*
 * Gathers the designs of all windows in one constant table and answers lookups by name from it.
 * The entries hold pointers and spans over the constant arrays of the design headers, so the
 * pointers returned stay valid for the whole run. Menus are the exception: MenuOf builds a new one
 * at each call.
 */
#include "forms/Windows.h"

#include "forms/AboutWindowDesign.h"
#include "forms/HelpWindowDesign.h"
#include "forms/MainWindowDesign.h"
#include "forms/ModifierWindowDesign.h"
#include "forms/TraitsWindowDesign.h"
#include "modifiers/ModifierCatalogue.h"
#include "sheet/FormulaCatalogue.h"

namespace runovnik {

namespace {

// The traits window draws its rule across its whole width, whatever it is.
constexpr LineDesign kTraitsLines[] = {
    {{0, kTraitsSeparatorTop}, {kTraitsWindow.Client.Width, kTraitsSeparatorTop}},
};

// The values follow the field order of WindowEntry. An empty pair of braces is a span without
// elements, which can be looped over without a test.
constexpr WindowEntry kWindows[] = {
    {&kMainWindow, kMainControls, kMainTabOrder, kMainAccessibleTexts, kMainLines, {}, {}},
    {&kAboutWindow, kAboutControls, kAboutTabOrder, kAboutAccessibleTexts, {}, {}, kAboutReadTogether},
    {&kHelpWindow, kHelpControls, kHelpTabOrder, kHelpAccessibleTexts, kHelpLines, {}, {}},
    {&kModifierWindow, kModifierControls, kModifierTabOrder, kModifierAccessibleTexts, {}, {}, {}},
    {&kTraitsWindow, kTraitsControls, kTraitsTabOrder, kTraitsAccessibleTexts, kTraitsLines, kTraitsHeadings, {}},
};

} // namespace

std::span<const WindowEntry> Windows()
{
    return kWindows;
}

const WindowEntry* WindowNamed(std::string_view name)
{
    for (const WindowEntry& entry : kWindows)
        if (entry.Window->Name == name)
            return &entry;
    return nullptr;
}

// Null stands for an unknown window as well as an unknown control.
const ControlDesign* ControlOf(std::string_view window, std::string_view control)
{
    const WindowEntry* entry = WindowNamed(window);
    if (!entry)
        return nullptr;
    for (const ControlDesign& design : entry->Controls)
        if (design.Name == control)
            return &design;
    return nullptr;
}

std::optional<MenuDesign> MenuOf(std::string_view window)
{
    if (window == kMainWindow.Name) {
        // The submenu's items start empty and are filled from the catalogue, so they keep its
        // order and carry the names that ActionOf compares.
        MenuDesign menu{kMainMenuBar, kFormulaMenu, {}, {std::begin(kMainCommands), std::end(kMainCommands)}};
        for (const FormulaEntry& entry : FormulaCatalogue)
            menu.Items.push_back({entry.MenuItem, entry.Caption});
        return menu;
    }
    if (window == kModifierWindow.Name) {
        // This bar has no commands of its own, only the submenu.
        MenuDesign menu{kModifierMenuBar, kModifierMenu, {}, {}};
        for (const ModifierEntry& entry : ModifierCatalogue)
            menu.Items.push_back({entry.MenuItem, entry.Name});
        return menu;
    }
    return std::nullopt;
}

} // namespace runovnik
