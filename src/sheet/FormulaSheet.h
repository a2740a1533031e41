#pragma once

#include "sheet/FormulaEntry.h"
#include "sheet/Log.h"
#include "sheet/SphereRule.h"
#include "sheet/StepFields.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace runovnik {

// The controls of one parameter row, by their numbers on the main window.
struct RowControls {
    int ValueEdit;   // EditN holding the row's value
    int MinusButton; // ButtonN
    int PlusButton;  // ButtonN
};

// clang-format off
inline constexpr std::array<RowControls, kParameterRows> kRowControls{{
    // value  minus  plus
    { 2,      1,     6},  // 1 "Poloměr:"
    { 3,      2,     7},  // 2 "Doba trvání:"
    { 4,      3,     8},  // 3 "Síla:"
    { 5,      4,     9},  // 4 "Detailnost:"
    { 6,      5,    10},  // 5 "Změna velikosti:"
    { 7,     11,    15},  // 6 "Jas:"
    { 8,     12,    16},  // 7 "Rychlost:"
    {10,     14,    18},  // 8 "Útočnost:"
}};
// clang-format on

inline constexpr char kNoFormulaTitle[] = "Vyberte formuli";

// What the main window's formula area shows: the texts of its cells and the
// enabled flags of its buttons.
struct FormulaCells {
    std::string Title = kNoFormulaTitle;
    std::string Inclination;
    std::string Difficulty;
    std::string Sphere;
    std::string Invocation;
    std::array<std::string, kParameterRows> RowValues; // rows 1 ... 8
    std::string Transposition;
    std::array<bool, kParameterRows> MinusEnabled{};
    std::array<bool, kParameterRows> PlusEnabled{};
    bool ModifyEnabled = false; // "Modifikuj"
    bool TraitsEnabled = false; // "Rysy"

    [[nodiscard]] std::string& Value(int row) { return RowValues.at(static_cast<std::size_t>(row - 1)); }
    [[nodiscard]] const std::string& Value(int row) const { return RowValues.at(static_cast<std::size_t>(row - 1)); }
};

// The chosen formula, its stepped parameters, the difficulty and the sphere.
// Every operation reads its numbers from the cells and writes them back in a
// fixed order, so a failed read leaves exactly the writes made before it.
class FormulaSheet {
public:
    explicit FormulaSheet(LogSink& log) : log_(log) {}

    void SelectFormula(const FormulaEntry& entry);
    void StepUp(int row);   // row 1 ... 8
    void StepDown(int row); // row 1 ... 8
    void RecomputeSphere();
    void ClearAll();

    // "Přidej": logs the modifier's line, then its totals become the
    // difficulty and the sphere, as the texts they are.
    void AddModifier(std::string_view line, const std::string& difficulty, const std::string& sphere);
    // "Použít": adds the traits' costs to the difficulty, then logs their
    // line; a difficulty that is not a number throws before either.
    void AddTraits(std::int32_t cost, std::string_view line);

    [[nodiscard]] const FormulaCells& Cells() const { return cells_; }
    [[nodiscard]] const std::array<StepFields, kParameterRows>& Steps() const { return steps_; }
    [[nodiscard]] const SphereRule& SphereByDifficulty() const { return sphere_; }
    [[nodiscard]] const ModifierFlags& AllowedModifiers() const { return allowedModifiers_; }
    // The line the sheet logged last, as it was logged, whatever the user
    // typed into the log since; empty once the log has been cleared.
    [[nodiscard]] const std::string& LastLogged() const { return lastLogged_; }

private:
    // Lets tests put texts into the cells that no user action can.
    friend struct FormulaSheetTesting;

    LogSink& log_;
    FormulaCells cells_;
    std::array<StepFields, kParameterRows> steps_{};
    SphereRule sphere_;
    ModifierFlags allowedModifiers_{};
    std::string lastLogged_;
};

} // namespace runovnik
