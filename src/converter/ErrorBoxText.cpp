#include "converter/ErrorBoxText.h"

namespace runovnik {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// The bytes a lead byte announces; 1 for a byte that cannot lead.
std::size_t AnnouncedLength(unsigned char lead)
{
    if ((lead & 0xE0U) == 0xC0U)
        return 2;
    if ((lead & 0xF0U) == 0xE0U)
        return 3;
    if ((lead & 0xF8U) == 0xF0U)
        return 4;
    return 1;
}

// The length of the character at `at`. Broken UTF-8 goes byte by byte, so
// that no run of stray bytes passes for a single character.
std::size_t LengthAt(std::string_view text, std::size_t at)
{
    const std::size_t announced = AnnouncedLength(static_cast<unsigned char>(text[at]));
    std::size_t length = 1;
    while (length < announced && at + length < text.size()
           && IsContinuation(static_cast<unsigned char>(text[at + length])))
        ++length;
    return length == announced ? length : 1;
}

// Where the character that ends at `end` begins, no further back than `floor`.
std::size_t StartBefore(std::string_view text, std::size_t end, std::size_t floor)
{
    std::size_t start = end - 1;
    for (int stepped = 0; stepped < 3 && start > floor && IsContinuation(static_cast<unsigned char>(text[start]));
         ++stepped)
        --start;
    return LengthAt(text, start) == end - start ? start : end - 1;
}

std::size_t Weight(std::string_view character)
{
    const bool lineBreak = character == "\n" || character == "\r" || character == "\v" || character == "\f"
                           || character == "\u0085" || character == "\u2028" || character == "\u2029";
    return lineBreak ? kQuoteLineBreakWeight : 1;
}

} // namespace

std::string ShortenedQuote(std::string_view quote)
{
    std::size_t headEnd = 0;
    std::size_t total = 0;
    for (std::size_t at = 0; at < quote.size() && total <= kQuoteShownWhole;) {
        const std::size_t length = LengthAt(quote, at);
        total += Weight(quote.substr(at, length));
        at += length;
        if (total <= kQuoteKeptAtEachEnd)
            headEnd = at;
    }
    if (total <= kQuoteShownWhole)
        return std::string(quote);

    // The head and the tail weigh kQuoteKeptAtEachEnd at most, together less
    // than the whole, so they cannot overlap.
    std::size_t tailStart = quote.size();
    std::size_t tailWeight = 0;
    while (tailStart > headEnd) {
        const std::size_t start = StartBefore(quote, tailStart, headEnd);
        const std::size_t weight = Weight(quote.substr(start, tailStart - start));
        if (tailWeight + weight > kQuoteKeptAtEachEnd)
            break;
        tailWeight += weight;
        tailStart = start;
    }
    std::string shortened(quote.substr(0, headEnd));
    shortened += "…";
    shortened += quote.substr(tailStart);
    return shortened;
}

std::string ErrorBoxText(const CalcError& error)
{
    std::string text = CompleteMessage(error.Message());
    const std::size_t begin = error.QuoteBegin();
    const std::size_t size = error.QuoteSize();
    if (size == 0 || begin + size > error.Message().size())
        return text;
    const std::string_view whole(text);
    std::string shown(whole.substr(0, begin));
    shown += ShortenedQuote(whole.substr(begin, size));
    shown += whole.substr(begin + size);
    return shown;
}

} // namespace runovnik
