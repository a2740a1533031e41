#pragma once

#include "converter/ConverterCells.h"
#include "forms/ControlRef.h"
#include "forms/Design.h"
#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaSheet.h"
#include "traits/ApplyTraits.h"

#include <optional>
#include <string>
#include <string_view>

namespace runovnik {

// The models of one run, as a front end holds them, and the user's decimal
// symbol, which the converter reads and writes.
struct Models {
    FormulaSheet& Sheet;
    ModifierSheet& Modifiers;
    ConverterCells& Converter;
    TraitTicks& Ticks; // the traits window's boxes
    std::string DecimalSeparator = ".";
};

// What a window does after a control's rule has run.
enum class WindowStep {
    None,
    OpenModifiers,  // Form4
    OpenTraits,     // Form5
    OpenAbout,      // Form2
    OpenHelp,       // Form3
    Close,          // the window of the control
    CloseOnSuccess, // the same, unless the rule failed: the window stays as it was
    OpenLink,       // hands the group's address to whatever opens web addresses
};

// What one click of a button, a check box or a menu item does: the rule,
// then the window's step. A rule that throws stops the action there.
struct ControlAction {
    void (*Rule)(Models& models, int argument) = nullptr; // none: the step alone
    int Argument = 0;
    WindowStep Then = WindowStep::None;
};

// The action of a control or menu item of a window (Form1 ... Form5); none
// for a control that does nothing when clicked or a name that is not there.
// A check box of the traits window flips its own tick, which its rule does.
[[nodiscard]] std::optional<ControlAction> ActionOf(const ControlRef& control);
[[nodiscard]] inline std::optional<ControlAction> ActionOf(std::string_view window, std::string_view control)
{
    return ActionOf(ControlRefOf(window, control));
}

// The converter's cell that an edit box of the main window shows; null for
// any other name.
[[nodiscard]] std::string ConverterCells::*ConverterCellOf(std::string_view control);

// What a window does each time it is opened, before the user sees it, and
// once it has been closed, however that happened; null: nothing.
[[nodiscard]] void (*OpeningRule(std::string_view window))(Models& models);
[[nodiscard]] void (*ClosedRule(std::string_view window))(Models& models);

} // namespace runovnik
