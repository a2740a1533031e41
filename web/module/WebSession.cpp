/*
 * Turns what a user does in the windows, given as window and control names, into calls on the
 * sheets that hold the rules, and answers with the whole state to show. Click picks a handler by
 * window and has Run call it, so that a rule's CalcError becomes the view's error text. The
 * handlers change the shared sheets, converter cells and trait ticks, and put no more than a
 * sentence or a window to open or close into the view. Fill must come last, since it copies the
 * state those changes left. SetText answers with no view, so what it stores shows in the next one.
 */
#include "web/module/WebSession.h"

#include "converter/CalcError.h"
#include "converter/Converter.h"
#include "modifiers/ModifierCatalogue.h"
#include "sheet/FormulaCatalogue.h"

#include <charconv>
#include <optional>

namespace runovnik::web {

namespace {

std::string Numbered(std::string_view kind, int number)
{
    return std::string(kind) + std::to_string(number);
}

// The number of a control named kind + number, such as 25 for "Button25".
std::optional<int> NumberOf(std::string_view name, std::string_view kind)
{
    if (!name.starts_with(kind))
        return std::nullopt;
    name.remove_prefix(kind.size());
    // from_chars takes a minus sign, so "CheckBox-1" gives -1 and callers must check the range
    // before using the number as an index. A bare "CheckBox", trailing characters as in
    // "CheckBox3x" and a number too large for int all give nullopt.
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return number;
}

// Ties the number of an edit on Form1 to the converter field behind it. SetText writes and Fill
// reads through the same table, so one entry serves both directions.
struct ConverterCell {
    int Edit;
    std::string ConverterCells::*Text;
};

constexpr ConverterCell kConverterCells[] = {
    {11, &ConverterCells::DistanceBonus}, {12, &ConverterCells::Metres}, {13, &ConverterCells::MassBonus},
    {14, &ConverterCells::Kilograms},     {15, &ConverterCells::TimeBonus}, {16, &ConverterCells::Rounds},
    {17, &ConverterCells::Minutes},       {18, &ConverterCells::Hours},     {19, &ConverterCells::Days},
    {20, &ConverterCells::Months},        {21, &ConverterCells::Years},
};

// Joins the parts with commas and skips those whose value is empty, name included. The parts "5",
// "náročnost" with "12" and "sféra" with an empty value become "5, náročnost 12". If all values
// are empty, so is the sentence.
void Say(SessionView& view, std::initializer_list<std::pair<std::string_view, std::string_view>> parts)
{
    std::string sentence;
    for (const auto& [name, value] : parts) {
        if (value.empty())
            continue;
        if (!sentence.empty())
            sentence += ", ";
        if (!name.empty())
            sentence.append(name).append(" ");
        sentence += value;
    }
    view.Sentence = sentence;
}

} // namespace

// Members are built in the order the header declares them: log_, then sheet_, which is given log_,
// then modifiers_, which is given sheet_. Another order there would pass on a member before it is
// constructed.
WebSession::WebSession() = default;

SessionView WebSession::Click(std::string_view form, std::string_view name)
{
    SessionView view;
    if (form == "Form1")
        Run(view, &WebSession::MainWindow, form, name);
    else if (form == "Form4")
        Run(view, &WebSession::ModifierWindow, form, name);
    else if (form == "Form5")
        Run(view, &WebSession::TraitsWindow, form, name);
    else if ((form == "Form2" || form == "Form3") && name == "Button1")
        view.Closes = form;
    // Filled for an unknown window or control and after an error too, so the caller gets the full
    // state whatever the click did.
    Fill(view);
    return view;
}

// Runs one handler and turns a CalcError into the view's error text. What the handler had already
// put into the view is dropped, so an error neither opens nor closes a window and no sentence is
// spoken with it. Changes made to the sheets before the throw are not rolled back, and Fill then
// shows them. Other exceptions pass through.
void WebSession::Run(SessionView& view,
                     void (WebSession::*action)(std::string_view, std::string_view, SessionView&),
                     std::string_view form, std::string_view name)
{
    try {
        (this->*action)(form, name, view);
    } catch (const CalcError& error) {
        view.Error = CompleteMessage(error.Message());
        view.Opens.clear();
        view.Closes.clear();
        view.Sentence.clear();
    }
}

void WebSession::SetText(std::string_view form, std::string_view name, std::string_view text)
{
    if (form != "Form1")
        return;
    // The text is stored as typed, without a check; names that are not in the table are ignored.
    for (const ConverterCell& cell : kConverterCells)
        if (name == Numbered("Edit", cell.Edit))
            converter_.*cell.Text = text;
}

// Does not go through Run, because Run would clear Closes on an error, and here the window has to
// stay closed even if the sphere cannot be recomputed. The error text then comes together with
// Closes.
SessionView WebSession::Closed(std::string_view form)
{
    SessionView view;
    view.Closes = form;
    if (form == "Form5") {
        try {
            sheet_.RecomputeSphere();
        } catch (const CalcError& error) {
            view.Error = CompleteMessage(error.Message());
        }
    }
    Fill(view);
    return view;
}

SessionView WebSession::View()
{
    SessionView view;
    Fill(view);
    return view;
}

void WebSession::MainWindow(std::string_view, std::string_view name, SessionView& view)
{
    const FormulaCells& cells = sheet_.Cells();
    const auto stepSaid = [&](int row) {
        Say(view, {{"", cells.Value(row)}, {"náročnost", cells.Difficulty}, {"sféra", cells.Sphere}});
    };
    // Each match returns at once, so one click leads to one action. The names are tried in turn:
    // formulas, row buttons, converter buttons, then the single controls.
    for (const FormulaEntry& entry : FormulaCatalogue)
        if (name == entry.MenuItem) {
            sheet_.SelectFormula(entry);
            Say(view, {{"", cells.Title}, {"náročnost", cells.Difficulty}, {"sféra", cells.Sphere}});
            return;
        }
    for (std::size_t i = 0; i < kRowControls.size(); ++i) {
        // The control tables and the enabled flags count from 0, the sheet's rows from 1, so index
        // 0 steps row 1. The flag is checked here as well, so a click forwarded from a disabled
        // button changes nothing.
        const int row = static_cast<int>(i) + 1;
        if (name == Numbered("Button", kRowControls[i].PlusButton) && cells.PlusEnabled[i]) {
            sheet_.StepUp(row);
            stepSaid(row);
            return;
        }
        if (name == Numbered("Button", kRowControls[i].MinusButton) && cells.MinusEnabled[i]) {
            sheet_.StepDown(row);
            stepSaid(row);
            return;
        }
    }
    using Conversion = void (*)(ConverterCells&, std::string_view);
    struct ConverterButton {
        int Button;
        Conversion Action;
        std::string ConverterCells::*Said;
    };
    // Each button has its conversion and the cell to read out afterwards; button 19 converts to
    // metres and says Metres. The two time conversions take no decimal separator, so lambdas
    // without captures drop it to fit the common function pointer type.
    static constexpr ConverterButton kConverterButtons[] = {
        {19, &BonusToMetres, &ConverterCells::Metres},
        {20, &MetresToBonus, &ConverterCells::DistanceBonus},
        {21, &BonusToKilograms, &ConverterCells::Kilograms},
        {22, &KilogramsToBonus, &ConverterCells::MassBonus},
        {23, [](ConverterCells& c, std::string_view) { BonusToTime(c); }, &ConverterCells::Years},
        {24, [](ConverterCells& c, std::string_view) { TimeToBonus(c); }, &ConverterCells::TimeBonus},
    };
    for (const ConverterButton& button : kConverterButtons)
        if (name == Numbered("Button", button.Button)) {
            button.Action(converter_, separator_);
            Say(view, {{"", converter_.*button.Said}});
            return;
        }
    if (name == "Button25" && cells.ModifyEnabled) {
        // The reset comes before Opens is set, so the view that opens Form4 already carries the
        // reset cells.
        modifiers_.OpeningReset();
        view.Opens = "Form4";
    } else if (name == "Button26") {
        sheet_.ClearAll();
        converter_.Clear();
    } else if (name == "Rysy1" && cells.TraitsEnabled) {
        // Ticks from an earlier visit are still held here, so they are emptied for Form5 to open
        // with none set.
        traitTicks_ = {};
        view.Opens = "Form5";
    } else if (name == "Oprogramu3") {
        view.Opens = "Form2";
    } else if (name == "Npovda2") {
        view.Opens = "Form3";
    }
}

void WebSession::ModifierWindow(std::string_view form, std::string_view name, SessionView& view)
{
    ModifierCells& cells = modifiers_.cells;
    // The cells are held by reference and read when this is called, so it must come after the
    // change to speak of the new totals.
    const auto totalsSaid = [&](std::string_view first) {
        Say(view, {{"", first}, {"náročnost", cells.TotalDifficulty}, {"sféra", cells.TotalSphere}});
    };
    for (std::size_t i = 0; i < ModifierCatalogue.size(); ++i)
        if (name == ModifierCatalogue[i].MenuItem && cells.ModifierEnabled[i]) {
            modifiers_.ChooseModifier(ModifierCatalogue[i]);
            totalsSaid(cells.Title);
            return;
        }
    for (std::size_t i = 0; i < kModifierRowControls.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (name == Numbered("Button", kModifierRowControls[i].PlusButton) && cells.PlusEnabled[i]) {
            modifiers_.StepUp(row);
            totalsSaid(cells.Value(row));
            return;
        }
        if (name == Numbered("Button", kModifierRowControls[i].MinusButton) && cells.MinusEnabled[i]) {
            modifiers_.StepDown(row);
            totalsSaid(cells.Value(row));
            return;
        }
    }
    // Box numbers run from 1 to kBarrierBoxes, and the flags are indexed one lower. The range test
    // has to come before the lookup, as the number comes straight from the control's name.
    if (const auto box = NumberOf(name, "CheckBox"); box && *box >= 1 && *box <= int{kBarrierBoxes}) {
        if (cells.BoxEnabled[static_cast<std::size_t>(*box - 1)]) {
            modifiers_.BarrierRule(*box);
            // The empty first part is skipped, so only the totals are spoken.
            totalsSaid({});
        }
    } else if (name == "Button2" && cells.AddEnabled) {
        // Closes is left unset, so the window stays open after adding.
        modifiers_.Add();
    } else if (name == "Button1") {
        view.Closes = form;
    }
}

// A tick changes only traitTicks_; the sheet learns of the ticks when Button2 applies them.
// Button1 closes without applying. Both buttons recompute the sphere, as Closed does for this
// window, so each way out of it ends with that step.
void WebSession::TraitsWindow(std::string_view form, std::string_view name, SessionView& view)
{
    if (const auto box = NumberOf(name, "CheckBox"); box && *box >= 1 && *box <= int{kTraitCount}) {
        bool& tick = traitTicks_[static_cast<std::size_t>(*box - 1)];
        tick = !tick;
    } else if (name == "Button2") {
        // The traits go into the sheet before the sphere is recomputed, so that the sphere and the
        // sentence follow from the sheet with the traits applied.
        ApplyTraits(traitTicks_, sheet_);
        view.Closes = form;
        sheet_.RecomputeSphere();
        const FormulaCells& cells = sheet_.Cells();
        Say(view, {{"náročnost", cells.Difficulty}, {"sféra", cells.Sphere}});
    } else if (name == "Button1") {
        view.Closes = form;
        sheet_.RecomputeSphere();
    }
}

// Copies the cells of Form1 and Form4 and the ticks of Form5 whether or not those windows are
// open. The view is expected to have empty lists, since entries are appended.
void WebSession::Fill(SessionView& view)
{
    const FormulaCells& main = sheet_.Cells();
    auto text = [&view](const char* form, std::string name, const std::string& value) {
        view.Texts.push_back({form, std::move(name), value});
    };
    auto enabled = [&view](const char* form, std::string name, bool on) {
        view.Enabled.push_back({form, std::move(name), on});
    };
    text("Form1", "Label1", main.Title);
    text("Form1", "Label15", main.Difficulty);
    text("Form1", "Label17", main.Sphere);
    text("Form1", "Label13", main.Inclination);
    text("Form1", "Edit1", main.Invocation);
    for (std::size_t i = 0; i < kRowControls.size(); ++i) {
        text("Form1", Numbered("Edit", kRowControls[i].ValueEdit), main.RowValues[i]);
        enabled("Form1", Numbered("Button", kRowControls[i].MinusButton), main.MinusEnabled[i]);
        enabled("Form1", Numbered("Button", kRowControls[i].PlusButton), main.PlusEnabled[i]);
    }
    text("Form1", "Edit9", main.Transposition);
    for (const ConverterCell& cell : kConverterCells)
        text("Form1", Numbered("Edit", cell.Edit), converter_.*cell.Text);
    enabled("Form1", "Button25", main.ModifyEnabled);
    enabled("Form1", "Rysy1", main.TraitsEnabled);

    const ModifierCells& mod = modifiers_.cells;
    text("Form4", "Label1", mod.Title);
    text("Form4", "Label18", mod.OwnDifficulty);
    text("Form4", "Label19", mod.InclinationChange);
    text("Form4", "Label20", mod.InvocationChange);
    text("Form4", "Label23", mod.TotalDifficulty);
    text("Form4", "Label24", mod.TotalSphere);
    for (std::size_t i = 0; i < kModifierRowControls.size(); ++i) {
        text("Form4", Numbered("Edit", kModifierRowControls[i].ValueEdit), mod.RowValues[i]);
        enabled("Form4", Numbered("Button", kModifierRowControls[i].MinusButton), mod.MinusEnabled[i]);
        enabled("Form4", Numbered("Button", kModifierRowControls[i].PlusButton), mod.PlusEnabled[i]);
    }
    for (std::size_t i = 0; i < kBarrierBoxes; ++i) {
        enabled("Form4", Numbered("CheckBox", static_cast<int>(i) + 1), mod.BoxEnabled[i]);
        view.Ticked.push_back({"Form4", Numbered("CheckBox", static_cast<int>(i) + 1), mod.BoxTicked[i]});
    }
    enabled("Form4", "Button2", mod.AddEnabled);
    for (std::size_t i = 0; i < ModifierCatalogue.size(); ++i)
        enabled("Form4", std::string(ModifierCatalogue[i].MenuItem), mod.ModifierEnabled[i]);
    for (std::size_t i = 0; i < kTraitCount; ++i)
        view.Ticked.push_back({"Form5", Numbered("CheckBox", static_cast<int>(i) + 1), traitTicks_[i]});
    // Take empties the pending log, so each change is handed over in one view only. A caller that
    // drops a view loses its log lines, while the rest of the state comes again with the next.
    view.Log = log_.Take();
}

} // namespace runovnik::web
