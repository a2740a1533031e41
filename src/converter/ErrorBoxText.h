#pragma once

#include "converter/CalcError.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace runovnik {

// How much of a quoted cell text the error box shows, in characters. A line
// break counts as many characters, since it costs the box a whole line.
inline constexpr std::size_t kQuoteShownWhole = 64;
inline constexpr std::size_t kQuoteKeptAtEachEnd = 30;
inline constexpr std::size_t kQuoteLineBreakWeight = 15;

// A quoted text too long to read in a message box, as its beginning and its
// end around "…"; a short one whole. Cuts only between UTF-8 characters.
[[nodiscard]] std::string ShortenedQuote(std::string_view quote);

// The text of the error box, which every front end shows as it is: the
// message with its full stop, and with its quote shortened.
[[nodiscard]] std::string ErrorBoxText(const CalcError& error);

} // namespace runovnik
