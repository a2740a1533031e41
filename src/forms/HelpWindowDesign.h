#pragma once

#include "forms/Design.h"

#include <string_view>

namespace runovnik {

// The Help window: its text in a memo, and a button back.
inline constexpr WindowDesign kHelpWindow = {"Form3", "Nápověda programu Runovník", {165, 170},
                                             DesignedClientSize(441, 293, false)};

// clang-format off
inline constexpr ControlDesign kHelpControls[] = {
    Label("Label1", "Nápověda:", {32, 24, 145, 26}, 23, false, true),
    Monogram("Label5", {224, 14}),
    Memo("Memo1", {24, 80, 393, 145}),
    Button("Button1", "Zpět", {192, 240, 75, 25}, true),
};
// clang-format on

inline constexpr LineDesign kHelpLines[] = {{{31, 61}, {181, 61}}};

inline constexpr ControlName kHelpTabOrder[] = {"Memo1", "Button1"};

inline constexpr AccessibleText kHelpAccessibleTexts[] = {
    {"Memo1", "Text nápovědy", ""},
    {"Button1", "Zpět do hlavního okna", ""},
};

// The memo's lines. Some end in a space where the text was broken by hand;
// they keep it. The closing line ends with the author's e-mail address.
// clang-format off
inline constexpr std::string_view kHelpText[] = {
    "FORMULE",
    "  Formule se vybere kliknutím na levé menu, jinak snad není co dodat.",
    "PŘEVODNÍK",
    "  Povolené hodnoty bonusu jsou všechna celá čísla, při pokusu zadat něco ",
    "jiného program napíše chybu.",
    "  Povolené vstupy pro hodnoty jsou všechna kladná reálná čísla",
    "  Tabulka pro čas neukazuje výpis v různých hodnotách tak jak tabulka v ",
    "knize, ale hodnoty platí zároveň. Např.: 1 hodina plus pět minut",
    "  Převodník nepracuje s knižní tabulkou, ale s matematickým modelem ",
    "(Logaritmus o základu 1,122), takže některé výsledky se mohou mírně ",
    "rozcházet s tabulkou v pravidlech.",
    "  Nevím proč, ale v oficiální tabulce času se bere, že den má 12 hodin, což ",
    "jsem zachoval.",
    "MODIFIKÁTORY",
    " Otevírají se v samostatném okně kliknutím na tlačítko \"Modifikuj\" vpravo ",
    "dole. ",
    "nahoře.",
    "RYSY",
    " Program ještě neumí rys Více smyslů u iluze. Bohužel jdou vybrat i rysy k jiným ",
    "formulím a modifikátorům, než těm které se zrovna editují.",
    "ZÁVĚR",
};
inline constexpr std::string_view kHelpClosingLine = "  Veškeré připomínky posílejte na ";
// clang-format on

} // namespace runovnik
