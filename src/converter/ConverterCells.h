#pragma once

#include <string>

namespace runovnik {

// The texts of the converter's edit boxes on the main window; the user types
// into them and the converter's buttons read and write them.
struct ConverterCells {
    std::string DistanceBonus;
    std::string Metres;
    std::string MassBonus;
    std::string Kilograms;
    std::string TimeBonus;
    std::string Rounds;
    std::string Minutes;
    std::string Hours;
    std::string Days;
    std::string Months;
    std::string Years;

    void Clear() { *this = ConverterCells{}; }
};

} // namespace runovnik
