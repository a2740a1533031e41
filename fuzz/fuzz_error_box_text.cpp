#include "FuzzOutcome.h"

#include "converter/ErrorBoxText.h"
#include "converter/GraphemeClusters.h"

namespace {

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF).
bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        std::uint32_t value = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07U;
        } else if (lead >= 0xE0) {
            length = 3;
            value = lead & 0x0FU;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            value = lead & 0x1FU;
        } else if (lead >= 0x80) {
            return false;
        }
        // The length test also refuses a character cut off by the end of the text, and keeps the
        // loop below within bounds.
        if (lead >= 0xF5 || at + length > text.size())
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0U) != 0x80U)
                return false;
            // Each following byte adds six bits: E2 80 A6 gives 0x2, 0x80 and then 0x2026.
            value = (value << 6U) | (next & 0x3FU);
        }
        // Overlong two-byte forms need no test, since leads 0xC0 and 0xC1 were refused above.
        const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            return false;
        at += length;
    }
    return true;
}

// Whether `shown` is a beginning of `text`, "…", and an end of it.
bool IsCutInItsMiddle(std::string_view shown, std::string_view text)
{
    constexpr std::string_view kEllipsis = "…";
    // The text may contain an ellipsis of its own, so every occurrence is tried as the place of
    // the cut.
    for (std::size_t at = shown.find(kEllipsis); at != std::string_view::npos; at = shown.find(kEllipsis, at + 1)) {
        const std::string_view head = shown.substr(0, at);
        const std::string_view tail = shown.substr(at + kEllipsis.size());
        // Something must really have been left out. This test comes first because it also keeps
        // the subtraction for the tail from going below zero.
        if (head.size() + tail.size() < text.size() && text.substr(0, head.size()) == head
            && text.substr(text.size() - tail.size()) == tail)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace runovnik;
    const std::string_view text = fuzz::AsText(data, size);
    const std::string shown = ShortenedQuote(text);
    if (shown != text) {
        // Thirty characters of at most 31 code points of four bytes at each end, and the mark.
        if (shown.size() > 2 * kQuoteKeptAtEachEnd * kMostPointsInCluster * 4 + 3 || !IsCutInItsMiddle(shown, text))
            fuzz::Fail("not a cut in the middle", shown);
        if (IsUtf8(text) && !IsUtf8(shown))
            fuzz::Fail("cut inside a character", shown);
    }
    if (ErrorBoxText(NotAnInteger(text)) != "'" + shown + "' is not a valid integer value.")
        fuzz::Fail("the message's own words changed", shown);
    return 0;
}
