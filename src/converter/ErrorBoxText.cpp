#include "converter/ErrorBoxText.h"

#include "converter/GraphemeClusters.h"

namespace runovnik {

namespace {

std::size_t Weight(std::string_view character)
{
    const bool lineBreak = character == "\n" || character == "\r" || character == "\r\n" || character == "\v"
                           || character == "\f" || character == "\u0085" || character == "\u2028"
                           || character == "\u2029";
    return lineBreak ? kQuoteLineBreakWeight : 1;
}

struct CodeRange {
    char32_t First;
    char32_t Last;
};

// The right-to-left scripts' blocks (Hebrew, Arabic, Syriac, Thaana, N'Ko and
// their neighbours, their presentation forms, the historic ones above the
// basic plane) and the controls: ALM, RLM, the embeddings, overrides and isolates.
constexpr CodeRange kTurningDirection[] = {
    {0x0590, 0x08FF},   {0x200F, 0x200F},   {0x202A, 0x202E},   {0x2066, 0x2069},
    {0xFB1D, 0xFDFF},   {0xFE70, 0xFEFF},   {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF},
};

} // namespace

bool TurnsDirection(std::string_view quote)
{
    for (std::size_t at = 0; at < quote.size();) {
        const auto lead = static_cast<unsigned char>(quote[at]);
        const std::size_t length = lead >= 0xF0U ? 4 : lead >= 0xE0U ? 3 : lead >= 0xC0U ? 2 : 1;
        if (length == 1 || at + length > quote.size()) {
            ++at;
            continue;
        }
        char32_t code = lead & (0x7FU >> length);
        for (std::size_t i = 1; i < length; ++i)
            code = (code << 6) | (static_cast<unsigned char>(quote[at + i]) & 0x3FU);
        for (const CodeRange& range : kTurningDirection)
            if (code >= range.First && code <= range.Last)
                return true;
        at += length;
    }
    return false;
}

std::string ShortenedQuote(std::string_view quote)
{
    std::size_t headEnd = 0;
    std::size_t total = 0;
    for (std::size_t at = 0; at < quote.size() && total <= kQuoteShownWhole;) {
        const std::size_t end = ClusterEnd(quote, at);
        total += Weight(quote.substr(at, end - at));
        at = end;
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
        const std::size_t start = ClusterStart(quote, tailStart, headEnd);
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

ErrorBoxContent ErrorBoxOf(const CalcError& error)
{
    std::string text = CompleteMessage(error.Message());
    const std::size_t begin = error.QuoteBegin();
    const std::size_t size = error.QuoteSize();
    if (size == 0 || begin + size > error.Message().size())
        return {text, 0, 0};
    const std::string_view whole(text);
    const std::string quote = ShortenedQuote(whole.substr(begin, size));
    std::string shown(whole.substr(0, begin));
    shown += quote;
    shown += whole.substr(begin + size);
    return {shown, begin, quote.size()};
}

std::string ErrorBoxText(const CalcError& error) { return ErrorBoxOf(error).Text; }

} // namespace runovnik
