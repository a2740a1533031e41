/*
 * Builds the modifier window's control list and tab order at compile time from a few tables.
 * Controls() joins each row's positions in kRows with the control numbers and caption that
 * kModifierRowControls holds at the same index, and TabOrder() takes its names from that second
 * table too, so a changed number reaches both results. Both functions are consteval and write
 * through at(), which turns an overrun of the fixed array sizes into a build error. The sizes must
 * not exceed what is written either, as spare places would stay default-initialised.
 */
#pragma once

#include "forms/Design.h"
#include "modifiers/ModifierSheet.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace runovnik {

// The modifier window: choose a modifier, step its rows, add it to the formula.
inline constexpr WindowDesign kModifierWindow = {"Form4", "Modifikátory", {287, 174},
                                                 DesignedClientSize(498, 237, true)};

namespace modifier_design {

// clang-format off
inline constexpr ControlDesign kHeader[] = {
    //     name       caption                   left top  w    h   px  bold
    Label("Label1",  "Vyberte Modifikátor:",     {  8,   0, 213, 29}, 23),
    Label("Label15", "+ Náročnosti:",            {248,   0, 100, 20}, 16),
    Label("Label18", "",                         {360,   0,   4, 20}, 16),
    Label("Label17", "- Náklonnosti:",           {248,  16, 102, 20}, 16),
    Label("Label19", "",                         {356,  16,   4, 20}, 16),
    Label("Label8",  "+ Vyvolání:",              {248,  32,  81, 20}, 16),
    Label("Label20", "",                         {356,  32,   4, 20}, 16),
    Label("Label21", "Celk. Nár:",               {384,   0,  73, 20}, 16),
    Label("Label23", "",                         {468,   0,   4, 20}, 16),
    Label("Label22", "Celk. Sféra:",             {384,  16,  86, 20}, 16),
    Label("Label24", "",                         {468,  16,   4, 20}, 16),
    Label("Label12", "Bariéra:",                 {184,  40,  45, 13}, 11, true),
};

// One parameter row: caption label, value cell, minus, plus and the barrier
// box, all on the row's top line. Names and captions follow the sheet's rows.
struct RowDesign {
    int Top, CaptionLeft, CaptionWidth, ValueLeft, MinusLeft, PlusLeft;
    // Zero doubles as the "no box" mark, so a box cannot be placed at the window's left edge. The
    // number of rows with another value has to equal kBarrierBoxes, which sizes the control array.
    int BoxLeft; // 0: no box
};

// The order has to match kModifierRowControls, since the two are paired by index: swapping rows in
// one alone would put a caption and its buttons in another row's place. Both columns step by 16,
// the right one starting 8 lower: 48, 64, 80 against 56, 72, 88.
inline constexpr RowDesign kRows[] = {
    // top  caption  width  value  minus  plus  box
    {  48,    8,     41,     80,   112,   128,    0},  //  1 "Poloměr:"
    {  64,    8,     65,     80,   112,   128,    0},  //  2 "Práh citlivosti:"
    {  80,    8,     21,     80,   112,   128,    0},  //  3 "Síla:"
    {  96,    8,     35,     80,   112,   128,    0},  //  4 "Kvalita:"
    { 112,    8,     31,     80,   112,   128,    0},  //  5 "Počet:"
    { 128,    8,     45,     80,   112,   128,    0},  //  6 "Odolnost:"
    {  56,  208,     73,    296,   328,   344,  368},  //  7 "+ Neviditelnost:"
    {  72,  208,     76,    296,   328,   344,  369},  //  8 "+ Neslyšitelnost:"
    {  88,  208,     79,    296,   328,   344,  369},  //  9 "+ Nevycítitelnost"
    { 104,  184,     64,    272,   304,   320,    0},  // 10 "Neviditelnost:"
    { 120,  184,     44,    272,   304,   320,    0},  // 11 "Rychlost:"
    { 136,  184,     46,    272,   304,   320,    0},  // 12 "Útočnost:"
};
// clang-format on

inline constexpr char kBoxCaption[] = "Použij za +3 k Nár.";
// A constant of its own because both functions use it: last but one in the control list, yet first
// in the tab order.
inline constexpr ControlDesign kStorno = Button("Button1", "Storno", {312, 160, 75, 25}, true);
// The false here does not decide the button's state in a session: Session::Enabled answers for
// "Button2" from the cells' AddEnabled.
inline constexpr ControlDesign kPridej = Button("Button2", "Přidej", {392, 160, 75, 25}, false);

// Four controls a row (caption, cell, minus, plus), then the boxes and the two buttons: with the
// 12 rows and 3 boxes of kRows, 12 + 48 + 3 + 2 = 65.
inline constexpr std::size_t kControlCount = std::size(kHeader) + 4 * kModifierRows + kBarrierBoxes + 2;

// The header, then each row's controls in turn, then the two buttons.
consteval std::array<ControlDesign, kControlCount> Controls()
{
    std::array<ControlDesign, kControlCount> controls{};
    std::size_t n = 0;
    for (const ControlDesign& label : kHeader)
        controls.at(n++) = label;
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const RowDesign& row = kRows[i];
        const ModifierRowControls& names = kModifierRowControls.at(i);
        // A name is a kind prefix and a number, so {"Edit", 7} is the "Edit7" that the accessible
        // texts use.
        controls.at(n++) = Label({"Label", names.CaptionLabel}, names.Caption,
                                 {row.CaptionLeft, row.Top, row.CaptionWidth, 13});
        controls.at(n++) = Edit({"Edit", names.ValueEdit}, {row.ValueLeft, row.Top, 25, 21}, false);
        // Both step buttons are designed disabled; in a session their state comes from the cells'
        // MinusEnabled and PlusEnabled at this row's index.
        controls.at(n++) = Button({"Button", names.MinusButton}, "-", {row.MinusLeft, row.Top, 17, 17}, false);
        controls.at(n++) = Button({"Button", names.PlusButton}, "+", {row.PlusLeft, row.Top, 17, 17}, false);
        if (row.BoxLeft != 0) {
            // Turns the zero-based index into a box number counted from 1. With row 7 as the first
            // barrier row, i = 6 gives 6 + 1 - 7 + 1 = 1, and rows 8 and 9 give 2 and 3.
            const int box = static_cast<int>(i) + 1 - kFirstBarrierRow + 1;
            controls.at(n++) = CheckBox({"CheckBox", box}, kBoxCaption, {row.BoxLeft, row.Top, 121, 17}, false);
        }
    }
    controls.at(n++) = kStorno;
    controls.at(n++) = kPridej;
    return controls;
}

