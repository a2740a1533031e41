#pragma once

#include "forms/Design.h"

namespace runovnik {

// The About window.
inline constexpr WindowDesign kAboutWindow = {"Form2", "O programu", {325, 168}, {232, 301}};

// Label4 shows the author's line and Label13 whom the program thanks;
// Label12 the group's web address.
// clang-format off
inline constexpr ControlDesign kAboutControls[] = {
    {ControlKind::Label, "Label1", "Runovník", {8, 24, 142, 31}, {27, false, FontFace::Blackletter}},
    Monogram("Label5", {160, 22}),
    //     name       caption                                left top  w    h   px  bold
    Label("Label2",  "v 1.5",                               { 88,  56,  45, 24}, 19, true),
    Label("Label3",  "Autor:",                              {  8,  88,  50, 24}, 19),
    Label("Label10", "Podle Theurga v 1.0 B",               {104,  88, 107, 13}),
    Label("Label4",  "",                                    {  8, 112, 220, 13}),
    Label("Label9",  "Naše družinka:",                      {  8, 128,  71, 13}),
    Label("Label6",  "Změny:",                              {  8, 152,  64, 24}, 19),
    Label("Label7",  "Odstraněna chyba v počítání času.",   { 16, 176, 167, 13}),
    Label("Label8",  "Přidáno modifikování formulí.",       { 16, 192, 137, 13}),
    Label("Label14", "Přidány rysy formulí",                { 16, 208,  91, 13}),
    Label("Label11", "Poděkování:",                         {  8, 224, 104, 24}, 19),
    Label("Label13", "",                                    { 16, 248, 192, 13}),
    Button("Button1", "OK", {72, 264, 75, 25}, true),
    // After "OK", which comes first in the tab order.
    {ControlKind::Link, "Label12", "", {88, 128, 135, 13}},
};
// clang-format on

inline constexpr ControlName kAboutTabOrder[] = {"Button1", "Label12"};

inline constexpr AccessibleText kAboutAccessibleTexts[] = {
    {"Label12", "", "Odkaz na stránku družinky, otevře se v prohlížeči"},
    {"Button1", "OK, zavřít okno O programu", ""},
};

// The short captions and the text each stands for.
inline constexpr ReadTogether kAboutReadTogether[] = {
    {"Label1", "Label2"},   // "Runovník" "v 1.5"
    {"Label3", "Label4"},   // "Autor:" and the author's line
    {"Label6", "Label7"},   // "Změny:" and the first change
    {"Label11", "Label13"}, // "Poděkování:" and the thanks line
};

} // namespace runovnik
