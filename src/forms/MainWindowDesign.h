/*
 * Describes the main window as compile-time tables: its frame, controls, ruled lines, menu
 * commands, tab order and accessible texts. The tables are joined by control name alone: "Button6"
 * is placed in kMainControls, ordered in kMainTabOrder and worded in kMainAccessibleTexts, and
 * Session.cpp looks several names up as literals, so a rename has to reach each of them. Captions
 * and enabled flags here are what Session falls back on. For Label1, Label13, Label15, Label17 and
 * Button25 it reads the formula sheet's cells instead, so the captions and the flag given here do
 * not decide what it reports for those.
 */
#pragma once

#include "forms/Design.h"

#include <array>
#include <string_view>

namespace runovnik {

// The main window: the formula sheet on the left, the converter on the
// right, the log and its buttons below.
inline constexpr WindowDesign kMainWindow = {"Form1", "Runovník", {105, 181}, DesignedClientSize(678, 289, true)};

// The application's title, which names the program on the task bar and
// titles its error boxes.
inline constexpr std::string_view kProgramTitle = "Runovník";

// clang-format off
inline constexpr ControlDesign kMainControls[] = {
    //     name       caption                 left top  w    h   px  bold   fixed
    Label("Label1",  "Vyberte formuli",        {  8,   8, 225, 26}, 23, false, true),
    Label("Label14", "Náročnost",              {232,   0,  77, 20}, 16),
    Label("Label15", "",                       {324,   0,   4, 20}, 16),
    Label("Label16", "Sféra",                  {232,  24,  40, 20}, 16),
    Label("Label17", "",                       {324,  24,   4, 20}, 16),
    Label("Label8",  "Náklonnost",             {232,  48,  83, 20}, 16),
    Label("Label13", "",                       {320,  48,   4, 20}, 16),
    Label("Label6",  "Vyvolání:",              {  8,  48,  44, 13}),
    Label("Label2",  "Poloměr:",               {  8,  64,  41, 13}),
    Label("Label3",  "Doba trvání:",           {  8,  80,  59, 13}),
    Label("Label4",  "Síla:",                  {  8,  96,  21, 13}),
    Label("Label5",  "Detailnost:",            {  8, 112,  50, 13}),
    Label("Label7",  "Změna velikosti:",       {  8, 128,  77, 13}),
    Label("Label9",  "Jas:",                   {192,  72,  19, 13}),
    Label("Label10", "Rychlost:",              {192,  88,  44, 13}),
    Label("Label11", "Transpozice:",           {192, 104,  61, 13}),
    Label("Label12", "Útočnost:",              {192, 120,  46, 13}),
    Label("Label18", "Převodník:",             {368,   8, 114, 29}, 23),
    Label("Label23", "bonus",                  {448,  40,  45, 20}, 16),
    Label("Label24", "hodnota",                {520,  40,  59, 20}, 16),
    Label("Label19", "Vzdálenost:",            {368,  64,  88, 20}, 16),
    Label("Label22", "m",                      {584,  64,  14, 20}, 16),
    Label("Label20", "Hmotnost:",              {368,  88,  78, 20}, 16),
    Label("Label21", "kg",                     {584,  88,  17, 20}, 16),
    Label("Label25", "Čas:",                   {368, 120,  35, 20}, 16),
    Label("Label26", "Roky",                   {464, 112,  37, 20}, 16),
    Label("Label27", "Měs:",                   {536, 112,  37, 20}, 16),
    Label("Label28", "Dny:",                   {600, 112,  35, 20}, 16),
    Label("Label29", "Hod:",                   {464, 136,  36, 20}, 16),
    Label("Label30", "Min:",                   {536, 136,  32, 20}, 16),
    Label("Label31", "Kola:",                  {600, 136,  38, 20}, 16),
    Label("Label32", "Rysy a Modifikátory:",   {  8, 144, 164, 24}, 19),

    // The sheet's cells show its values; the user types into the converter's.
    Edit("Edit1",  { 88,  48, 25, 21}, false), Edit("Edit2",  { 88,  64, 25, 21}, false),
    Edit("Edit3",  { 88,  80, 25, 21}, false), Edit("Edit4",  { 88,  96, 25, 21}, false),
    Edit("Edit5",  { 88, 112, 25, 21}, false), Edit("Edit6",  { 88, 128, 25, 21}, false),
    Edit("Edit7",  {256,  72, 25, 21}, false), Edit("Edit8",  {256,  88, 25, 21}, false),
    Edit("Edit9",  {256, 104, 25, 21}, false), Edit("Edit10", {256, 120, 25, 21}, false),
    Edit("Edit11", {456,  64, 33, 21}, true),  Edit("Edit12", {520,  64, 57, 21}, true),
    Edit("Edit13", {456,  88, 33, 21}, true),  Edit("Edit14", {520,  88, 57, 21}, true),
    Edit("Edit15", {408, 120, 25, 21}, true),  Edit("Edit16", {640, 136, 25, 21}, true),
    Edit("Edit17", {576, 136, 25, 21}, true),  Edit("Edit18", {504, 136, 33, 21}, true),
    Edit("Edit19", {641, 112, 24, 21}, true),  Edit("Edit20", {577, 109, 24, 21}, true),
    Edit("Edit21", {505, 109, 32, 21}, true),

    // The step buttons: minus of the rows in the first column, plus in the second.
    Button("Button1",  "-", {120,  64, 17, 17}, false), Button("Button6",  "+", {136,  64, 17, 17}, false),
    Button("Button2",  "-", {120,  80, 17, 17}, false), Button("Button7",  "+", {136,  80, 17, 17}, false),
    Button("Button3",  "-", {120,  96, 17, 17}, false), Button("Button8",  "+", {136,  96, 17, 17}, false),
    Button("Button4",  "-", {120, 112, 17, 17}, false), Button("Button9",  "+", {136, 112, 17, 17}, false),
    Button("Button5",  "-", {120, 128, 17, 17}, false), Button("Button10", "+", {136, 128, 17, 17}, false),
    Button("Button11", "-", {288,  72, 17, 17}, false), Button("Button15", "+", {304,  72, 17, 17}, false),
    Button("Button12", "-", {288,  88, 17, 17}, false), Button("Button16", "+", {304,  88, 17, 17}, false),
    Button("Button13", "-", {288, 104, 17, 17}, false), Button("Button17", "+", {304, 104, 17, 17}, false),
    Button("Button14", "-", {288, 120, 17, 17}, false), Button("Button18", "+", {304, 120, 17, 17}, false),

    // The converter's buttons, usable in every state.
    Button("Button19", ">", {488,  64, 17, 17}, true), Button("Button20", "<", {504,  64, 17, 17}, true),
    Button("Button21", ">", {488,  88, 17, 17}, true), Button("Button22", "<", {504,  88, 17, 17}, true),
    Button("Button23", ">", {440, 112, 17, 17}, true), Button("Button24", "<", {440, 128, 17, 17}, true),

    Memo("Memo1", {8, 168, 465, 65}),
    Button("Button25", "Modifikuj", {488, 176, 75, 25}, false),
    Button("Button26", "Smaž vše",  {488, 200, 75, 25}, true),
};

// Each entry runs from its first point to its second, in the controls' coordinates. The outer
// rules meet at (353, 162) and the inner ones at (357, 158), which keeps a gap of 4 both ways, so
// moving one end means moving its partner too. The converter's lowest boxes end at 136 + 21 = 157,
// just above the inner rule, and the log starts at 168, below the outer one. The title underlines
// sit 2 below their labels: 8 + 26 = 34 for Label1 with its line at 36, 8 + 29 = 37 for Label18
// with its line at 39.
inline constexpr LineDesign kMainLines[] = {
    {{353,   0}, {353, 162}}, // outer rule between the formula area and the converter
    {{357,   0}, {357, 158}}, // inner rule
    {{  5,  36}, {200,  36}}, // under the formula title
    {{216,  67}, {340,  67}}, // under difficulty, sphere and inclination
    {{368,  39}, {488,  39}}, // under "Převodník:"
    {{357, 158}, {663, 158}}, // inner rule under the converter
    {{353, 162}, {663, 162}}, // outer rule under the converter
};
// clang-format on

// The menu bar, left to right: the submenu of the formula catalogue's items
// (each entry's MenuItem and Caption, in the catalogue's order), then three
// commands.
inline constexpr std::string_view kMainMenuBar = "MainMenu1";
// The entry that opens the submenu, not one of its formulas. Its name differs from the help
// command's "Npovda2" in the last digit alone, and menu names are matched as whole strings, so the
// two must not be mixed up.
inline constexpr MenuItemDesign kFormulaMenu = {"Npovda1", "Formule"};
// The command whose state follows the sheet: Session::Enabled compares the name with
// kTraitsItem.Name and returns the cells' TraitsEnabled before it reaches the general menu lookup.
// While that is false, Session::Click returns with Handled false and the traits window stays shut.
// Since the check uses this constant, a new name here carries over to it.
inline constexpr MenuItemDesign kTraitsItem = {"Rysy1", "Rysy"};
// Has no state of its own: Session::Enabled has no branch for this name and ends in IsMenuItem,
// which answers true for a listed item. The same holds for kHelpItem.
inline constexpr MenuItemDesign kAboutItem = {"Oprogramu3", "O programu"};
inline constexpr MenuItemDesign kHelpItem = {"Npovda2", "Nápověda"};
// The entries are copies of the constants above, which have to be declared first. Code that needs
// one command, as Session::Enabled does with kTraitsItem, names the constant and not a place in
// the array, so reordering the bar leaves that code untouched.
inline constexpr MenuItemDesign kMainCommands[] = {kTraitsItem, kAboutItem, kHelpItem};

// Holds every edit box, button and the memo once, 21 + 26 + 1 = 48 names; a new one in
// kMainControls needs a place here too. The order is not the layout's. The sheet's boxes come
// first, then the first column's minus buttons (1 to 5) and plus buttons (6 to 10), then the
// second column's (11 to 14, 15 to 18). The distance row goes box, two buttons, box, while the
// mass row takes both boxes before its buttons. The time boxes run from Edit16 to Edit21, from
// rounds up to years, against the reading order.
inline constexpr ControlName kMainTabOrder[] = {
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
    "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
    "Button10", "Button11", "Button12", "Button13", "Button14", "Button15", "Button16", "Button17",
    "Button18", "Edit11", "Button19", "Button20", "Edit12", "Edit13", "Edit14", "Button21", "Button22",
    "Edit15", "Button23", "Button24", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21",
    "Memo1", "Button25", "Button26",
};

// clang-format off
inline constexpr AccessibleText kMainAccessibleTexts[] = {
    {"Label1",   "", "Název formule"},
    {"Label15",  "", "Náročnost"},
    {"Label17",  "", "Sféra"},
    {"Label13",  "", "Náklonnost"},
    {"Edit1",    "Vyvolání", ""},
    {"Edit2",    "Poloměr", ""},          {"Button1",  "Snížit poloměr", ""},
    {"Button6",  "Zvýšit poloměr", ""},
    {"Edit3",    "Doba trvání", ""},      {"Button2",  "Snížit dobu trvání", ""},
    {"Button7",  "Zvýšit dobu trvání", ""},
    {"Edit4",    "Síla", ""},             {"Button3",  "Snížit sílu", ""},
    {"Button8",  "Zvýšit sílu", ""},
    {"Edit5",    "Detailnost", ""},       {"Button4",  "Snížit detailnost", ""},
    {"Button9",  "Zvýšit detailnost", ""},
    {"Edit6",    "Změna velikosti", ""},  {"Button5",  "Snížit změnu velikosti", ""},
    {"Button10", "Zvýšit změnu velikosti", ""},
    {"Edit7",    "Jas", ""},              {"Button11", "Snížit jas", ""},
    {"Button15", "Zvýšit jas", ""},
    {"Edit8",    "Rychlost", ""},         {"Button12", "Snížit rychlost", ""},
    {"Button16", "Zvýšit rychlost", ""},
    {"Edit9",    "Transpozice", ""},      {"Button13", "Snížit transpozici", ""},
    {"Button17", "Zvýšit transpozici", ""},
    {"Edit10",   "Útočnost", ""},         {"Button14", "Snížit útočnost", ""},
    {"Button18", "Zvýšit útočnost", ""},
    {"Edit11",   "Bonus vzdálenosti", ""},
    {"Button19", "Převést bonus vzdálenosti na metry", ""},
    {"Button20", "Převést metry na bonus vzdálenosti", ""},
    {"Edit12",   "Vzdálenost v metrech", ""},
    {"Edit13",   "Bonus hmotnosti", ""},
    {"Button21", "Převést bonus hmotnosti na kilogramy", ""},
    {"Button22", "Převést kilogramy na bonus hmotnosti", ""},
    {"Edit14",   "Hmotnost v kilogramech", ""},
    {"Edit15",   "Bonus času", ""},
    {"Button23", "Převést bonus času na roky až kola", ""},
    {"Button24", "Převést roky až kola na bonus času", ""},
    {"Edit21",   "Roky", ""},             {"Edit20",   "Měsíce", ""},
    {"Edit19",   "Dny", ""},              {"Edit18",   "Hodiny", ""},
    {"Edit17",   "Minuty", ""},           {"Edit16",   "Kola", ""},
    {"Memo1",    "Rysy a Modifikátory", ""},
    {"Button25", "Modifikuj formuli", ""},
    {"Button26", "Smaž vše", ""},
};
// clang-format on

} // namespace runovnik