// "Storno", "Přidej", the first six rows' cells, the step buttons by their
// numbers, the boxes, then the other rows' cells.
inline constexpr std::size_t kTabStops = 2 + 3 * kModifierRows + kBarrierBoxes;

// Fills 2 + 6 + 24 + 3 + 6 = 41 places for 12 rows and 3 boxes, the value of kTabStops. Labels get
// no stop.
consteval std::array<ControlName, kTabStops> TabOrder()
{
    std::array<ControlName, kTabStops> order{};
    std::size_t n = 0;
    order.at(n++) = kStorno.Name;
    order.at(n++) = kPridej.Name;
    // These are the left column's cells; the loop at the end starts at the same 6, and the two
    // bounds have to move together.
    for (std::size_t i = 0; i < 6; ++i)
        order.at(n++) = {"Edit", kModifierRowControls.at(i).ValueEdit};
    std::array<int, 2 * kModifierRows> steps{};
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        steps.at(2 * i) = kModifierRowControls.at(i).MinusButton;
        steps.at(2 * i + 1) = kModifierRowControls.at(i).PlusButton;
    }
    // Collected row by row, the numbers are not in order: by the accessible texts below, rows 1 to
    // 3 give 3, 4, 5, 17, 6, 18. Sorting makes the focus run 3, 4, 5, 6 and on, so that apart from
    // row 1 the minus buttons come before the plus ones.
    std::sort(steps.begin(), steps.end());
    for (int step : steps)
        order.at(n++) = {"Button", step};
    for (std::size_t box = 1; box <= kBarrierBoxes; ++box)
        order.at(n++) = {"CheckBox", static_cast<int>(box)};
    for (std::size_t i = 6; i < kModifierRows; ++i)
        order.at(n++) = {"Edit", kModifierRowControls.at(i).ValueEdit};
    return order;
}

} // namespace modifier_design

