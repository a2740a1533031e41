#include "forms/Session.h"

#include "converter/ErrorBoxText.h"
#include "forms/AboutWindowDesign.h"
#include "forms/AuthorTexts.h"
#include "forms/HelpWindowDesign.h"
#include "forms/MainWindowDesign.h"
#include "forms/ShownChanges.h"
#include "forms/ModifierWindowDesign.h"
#include "forms/Spoken.h"
#include "forms/TraitsWindowDesign.h"
#include "forms/Windows.h"
#include "modifiers/ModifierCatalogue.h"
#include "sheet/FormulaCatalogue.h"

#include <cstddef>

namespace runovnik {

namespace {

// The row of a step button: its index and whether it is the plus one.
template <typename Rows>
std::optional<std::pair<std::size_t, bool>> StepOf(const Rows& rows, int number)
{
    for (std::size_t i = 0; number != 0 && i < rows.size(); ++i) {
        if (rows[i].MinusButton == number)
            return std::pair{i, false};
        if (rows[i].PlusButton == number)
            return std::pair{i, true};
    }
    return std::nullopt;
}

// Serves both windows, whose row tables each have a ValueEdit field; the index it returns is also
// the index into the cells' RowValues.
template <typename Rows>
std::optional<std::size_t> ValueRowOf(const Rows& rows, std::string_view control)
{
    const int number = NumberOf(control, "Edit");
    for (std::size_t i = 0; number != 0 && i < rows.size(); ++i)
        if (rows[i].ValueEdit == number)
            return i;
    return std::nullopt;
}

// Box 1 ... count of "CheckBoxN", or none.
std::optional<std::size_t> BoxOf(int box, std::size_t count)
{
    if (box == 0 || static_cast<std::size_t>(box) > count)
        return std::nullopt;
    return static_cast<std::size_t>(box) - 1;
}

// Finds the live text behind a main window control. The pointer leads into the caller's cells, so
// it has to be used before they change or go away; null means that the control has no live text
// and its design decides.
const std::string* MainCell(const FormulaCells& cells, const ConverterCells& converter, std::string_view control)
{
    if (control == "Label1")
        return &cells.Title;
    if (control == "Label13")
        return &cells.Inclination;
    if (control == "Label15")
        return &cells.Difficulty;
    if (control == "Label17")
        return &cells.Sphere;
    if (control == "Edit1")
        return &cells.Invocation;
    // Edit1 and Edit9 have fields of their own outside RowValues, so they are matched before the
    // row lookup.
    if (control == "Edit9")
        return &cells.Transposition;
    if (const auto row = ValueRowOf(kRowControls, control))
        return &cells.RowValues.at(*row);
    // ConverterCellOf names a member of ConverterCells, not an object; here it is applied to the
    // converter passed in, and in Type to the session's own for writing.
    if (const auto cell = ConverterCellOf(control))
        return &(converter.*cell);
    return nullptr;
}

const std::string* ModifierCell(const ModifierCells& cells, std::string_view control)
{
    if (control == "Label1")
        return &cells.Title;
    if (control == "Label18")
        return &cells.OwnDifficulty;
    if (control == "Label19")
        return &cells.InclinationChange;
    if (control == "Label20")
        return &cells.InvocationChange;
    if (control == "Label23")
        return &cells.TotalDifficulty;
    if (control == "Label24")
        return &cells.TotalSphere;
    if (const auto row = ValueRowOf(kModifierRowControls, control))
        return &cells.RowValues.at(*row);
    return nullptr;
}

// Looks through the submenu's own entry, its items and the commands beside it. A window without a
// menu has none of them.
bool IsMenuItem(std::string_view window, std::string_view control)
{
    const std::optional<MenuDesign> menu = MenuOf(window);
    if (!menu)
        return false;
    if (menu->Submenu.Name == control)
        return true;
    for (const auto* items : {&menu->Items, &menu->Commands})
        for (const MenuItemDesign& item : *items)
            if (item.Name == control)
                return true;
    return false;
}

} // namespace

Session::Session(std::string_view decimalSeparator)
{
    SetDecimalSeparator(decimalSeparator);
}

void Session::SetDecimalSeparator(std::string_view separator)
{
    // An empty separator, as from a locale that gives none, becomes "."; the constructor comes
    // through here too, so the rule holds from the start.
    models_.DecimalSeparator = separator.empty() ? std::string_view(".") : separator;
}

std::string_view Session::ActiveWindow() const
{
    return open_.empty() ? kMainWindow.Name : open_;
}

bool Session::Shown(std::string_view window) const
{
    // The test for an empty open_ keeps an empty window name from matching when no window is open.
    return window == kMainWindow.Name || (!open_.empty() && window == open_);
}

bool Session::Run(const std::function<void()>& rule, Outcome& outcome)
{
    try {
        rule();
        return true;
    } catch (const CalcError& error) {
        ErrorBoxContent box = ErrorBoxOf(error);
        outcome.Errors.push_back(std::move(box.Text));
        outcome.ErrorQuotes.emplace_back(box.QuoteBegin, box.QuoteSize);
        return false;
    }
}

void Session::Open(std::string_view window, Outcome& outcome)
{
    // Set before the opening rule runs, so the window counts as open even if that rule fails, and
    // the outcome then carries both Opened and an error. As open_ is only a view, the name must
    // outlive it; Click passes the design constants.
    open_ = window;
    outcome.Opened = window;
    if (auto* opening = OpeningRule(window))
        Run([this, opening] { opening(models_); }, outcome);
}

void Session::CloseOpenWindow(Outcome& outcome)
{
    // The name is kept because open_ is cleared before the closing rule is looked up and run. A
    // failure of that rule adds an error but does not bring the window back.
    const std::string_view closed = open_;
    open_ = {};
    outcome.Closed = closed;
    if (auto* closedRule = ClosedRule(closed))
        Run([this, closedRule] { closedRule(models_); }, outcome);
}

Outcome Session::Click(std::string_view window, std::string_view control)
{
    Outcome outcome;
    const ControlRef ref = ControlRefOf(window, control);
    if (window != ActiveWindow() || !Enabled(ref))
        return outcome;
    const std::optional<ControlAction> action = ActionOf(ref);
    if (!action)
        return outcome;
    outcome.Handled = true;
    bool succeeded = true;
    if (action->Rule)
        succeeded = Run([this, &action] { action->Rule(models_, action->Argument); }, outcome);

    switch (action->Then) {
    case WindowStep::None: break;
    case WindowStep::OpenModifiers: Open(kModifierWindow.Name, outcome); break;
    case WindowStep::OpenTraits: Open(kTraitsWindow.Name, outcome); break;
    case WindowStep::OpenAbout: Open(kAboutWindow.Name, outcome); break;
    case WindowStep::OpenHelp: Open(kHelpWindow.Name, outcome); break;
    case WindowStep::Close: CloseOpenWindow(outcome); break;
    case WindowStep::CloseOnSuccess:
        if (succeeded)
            CloseOpenWindow(outcome);
        break;
    case WindowStep::OpenLink: outcome.Address = AuthorOfBuild().GroupUrl; break;
    }

    // Read once the action has run to its end, windows closed and opened;
    // after a failure the error box is the result.
    if (outcome.Errors.empty()) {
        const CellReader read = [this](std::string_view w, std::string_view c) { return Text(w, c); };
        outcome.Sentence = SentenceAfter(ref, read, sheet_.LastLogged());
        if (outcome.Sentence.empty() && !outcome.Opened.empty())
            outcome.Sentence = SentenceOnOpening(outcome.Opened, read);
    }
    return outcome;
}

Outcome Session::Type(std::string_view window, std::string_view control, std::string_view text)
{
    Outcome outcome;
    // Typing counts in the main window alone, and not while another window lies over it.
    if (window != ActiveWindow() || window != kMainWindow.Name)
        return outcome;
    if (control == "Memo1") {
        memo_.Edit(text);
        outcome.Handled = true;
    } else if (const auto cell = ConverterCellOf(control)) {
        // Stored as typed, without parsing, so Type reports no error for text that is not a
        // number.
        converter_.*cell = text;
        outcome.Handled = true;
    }
    return outcome;
}

Outcome Session::Close(std::string_view window)
{
    Outcome outcome;
    // The main window cannot be closed through here, since open_ does not hold its name. Neither
    // Enabled nor the action table is asked, so the frame and Escape work whatever the buttons'
    // state.
    if (open_.empty() || window != open_)
        return outcome;
    outcome.Handled = true;
    CloseOpenWindow(outcome);
    return outcome;
}

const std::string* Session::LiveText(std::string_view window, std::string_view control) const
{
    if (window == kMainWindow.Name)
        return MainCell(sheet_.Cells(), converter_, control);
    if (window == kModifierWindow.Name)
        return ModifierCell(modifiers_.cells, control);
    return nullptr;
}

const bool* Session::LiveEnabled(std::string_view window, std::string_view control) const
{
    return LiveEnabled(ControlRefOf(window, control));
}

const bool* Session::LiveEnabled(const ControlRef& ref) const
{
    const std::string_view window = ref.Window;
    const std::string_view control = ref.Name;
    if (window == kMainWindow.Name) {
        const FormulaCells& cells = sheet_.Cells();
        if (const auto step = StepOf(kRowControls, ref.Button))
            return &(step->second ? cells.PlusEnabled : cells.MinusEnabled).at(step->first);
        if (control == "Button25")
            return &cells.ModifyEnabled;
        if (control == kTraitsItem.Name.View())
            return &cells.TraitsEnabled;
    } else if (window == kModifierWindow.Name) {
        const ModifierCells& cells = modifiers_.cells;
        if (const auto step = StepOf(kModifierRowControls, ref.Button))
            return &(step->second ? cells.PlusEnabled : cells.MinusEnabled).at(step->first);
        if (const auto box = BoxOf(ref.CheckBox, kBarrierBoxes))
            return &cells.BoxEnabled.at(*box);
        if (control == "Button2")
            return &cells.AddEnabled;
        for (std::size_t i = 0; i < ModifierCatalogue.size(); ++i)
            if (ModifierCatalogue.at(i).MenuItem == control)
                return &cells.ModifierEnabled.at(i);
    }
    return nullptr;
}

const bool* Session::LiveTicked(std::string_view window, std::string_view control) const
{
    const int number = NumberOf(control, "CheckBox");
    if (window == kModifierWindow.Name)
        if (const auto box = BoxOf(number, kBarrierBoxes))
            return &modifiers_.cells.BoxTicked.at(*box);
    if (window == kTraitsWindow.Name)
        if (const auto box = BoxOf(number, kTraitCount))
            return &ticks_.at(*box);
    return nullptr;
}

std::string Session::Text(std::string_view window, std::string_view control) const
{
    if (window == kMainWindow.Name && control == "Memo1")
        return memo_.Text();
    if (const std::string* cell = LiveText(window, control))
        return *cell;
    if (window == kAboutWindow.Name) {
        if (control == "Label4")
            return AuthorLine(AuthorOfBuild());
        if (control == "Label13")
            return ThanksLine(AuthorOfBuild());
        if (control == "Label12")
            return std::string(WithoutScheme(AuthorOfBuild().GroupUrl));
    } else if (window == kHelpWindow.Name && control == "Memo1") {
        return HelpText(AuthorOfBuild());
    }
    const ControlDesign* design = ControlOf(window, control);
    if (!design)
        return {};
    switch (design->Kind) {
    case ControlKind::Label:
    case ControlKind::Monogram:
    case ControlKind::Link: return std::string(design->Caption);
    case ControlKind::Edit:
    case ControlKind::Memo:
    case ControlKind::Button:
    case ControlKind::CheckBox: break;
    }
    return {};
}

bool Session::Enabled(std::string_view window, std::string_view control) const
{
    return Enabled(ControlRefOf(window, control));
}

bool Session::Enabled(const ControlRef& control) const
{
    if (const bool* flag = LiveEnabled(control))
        return *flag;
    if (const ControlDesign* design = ControlOf(control.Window, control.Name))
        return design->Enabled;
    return IsMenuItem(control.Window, control.Name);
}

bool Session::Ticked(std::string_view window, std::string_view control) const
{
    const bool* tick = LiveTicked(window, control);
    return tick && *tick;
}

std::vector<std::string> Session::LogLines() const
{
    std::vector<std::string> lines;
    const std::string& text = memo_.Text();
    // Without this, an empty box would count as one empty line.
    if (text.empty())
        return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // Text with n breaks gives n + 1 lines: "a\n\nb" gives "a", "" and "b", and "a\n" gives
        // "a" and "". The piece after the last break is added before the loop ends.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

std::string Session::FocusAfterDisabling(std::string_view window, std::string_view control) const
{
    const int number = NumberOf(control, "Button");
    const auto partner = [number](const auto& rows) -> std::string {
        const auto step = StepOf(rows, number);
        if (!step)
            return {};
        const auto& row = rows.at(step->first);
        return "Button" + std::to_string(step->second ? row.MinusButton : row.PlusButton);
    };
    if (window == kMainWindow.Name)
        return partner(kRowControls);
    if (window == kModifierWindow.Name)
        return partner(kModifierRowControls);
    return {};
}

std::vector<std::pair<std::string, std::string>> Session::Snapshot() const
{
    std::vector<std::pair<std::string, std::string>> entries;
    ShownChanges all(*this); // the changes name their controls in it
    for (const ShownChange& change : all.Since())
        entries.emplace_back(KeyOf(change), ValueOf(change));
    return entries;
}

} // namespace runovnik
