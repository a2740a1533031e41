#pragma once

#include <string>

namespace runovnik {

// The texts of the converter's edit boxes on the main window; the user types
// into them and the converter's buttons read and write them.
struct ConverterCells {
    std::string Edit11; // distance bonus
    std::string Edit12; // metres
    std::string Edit13; // mass bonus
    std::string Edit14; // kilograms
    std::string Edit15; // time bonus
    std::string Edit16; // rounds
    std::string Edit17; // minutes
    std::string Edit18; // hours
    std::string Edit19; // days
    std::string Edit20; // months
    std::string Edit21; // years

    void Clear() { *this = ConverterCells{}; }
};

} // namespace runovnik
