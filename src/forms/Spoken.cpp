#include "forms/Spoken.h"

#include "forms/MainWindowDesign.h"
#include "forms/ModifierWindowDesign.h"
#include "modifiers/ModifierCatalogue.h"
#include "sheet/FormulaCatalogue.h"

#include <array>
#include <cstddef>

namespace runovnik {

namespace {

// A cell said after its accessible name, the way its caption reads ("Poloměr 2").
SpokenCell WithItsName(std::span<const AccessibleText> texts, ControlName control)
{
    for (const AccessibleText& text : texts)
        if (text.Control == control)
            return {text.Name, control};
    return {{}, control};
}

// The cells each converter button writes, as the window shows them.
struct ConverterWrites {
    int Button;
    std::array<int, 6> Edits; // 0 ends the list
};

constexpr ConverterWrites kConverterWrites[] = {
    {19, {12}}, {20, {11}}, {21, {14}}, {22, {13}}, {23, {21, 20, 19, 18, 17, 16}}, {24, {15}},
};

std::vector<SpokenCell> MainSpokenAfter(std::string_view control)
{
    const SpokenCell difficulty{"náročnost", "Label15"};
    const SpokenCell sphere{"sféra", "Label17"};
    const int button = NumberOf(control, "Button");
    for (const RowControls& row : kRowControls)
        if (button != 0 && (row.MinusButton == button || row.PlusButton == button))
            return {WithItsName(kMainAccessibleTexts, {"Edit", row.ValueEdit}), difficulty, sphere};
    for (const ConverterWrites& converter : kConverterWrites) {
        if (button == 0 || converter.Button != button)
            continue;
        std::vector<SpokenCell> written;
        for (int edit : converter.Edits)
            if (edit != 0)
                written.push_back(WithItsName(kMainAccessibleTexts, {"Edit", edit}));
        return written;
    }
    for (const FormulaEntry& entry : FormulaCatalogue)
        if (entry.MenuItem == control)
            return {{{}, "Label1"}, difficulty, sphere};
    return {};
}

std::vector<SpokenCell> ModifierSpokenAfter(std::string_view control)
{
    const SpokenCell own{"náročnost", "Label18"};
    const SpokenCell total{"celková náročnost", "Label23"};
    const SpokenCell sphere{"celková sféra", "Label24"};
    const auto after = [&](const SpokenCell& first) { return std::vector<SpokenCell>{first, own, total, sphere}; };
    const int button = NumberOf(control, "Button");
    for (const ModifierRowControls& row : kModifierRowControls)
        if (button != 0 && (row.MinusButton == button || row.PlusButton == button))
            return after(WithItsName(kModifierAccessibleTexts, {"Edit", row.ValueEdit}));
    const int box = NumberOf(control, "CheckBox");
    if (box != 0 && static_cast<std::size_t>(box) <= kBarrierBoxes)
        return {own, total, sphere};
    for (const ModifierEntry& entry : ModifierCatalogue)
        if (entry.MenuItem == control)
            return after({{}, "Label1"});
    return {};
}

} // namespace

std::vector<SpokenCell> SpokenAfter(std::string_view window, std::string_view control)
{
    if (window == kMainWindow.Name)
        return MainSpokenAfter(control);
    if (window == kModifierWindow.Name)
        return ModifierSpokenAfter(control);
    return {};
}

std::string Sentence(std::span<const SpokenText> parts)
{
    std::string sentence;
    for (const SpokenText& part : parts) {
        if (part.Value.empty())
            continue;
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

} // namespace runovnik