// The type is a std::array whose length is kControlCount, so adding a row changes the type as well
// as the contents.
inline constexpr auto kModifierControls = modifier_design::Controls();
inline constexpr auto kModifierTabOrder = modifier_design::TabOrder();

// The menu bar: one submenu of the modifier catalogue's items (each entry's
// MenuItem and Name, in the catalogue's order).
inline constexpr std::string_view kModifierMenuBar = "MainMenu1";
// The submenu's own entry. The state of the modifiers in it comes from the cells' ModifierEnabled,
// by their index in the catalogue.
inline constexpr MenuItemDesign kModifierMenu = {"Modifiktor1", "Modifikátor"};

// clang-format off
inline constexpr AccessibleText kModifierAccessibleTexts[] = {
    {"Label1",   "", "Název modifikátoru"},
    {"Label18",  "", "Náročnost modifikátoru"},
    {"Label19",  "", "Změna náklonnosti"},
    {"Label20",  "", "Změna vyvolání"},
    {"Label23",  "", "Celková náročnost"},
    {"Label24",  "", "Celková sféra"},
    {"Edit1",    "Poloměr", ""},            {"Button3",  "Snížit poloměr", ""},
    {"Button4",  "Zvýšit poloměr", ""},
    {"Edit2",    "Práh citlivosti", ""},    {"Button5",  "Snížit práh citlivosti", ""},
    {"Button17", "Zvýšit práh citlivosti", ""},
    {"Edit3",    "Síla", ""},               {"Button6",  "Snížit sílu", ""},
    {"Button18", "Zvýšit sílu", ""},
    {"Edit4",    "Kvalita", ""},            {"Button7",  "Snížit kvalitu", ""},
    {"Button19", "Zvýšit kvalitu", ""},
    {"Edit5",    "Počet", ""},              {"Button8",  "Snížit počet", ""},
    {"Button20", "Zvýšit počet", ""},
    {"Edit6",    "Odolnost", ""},           {"Button9",  "Snížit odolnost", ""},
    {"Button21", "Zvýšit odolnost", ""},
    {"Edit7",    "Bariéra, neviditelnost", ""},   {"Button11", "Snížit neviditelnost bariéry", ""},
    {"Button23", "Zvýšit neviditelnost bariéry", ""},
    {"CheckBox1", "Použij za +3 k Nár., neviditelnost bariéry", ""},
    {"Edit8",    "Bariéra, neslyšitelnost", ""},  {"Button12", "Snížit neslyšitelnost bariéry", ""},
    {"Button24", "Zvýšit neslyšitelnost bariéry", ""},
    {"CheckBox2", "Použij za +3 k Nár., neslyšitelnost bariéry", ""},
    {"Edit9",    "Bariéra, nevycítitelnost", ""}, {"Button13", "Snížit nevycítitelnost bariéry", ""},
    {"Button25", "Zvýšit nevycítitelnost bariéry", ""},
    {"CheckBox3", "Použij za +3 k Nár., nevycítitelnost bariéry", ""},
    {"Edit10",   "Neviditelnost", ""},      {"Button14", "Snížit neviditelnost", ""},
    {"Button26", "Zvýšit neviditelnost", ""},
    {"Edit11",   "Rychlost", ""},           {"Button15", "Snížit rychlost", ""},
    {"Button27", "Zvýšit rychlost", ""},
    {"Edit12",   "Útočnost", ""},           {"Button16", "Snížit útočnost", ""},
    {"Button28", "Zvýšit útočnost", ""},
    {"Button1",  "Storno, zavřít okno", ""},
    {"Button2",  "Přidej modifikátor k formuli", ""},
};
// clang-format on

} // namespace runovnik
