#include "forms/Spoken.h"

#include "forms/MainWindowDesign.h"
#include "forms/ModifierWindowDesign.h"
#include "forms/TraitsWindowDesign.h"
#include "modifiers/ModifierCatalogue.h"
#include "sheet/FormulaCatalogue.h"

#include <array>
#include <cstddef>
#include <vector>

namespace runovnik {

namespace {

// One value of a sentence: a control's text after a spoken name ("náročnost
// 4") or alone (a title). A cell of another window names it.
struct SpokenCell {
    std::string_view Name;
    ControlName Control;
    std::string_view Window = {}; // empty: the window of the control clicked
};

// What leads the values.
enum class Lead {
    None,
    LastLogged, // the line the action logged
    AllCleared, // "Smaž vše"
};

// Empty Cells mean that nothing is said, whatever First holds, because SentenceAfter tests the
// cells before it looks at the lead.
struct Spoken {
    Lead First = Lead::None;
    std::vector<SpokenCell> Cells;
};

// A cell said after its accessible name, the way its caption reads ("Poloměr 2").
SpokenCell WithItsName(std::span<const AccessibleText> texts, ControlName control)
{
    for (const AccessibleText& text : texts)
        if (text.Control == control)
            return {text.Name, control};
    // A control without an accessible text is still read, only with no name before its value.
    return {{}, control};
}

// The cells each converter button writes, as the window shows them.
struct ConverterWrites {
    int Button;
    std::array<int, 6> Edits; // 0 ends the list
};

// The edits stand in the order they are spoken: Button23 reads Edit21, the years, first and
// Edit16, the rounds, last.
constexpr ConverterWrites kConverterWrites[] = {
    {19, {12}}, {20, {11}}, {21, {14}}, {22, {13}}, {23, {21, 20, 19, 18, 17, 16}}, {24, {15}},
};

constexpr SpokenCell kDifficulty{"náročnost", "Label15", "Form1"};
constexpr SpokenCell kSphere{"sféra", "Label17", "Form1"};
// What a formula gives and a modifier changes, said after the difficulty and the sphere.
constexpr SpokenCell kInclination{"náklonnost", "Label13", "Form1"};
constexpr SpokenCell kInvocation{"vyvolání", "Edit1", "Form1"};

Spoken MainSpokenAfter(const ControlRef& ref)
{
    const std::string_view control = ref.Name;
    const int button = ref.Button;
    if (button == 26)
        return {Lead::AllCleared, {{{}, "Label1"}}};
    for (const RowControls& row : kRowControls)
        if (button != 0 && (row.MinusButton == button || row.PlusButton == button))
            return {Lead::None, {WithItsName(kMainAccessibleTexts, {"Edit", row.ValueEdit}), kDifficulty, kSphere}};
    for (const ConverterWrites& converter : kConverterWrites) {
        if (button == 0 || converter.Button != button)
            continue;
        Spoken written;
        for (int edit : converter.Edits)
            if (edit != 0)
                written.Cells.push_back(WithItsName(kMainAccessibleTexts, {"Edit", edit}));
        return written;
    }
    for (const FormulaEntry& entry : FormulaCatalogue)
        if (entry.MenuItem == control)
            return {Lead::None, {{{}, "Label1"}, kDifficulty, kSphere, kInclination, kInvocation}};
    return {};
}

// No window is given, so Said looks these labels up in the window it is passed, which is the
// modifier window at both uses.
constexpr SpokenCell kTotalDifficulty{"celková náročnost", "Label23"};
constexpr SpokenCell kTotalSphere{"celková sféra", "Label24"};

Spoken ModifierSpokenAfter(const ControlRef& ref)
{
    const std::string_view control = ref.Name;
    const SpokenCell own{"náročnost", "Label18"};
    const auto after = [&](const SpokenCell& first) {
        return Spoken{Lead::None, {first, own, kTotalDifficulty, kTotalSphere}};
    };
    const SpokenCell inclinationChange{"změna náklonnosti", "Label19"};
    const SpokenCell invocationChange{"změna vyvolání", "Label20"};
    const int button = ref.Button;
    // What "Přidej" wrote into the main window are the totals.
    if (button == 2)
        return {Lead::LastLogged, {{"náročnost", "Label23"}, {"sféra", "Label24"}}};
    for (const ModifierRowControls& row : kModifierRowControls)
        if (button != 0 && (row.MinusButton == button || row.PlusButton == button))
            return after(WithItsName(kModifierAccessibleTexts, {"Edit", row.ValueEdit}));
    const int box = ref.CheckBox;
    if (box != 0 && static_cast<std::size_t>(box) <= kBarrierBoxes)
        return {Lead::None, {own, kTotalDifficulty, kTotalSphere}};
    for (const ModifierEntry& entry : ModifierCatalogue)
        if (entry.MenuItem == control)
            return {Lead::None,
                    {{{}, "Label1"}, own, inclinationChange, invocationChange, kTotalDifficulty, kTotalSphere}};
    return {};
}

Spoken SpokenAfter(const ControlRef& control)
{
    const std::string_view window = control.Window;
    if (window == kMainWindow.Name)
        return MainSpokenAfter(control);
    if (window == kModifierWindow.Name)
        return ModifierSpokenAfter(control);
    // "Použít", said once the sphere has followed the difficulty.
    if (window == kTraitsWindow.Name && control.Button == 2)
        return {Lead::LastLogged, {kDifficulty, kSphere}};
    return {};
}

// SpokenText holds only views, so the strings read are kept in texts until Sentence has joined
// them. The views are taken in a second loop, once texts is complete; a vector that grew
// afterwards could move its strings and leave the views dangling.
std::string Said(std::string_view window, const std::vector<SpokenCell>& cells, const CellReader& read)
{
    std::vector<std::string> texts;
    texts.reserve(cells.size());
    for (const SpokenCell& cell : cells)
        texts.push_back(read(cell.Window.empty() ? window : cell.Window, cell.Control.View()));
    std::vector<SpokenText> parts;
    parts.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        parts.push_back({cells[i].Name, texts[i]});
    return Sentence(parts);
}

} // namespace

std::string SentenceAfter(const ControlRef& control, const CellReader& read, std::string_view lastLogged)
{
    const Spoken spoken = SpokenAfter(control);
    if (spoken.Cells.empty())
        return {};
    std::string values = Said(control.Window, spoken.Cells, read);
    switch (spoken.First) {
    case Lead::None: return values;
    case Lead::LastLogged: return LoggedThen(lastLogged, values);
    case Lead::AllCleared: return LoggedThen("Vše smazáno", values);
    }
    return values;
}

std::string SentenceOnOpening(std::string_view window, const CellReader& read)
{
    if (window == kModifierWindow.Name)
        return Said(window, {{{}, "Label1"}, kTotalDifficulty, kTotalSphere}, read);
    return {};
}

std::string Sentence(std::span<const SpokenText> parts)
{
    std::string sentence;
    for (const SpokenText& part : parts) {
        if (part.Value.empty())
            continue;
        // The comma goes before a part, not after it, so a skipped value leaves no stray
        // separator: "Poloměr" 2, "náročnost" empty, "sféra" 1 gives "Poloměr 2, sféra 1".
        if (!sentence.empty())
            sentence += ", ";
        if (!part.Name.empty()) {
            sentence += part.Name;
            sentence += ' ';
        }
        sentence += part.Value;
    }
    return sentence;
}

// For example, the line "Filtr: Náročnost(2), " with a line break after it and the values
// "náročnost 7" give "Filtr: Náročnost(2). Náročnost 7".
std::string LoggedThen(std::string_view line, std::string_view values)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    // Blanks have to be trimmed first, as they would hide the comma. One comma at most is taken
    // off.
    if (line.ends_with(','))
        line.remove_suffix(1);
    // A copy, since its first letter may change. Only a to z are raised; a first letter outside
    // ASCII stays as it is.
    std::string then(values);
    // The values' first word is a name in lower case, or a title that is capitalised already.
    if (!then.empty() && then.front() >= 'a' && then.front() <= 'z')
        then.front() = static_cast<char>(then.front() - 'a' + 'A');
    // With either side empty the other stands alone, without the ". " between them.
    if (line.empty())
        return then;
    if (then.empty())
        return std::string(line);
    return std::string(line) + ". " + then;
}

std::string ReadAfterCaption(std::string_view caption, std::string_view text)
{
    return std::string(caption) + ' ' + std::string(text);
}

} // namespace runovnik
