#pragma once

#include "converter/CalcError.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace runovnik {

// How much of a quoted cell text the error box shows, in characters as a
// reader sees them (grapheme clusters: a letter with its marks is one). A line
// break counts as many characters, since it costs the box a whole line.
inline constexpr std::size_t kQuoteShownWhole = 64;
inline constexpr std::size_t kQuoteKeptAtEachEnd = 30;
inline constexpr std::size_t kQuoteLineBreakWeight = 15;

// A quoted text too long to read in a message box, as its beginning and its
// end around "…"; a short one whole. Cuts only between whole characters.
[[nodiscard]] std::string ShortenedQuote(std::string_view quote);

// The text of the error box, which every front end shows as it is: the
// message with its full stop, and with its quote shortened.
[[nodiscard]] std::string ErrorBoxText(const CalcError& error);

// The same text and where its quote lies in it, in bytes, so that a front end
// can keep the quote's writing direction (an override typed into a cell)
// from turning the sentence around it.
struct ErrorBoxContent {
    std::string Text;
    std::size_t QuoteBegin = 0;
    std::size_t QuoteSize = 0;
};
[[nodiscard]] ErrorBoxContent ErrorBoxOf(const CalcError& error);

// Whether a quote could turn the sentence around it: it holds right-to-left
// letters or a control of the writing direction. A front end that can set
// the quote apart only by adding characters to the text does so for these
// alone, so that every other message stays as it is, to the letter.
[[nodiscard]] bool TurnsDirection(std::string_view quote);

} // namespace runovnik
