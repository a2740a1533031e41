#include "forms/WindowActions.h"

#include "converter/Converter.h"
#include "forms/AboutWindowDesign.h"
#include "forms/HelpWindowDesign.h"
#include "forms/MainWindowDesign.h"
#include "forms/ModifierWindowDesign.h"
#include "forms/TraitsWindowDesign.h"
#include "modifiers/ModifierCatalogue.h"
#include "sheet/FormulaCatalogue.h"

#include <cstddef>

namespace runovnik {

namespace {

struct NamedAction {
    ControlName Control;
    ControlAction Action;
};

// The rules share one signature so that each fits the plain function pointer in ControlAction;
// those that need no argument leave it unnamed. The two time conversions take only the cells, with
// no decimal symbol.
void ConvertBonusToMetres(Models& m, int /*unused*/) { BonusToMetres(m.Converter, m.DecimalSeparator); }
void ConvertMetresToBonus(Models& m, int /*unused*/) { MetresToBonus(m.Converter, m.DecimalSeparator); }
void ConvertBonusToKilograms(Models& m, int /*unused*/) { BonusToKilograms(m.Converter, m.DecimalSeparator); }
void ConvertKilogramsToBonus(Models& m, int /*unused*/) { KilogramsToBonus(m.Converter, m.DecimalSeparator); }
void ConvertBonusToTime(Models& m, int /*unused*/) { BonusToTime(m.Converter); }
void ConvertTimeToBonus(Models& m, int /*unused*/) { TimeToBonus(m.Converter); }

void ClearEverything(Models& m, int /*unused*/)
{
    // Neither can fail, so the order is free.
    m.Sheet.ClearAll();
    m.Converter.Clear();
}

// Takes the ticks as they stand at the click. The sphere is recomputed afterwards, by the rule
// that ClosedRule gives for this window.
void ApplyTickedTraits(Models& m, int /*unused*/) { ApplyTraits(m.Ticks, m.Sheet); }
void FlipTrait(Models& m, int box)
{
    // Boxes are counted from 1 and ticks from 0, so box 16 flips index 15. A box outside the range
    // makes at() throw; box 0 does too, as -1 becomes a huge index.
    bool& tick = m.Ticks.at(static_cast<std::size_t>(box - 1));
    tick = !tick;
}
void AddModifier(Models& m, int /*unused*/) { m.Modifiers.Add(); }
void FlipBarrierBox(Models& m, int box) { m.Modifiers.BarrierRule(box); }

// clang-format off
constexpr NamedAction kMainActions[] = {
    {"Button19", {&ConvertBonusToMetres}},    {"Button20", {&ConvertMetresToBonus}},
    {"Button21", {&ConvertBonusToKilograms}}, {"Button22", {&ConvertKilogramsToBonus}},
    {"Button23", {&ConvertBonusToTime}},      {"Button24", {&ConvertTimeToBonus}},
    {"Button25", {nullptr, 0, WindowStep::OpenModifiers}},
    {"Button26", {&ClearEverything}},
    {"Rysy1",      {nullptr, 0, WindowStep::OpenTraits}},
    {"Oprogramu3", {nullptr, 0, WindowStep::OpenAbout}},
    {"Npovda2",    {nullptr, 0, WindowStep::OpenHelp}},
};

// The three boxes share one rule, and the argument tells it which box was clicked.
constexpr NamedAction kModifierActions[] = {
    {"Button1",   {nullptr, 0, WindowStep::Close}},
    {"Button2",   {&AddModifier}},
    {"CheckBox1", {&FlipBarrierBox, 1}}, {"CheckBox2", {&FlipBarrierBox, 2}}, {"CheckBox3", {&FlipBarrierBox, 3}},
};

// Button1 closes without a rule, so the ticks are simply dropped by the reset at the next opening.
// Button2 keeps the window open if its rule throws.
constexpr NamedAction kTraitsActions[] = {
    {"Button1", {nullptr, 0, WindowStep::Close}},
    {"Button2", {&ApplyTickedTraits, 0, WindowStep::CloseOnSuccess}},
};

constexpr NamedAction kAboutActions[] = {
    {"Button1", {nullptr, 0, WindowStep::Close}},
    {"Label12", {nullptr, 0, WindowStep::OpenLink}},
};

constexpr NamedAction kHelpActions[] = {
    {"Button1", {nullptr, 0, WindowStep::Close}},
};

// Text is a pointer to a member, not to a string of one object, so the table can be constant and
// serve any ConverterCells.
struct ConverterCell { ControlName Control; std::string ConverterCells::*Text; };

constexpr ConverterCell kConverterCells[] = {
    {"Edit11", &ConverterCells::DistanceBonus}, {"Edit12", &ConverterCells::Metres},
    {"Edit13", &ConverterCells::MassBonus},     {"Edit14", &ConverterCells::Kilograms},
    {"Edit15", &ConverterCells::TimeBonus},     {"Edit16", &ConverterCells::Rounds},
    {"Edit17", &ConverterCells::Minutes},       {"Edit18", &ConverterCells::Hours},
    {"Edit19", &ConverterCells::Days},          {"Edit20", &ConverterCells::Months},
    {"Edit21", &ConverterCells::Years},
};
// clang-format on

std::optional<ControlAction> Find(std::span<const NamedAction> actions, std::string_view control)
{
    // The first match wins, so a control should stand only once in its table.
    for (const NamedAction& named : actions)
        if (named.Control == control)
            return named.Action;
    return std::nullopt;
}

std::optional<ControlAction> MainActionOf(const ControlRef& ref)
{
    const std::string_view control = ref.Name;
    const int button = ref.Button;
    for (std::size_t i = 0; button != 0 && i < kParameterRows; ++i) {
        const int row = static_cast<int>(i) + 1;
        if (kRowControls.at(i).PlusButton == button)
            return ControlAction{[](Models& m, int r) { m.Sheet.StepUp(r); }, row};
        if (kRowControls.at(i).MinusButton == button)
            return ControlAction{[](Models& m, int r) { m.Sheet.StepDown(r); }, row};
    }
    for (std::size_t i = 0; i < FormulaCatalogue.size(); ++i)
        if (FormulaCatalogue.at(i).MenuItem == control)
            return ControlAction{[](Models& m, int n) { m.Sheet.SelectFormula(FormulaCatalogue.at(static_cast<std::size_t>(n))); },
                                 static_cast<int>(i)};
    return Find(kMainActions, control);
}

std::optional<ControlAction> ModifierActionOf(const ControlRef& ref)
{
    const std::string_view control = ref.Name;
    const int button = ref.Button;
    for (std::size_t i = 0; button != 0 && i < kModifierRows; ++i) {
        const int row = static_cast<int>(i) + 1;
        if (kModifierRowControls.at(i).PlusButton == button)
            return ControlAction{[](Models& m, int r) { m.Modifiers.StepUp(r); }, row};
        if (kModifierRowControls.at(i).MinusButton == button)
            return ControlAction{[](Models& m, int r) { m.Modifiers.StepDown(r); }, row};
    }
    for (std::size_t i = 0; i < ModifierCatalogue.size(); ++i)
        if (ModifierCatalogue.at(i).MenuItem == control)
            return ControlAction{
                [](Models& m, int n) { m.Modifiers.ChooseModifier(ModifierCatalogue.at(static_cast<std::size_t>(n))); },
                static_cast<int>(i)};
    return Find(kModifierActions, control);
}

std::optional<ControlAction> TraitsActionOf(const ControlRef& ref)
{
    const std::string_view control = ref.Name;
    const int box = ref.CheckBox;
    for (const TraitEntry& trait : TraitCatalogue)
        if (box != 0 && trait.CheckBox == box)
            return ControlAction{&FlipTrait, trait.CheckBox};
    return Find(kTraitsActions, control);
}

} // namespace

std::optional<ControlAction> ActionOf(const ControlRef& control)
{
    const std::string_view window = control.Window;
    if (window == kMainWindow.Name)
        return MainActionOf(control);
    if (window == kAboutWindow.Name)
        return Find(kAboutActions, control.Name);
    if (window == kHelpWindow.Name)
        return Find(kHelpActions, control.Name);
    if (window == kModifierWindow.Name)
        return ModifierActionOf(control);
    if (window == kTraitsWindow.Name)
        return TraitsActionOf(control);
    return std::nullopt;
}

// The result has to be applied to an object: "Edit12" gives the pointer to Metres, read as
// cells.*pointer. Test it for null before that.
std::string ConverterCells::*ConverterCellOf(std::string_view control)
{
    for (const ConverterCell& cell : kConverterCells)
        if (cell.Control == control)
            return cell.Text;
    return nullptr;
}

// Takes a window name and returns a pointer to a function that takes the models. For the traits
// window that function clears all ticks, so those of an earlier opening do not come back.
void (*OpeningRule(std::string_view window))(Models& models)
{
    if (window == kModifierWindow.Name)
        return [](Models& m) { m.Modifiers.OpeningReset(); };
    if (window == kTraitsWindow.Name)
        return [](Models& m) { m.Ticks.fill(false); };
    return nullptr;
}

// The returned rule is not tied to "Použít": after "Storno" it recomputes the sphere as well.
void (*ClosedRule(std::string_view window))(Models& models)
{
    // The sphere follows the difficulty that "Použít" may have raised.
    if (window == kTraitsWindow.Name)
        return [](Models& m) { m.Sheet.RecomputeSphere(); };
    return nullptr;
}

} // namespace runovnik
