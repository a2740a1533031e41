#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace runovnik {

// One trait of the traits window: its check box, caption, the heading it
// stands under and what it adds to the difficulty.
struct TraitEntry {
    int CheckBox; // CheckBoxN
    std::string_view Caption;
    std::string_view Heading;
    std::int32_t Cost;
};

inline constexpr std::size_t kTraitCount = 16;

// In check-box order, which is the order "Použít" adds and logs them in.
// clang-format off
inline constexpr std::array<TraitEntry, kTraitCount> TraitCatalogue{{
    // box  caption                  heading                cost
    { 1,  "Jednosměrná +3",        "Bariéra",              3},
    { 2,  "Neštiplavý +0",         "Dým",                  0},
    { 3,  "Situační +4",           "Iluze",                4},
    { 4,  "Změna tvaru +3",        "Metamorfóza",          3},
    { 5,  "Změna skupenství +6",   "Metamorfóza",          6},
    { 6,  "Změna podstaty +12",    "Metamorfóza",         12},
    { 7,  "Bez dýmu +2",           "Oheň",                 2},
    { 8,  "Průhlednost +2",        "Portál",               2},
    { 9,  "Vícevstupý +4",         "Portál",               4},
    {10,  "Všudypřítomné +6",      "Světlo",               6},
    {11,  "Aktivní +9",            "Zamčení",              9},
    {12,  "Obousměrná +1",         "Brána",                1},
    {13,  "Ovlivňující +6",        "Interaktivní iluze",   6},
    {14,  "Deformace +3",          "Uvolnění",             3},
    {15,  "Cyklický +6",           "Pohyb",                6},
    {16,  "Paměť +18",             "Schod do minulosti",  18},
}};
// clang-format on

} // namespace runovnik
