#pragma once

// converter/: the number rules and the error type every sheet stands on
// (IntegerCell, Int32, CalcError), and the conversions built on them.

#include "converter/ConverterCells.h"

#include <string_view>

namespace runovnik {

// The converter's buttons. Each reads its own cells afresh and writes the
// result only when every step has succeeded; the separator is the user's
// decimal symbol in UTF-8.
void BonusToMetres(ConverterCells& cells, std::string_view separator);    // Button19
void MetresToBonus(ConverterCells& cells, std::string_view separator);    // Button20
void BonusToKilograms(ConverterCells& cells, std::string_view separator); // Button21
void KilogramsToBonus(ConverterCells& cells, std::string_view separator); // Button22

// The time bonus to the two largest units of the span, in rounds. Empties
// the six unit cells first, so a failure leaves them empty.
void BonusToTime(ConverterCells& cells); // Button23
// The six unit cells added up in rounds (an empty cell is 0) to the time bonus.
void TimeToBonus(ConverterCells& cells); // Button24

} // namespace runovnik
