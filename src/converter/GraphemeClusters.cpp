#include "converter/GraphemeClusters.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace runovnik {

namespace {

enum class GraphemeClass : std::uint8_t {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    RegionalIndicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT,
};

constexpr unsigned kClassBits = 4;

#include "converter/GraphemeTable.inc"

constexpr char32_t kNotACharacter = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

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

// The length of the code point at `at`; broken UTF-8 goes byte by byte, so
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

// Where the code point that ends at `end` begins, no further back than `floor`.
std::size_t PointBefore(std::string_view text, std::size_t end, std::size_t floor)
{
    std::size_t start = end - 1;
    for (int stepped = 0; stepped < 3 && start > floor && IsContinuation(static_cast<unsigned char>(text[start]));
         ++stepped)
        --start;
    return LengthAt(text, start) == end - start ? start : end - 1;
}

char32_t PointAt(std::string_view text, std::size_t at, std::size_t length)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1)
        return lead < 0x80U ? lead : kNotACharacter;
    char32_t code = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
    return code;
}

GraphemeClass ClassOf(char32_t code)
{
    const std::uint32_t key = (static_cast<std::uint32_t>(code) << kClassBits) | ((1U << kClassBits) - 1);
    const auto* range = std::upper_bound(std::begin(kGraphemeStarts), std::end(kGraphemeStarts), key) - 1;
    const auto found = static_cast<GraphemeClass>(*range & ((1U << kClassBits) - 1));
    // The Hangul syllables are one range: every 28th is LV, the rest LVT.
    constexpr char32_t kFirstSyllable = 0xAC00;
    constexpr char32_t kTrailingJamo = 28;
    if (found == GraphemeClass::LV && (code - kFirstSyllable) % kTrailingJamo != 0)
        return GraphemeClass::LVT;
    return found;
}

bool IsPictographic(char32_t code)
{
    const auto* edge = std::upper_bound(std::begin(kPictographicEdges), std::end(kPictographicEdges), code);
    return (edge - std::begin(kPictographicEdges)) % 2 == 1;
}

struct Point {
    std::size_t Start;
    char32_t Code;
    GraphemeClass Class;
};

Point PointEndingAt(std::string_view text, std::size_t end, std::size_t floor)
{
    const std::size_t start = PointBefore(text, end, floor);
    const char32_t code = PointAt(text, start, end - start);
    return {start, code, ClassOf(code)};
}

// U+1F1E6 … U+1F1FF: F0 9F 87 A6 … BF.
bool IsIndicatorAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    return at + 4 <= text.size() && byte(0) == 0xF0U && byte(1) == 0x9FU && byte(2) == 0x87U && byte(3) >= 0xA6U
           && byte(3) <= 0xBFU;
}

bool IsControl(GraphemeClass c)
{
    return c == GraphemeClass::Control || c == GraphemeClass::CR || c == GraphemeClass::LF;
}

// Whether a cluster boundary lies at `at`, between two code points; `floor`
// is a boundary no rule looks behind.
bool BreaksAt(std::string_view text, std::size_t at, std::size_t floor)
{
    const Point before = PointEndingAt(text, at, floor);
    const char32_t afterCode = PointAt(text, at, LengthAt(text, at));
    const GraphemeClass a = before.Class;
    const GraphemeClass b = ClassOf(afterCode);
    using G = GraphemeClass;
    if (a == G::CR && b == G::LF)
        return false;
    if (IsControl(a) || IsControl(b))
        return true;
    if (a == G::L && (b == G::L || b == G::V || b == G::LV || b == G::LVT))
        return false;
    if ((a == G::LV || a == G::V) && (b == G::V || b == G::T))
        return false;
    if ((a == G::LVT || a == G::T) && b == G::T)
        return false;
    if (b == G::Extend || b == G::ZWJ || b == G::SpacingMark || a == G::Prepend)
        return false;
    if (a == G::ZWJ && IsPictographic(afterCode)) {
        // A pictograph, its marks, a joiner: the next pictograph joins it.
        std::size_t end = before.Start;
        while (end > floor) {
            const Point point = PointEndingAt(text, end, floor);
            if (point.Class != G::Extend)
                return !IsPictographic(point.Code);
            end = point.Start;
        }
        return true;
    }
    if (a == G::RegionalIndicator && b == G::RegionalIndicator) {
        // Flags are pairs: a boundary after an even number of indicators.
        // Counted by their bytes, all four alike, so that a pasted run of a
        // million costs a plain scan.
        std::size_t indicators = 1;
        for (std::size_t end = before.Start; end >= floor + 4 && IsIndicatorAt(text, end - 4); end -= 4)
            ++indicators;
        return indicators % 2 == 0;
    }
    return true;
}

} // namespace

std::size_t ClusterEnd(std::string_view text, std::size_t at)
{
    const std::size_t floor = at;
    std::size_t end = at + LengthAt(text, at);
    for (std::size_t points = 1; points < kMostPointsInCluster && end < text.size() && !BreaksAt(text, end, floor);
         ++points)
        end += LengthAt(text, end);
    return end;
}

std::size_t ClusterStart(std::string_view text, std::size_t end, std::size_t floor)
{
    std::size_t start = PointBefore(text, end, floor);
    for (std::size_t points = 1; points < kMostPointsInCluster && start > floor && !BreaksAt(text, start, floor);
         ++points)
        start = PointBefore(text, start, floor);
    return start;
}

std::string_view GraphemeDataVersion() { return kGraphemeTableVersion; }

} // namespace runovnik
