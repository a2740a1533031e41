#pragma once

#include "converter/ConverterCells.h"
#include "sheet/FormulaEntry.h"
#include "sheet/Log.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace runovnik {

inline constexpr std::size_t kStepButtons = 18;
inline constexpr std::size_t kSheetEdits = 10;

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

inline constexpr int kTranspositionEdit = 9;
inline constexpr char kNoFormulaTitle[] = "Vyberte formuli";

// What the main window's formula area shows: texts of its cells and the
// enabled flags of its buttons, named after the controls that show them.
struct FormulaCells {
    std::string Label1 = kNoFormulaTitle;
    std::string Label13; // inclination
    std::string Label15; // difficulty
    std::string Label17; // sphere
    std::array<std::string, kSheetEdits> Edits; // Edit1 ... Edit10
    std::array<bool, kStepButtons> StepButtonEnabled{}; // Button1 ... Button18
    bool Button25Enabled = false; // "Modifikuj"
    bool Rysy1Enabled = false;

    [[nodiscard]] std::string& Edit(int n) { return Edits.at(static_cast<std::size_t>(n - 1)); }
    [[nodiscard]] const std::string& Edit(int n) const { return Edits.at(static_cast<std::size_t>(n - 1)); }
    [[nodiscard]] bool& ButtonEnabled(int n) { return StepButtonEnabled.at(static_cast<std::size_t>(n - 1)); }
    [[nodiscard]] bool ButtonEnabled(int n) const { return StepButtonEnabled.at(static_cast<std::size_t>(n - 1)); }
};

struct StepFields {
    std::int32_t StepCost = 0;
    std::int32_t StepSize = 0;
    std::int32_t StepCount = 0;
};

// How the sheet shows another window modally: the window layer calls
// `whenClosed` once the window has closed, however it was closed.
class ModalHost {
public:
    virtual ~ModalHost() = default;
    virtual void ShowModifiers(const ModifierFlags& enabledItems, std::function<void()> whenClosed) = 0;
    virtual void ShowTraits(std::function<void()> whenClosed) = 0;
};

// The chosen formula, its stepped parameters, the difficulty and the sphere.
// Every operation reads its numbers from the cells and writes them back in a
// fixed order, so a failed read leaves exactly the writes made before it.
class FormulaSheet {
public:
    FormulaSheet(LogSink& log, ConverterCells& converter) : log_(log), converter_(converter) {}

    void SelectFormula(const FormulaEntry& entry);
    void StepUp(int row);   // row 1 ... 8
    void StepDown(int row); // row 1 ... 8
    void RecomputeSphere();
    void ClearAll();
    void OpenModifiers(ModalHost& host) const;
    void OpenTraits(ModalHost& host);

    // What the modifier and traits windows use of the sheet.
    void AppendLog(std::string_view line) { log_.AppendLine(line); }

    FormulaCells cells;
    std::array<StepFields, kParameterRows> Rows{};
    std::int32_t SphereThreshold = 0;
    std::int32_t SphereDivisor = 0;
    std::int32_t SphereBase = 0;
    ModifierFlags AllowedModifiers{};

private:
    LogSink& log_;
    ConverterCells& converter_;
};

} // namespace runovnik
