#pragma once

#include "forms/Design.h"
#include "traits/TraitCatalogue.h"

#include <array>
#include <cstddef>
#include <span>

namespace runovnik {

// The traits window: sixteen traits to tick and add to the formula.
inline constexpr WindowDesign kTraitsWindow = {"Form5", "Rysy", {196, 129}, DesignedClientSize(344, 321, false)};

namespace traits_design {

// clang-format off
inline constexpr ControlDesign kHeadings[] = {
    //     name       caption                 left top  w    h   px  bold
    Label("Label1",  "Bariéra",              {  8,   8,  52, 16}, 13, true),
    Label("Label2",  "Dým",                  {  8,  40,  32, 16}, 13, true),
    Label("Label3",  "Iluze",                {  8,  72,  33, 16}, 13, true),
    Label("Label4",  "Metamorfóza",          {  8, 104,  90, 16}, 13, true),
    Label("Label5",  "Oheň",                 {184,  16,  37, 16}, 13, true),
    Label("Label6",  "Portál",               {184,  48,  42, 16}, 13, true),
    Label("Label7",  "Světlo",               {184,  96,  45, 16}, 13, true),
    Label("Label8",  "Zamčení",              {184, 128,  60, 16}, 13, true),
    Label("Label9",  "Brána",                {  8, 184,  42, 16}, 13, true),
    Label("Label10", "Interaktivní iluze",   {  8, 216, 112, 16}, 13, true),
    Label("Label13", "Uvolnění",             {  8, 248,  62, 16}, 13, true),
    Label("Label11", "Pohyb",                {144, 184,  45, 16}, 13, true),
    Label("Label12", "Schod do minulosti",   {144, 216, 132, 16}, 13, true),
};

// Places of CheckBox1 ... CheckBox16; their captions come with the traits.
inline constexpr std::array<Box, kTraitCount> kBoxPlaces{{
    { 16,  24,  97, 17}, { 16,  56,  97, 17}, { 16,  88,  97, 17}, { 16, 120,  97, 17},
    { 16, 136, 129, 17}, { 16, 152, 137, 17}, {192,  32,  97, 17}, {192,  64,  97, 17},
    {192,  80,  97, 17}, {192, 112, 121, 17}, {192, 144,  97, 17}, { 16, 200,  97, 17},
    { 16, 232,  97, 17}, { 16, 264,  97, 17}, {152, 200,  97, 17}, {152, 232,  97, 17},
}};
// clang-format on

inline constexpr ControlDesign kStorno = Button("Button1", "Storno", {176, 264, 75, 25}, true);
inline constexpr ControlDesign kPouzit = Button("Button2", "Použít", {256, 264, 75, 25}, true);

inline constexpr std::size_t kControlCount = std::size(kHeadings) + kTraitCount + 2;

consteval std::array<ControlDesign, kControlCount> Controls()
{
    std::array<ControlDesign, kControlCount> controls{};
    std::size_t n = 0;
    for (const ControlDesign& heading : kHeadings)
        controls.at(n++) = heading;
    for (std::size_t i = 0; i < kTraitCount; ++i)
        controls.at(n++) = CheckBox({"CheckBox", TraitCatalogue.at(i).CheckBox}, TraitCatalogue.at(i).Caption,
                                    kBoxPlaces.at(i), true);
    controls.at(n++) = kStorno;
    controls.at(n++) = kPouzit;
    return controls;
}

consteval std::array<ControlName, 2 + kTraitCount> TabOrder()
{
    std::array<ControlName, 2 + kTraitCount> order{kStorno.Name, kPouzit.Name};
    for (std::size_t i = 0; i < kTraitCount; ++i)
        order.at(2 + i) = {"CheckBox", TraitCatalogue.at(i).CheckBox};
    return order;
}

// The heading says whose trait a box is, which the box's own text does not.
consteval std::array<AccessibleText, 2 + kTraitCount> AccessibleTexts()
{
    std::array<AccessibleText, 2 + kTraitCount> texts{{
        {"Button1", "Storno, zavřít bez přidání rysů", ""},
        {"Button2", "Použít zaškrtnuté rysy", ""},
    }};
    for (std::size_t i = 0; i < kTraitCount; ++i)
        texts.at(2 + i) = {{"CheckBox", TraitCatalogue.at(i).CheckBox}, "", TraitCatalogue.at(i).Heading};
    return texts;
}

} // namespace traits_design

inline constexpr auto kTraitsControls = traits_design::Controls();
// Each heads a group of boxes: a reader offers it as a heading, not as text
// of the window to read out as it opens.
inline constexpr std::span<const ControlDesign> kTraitsHeadings = traits_design::kHeadings;
inline constexpr auto kTraitsTabOrder = traits_design::TabOrder();
inline constexpr auto kTraitsAccessibleTexts = traits_design::AccessibleTexts();

// A rule across the whole width of the window, however wide it is.
inline constexpr int kTraitsSeparatorTop = 173;

} // namespace runovnik
