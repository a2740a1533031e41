#pragma once

#include <string>
#include <string_view>

namespace runovnik::web {

// Text as HTML shows it literally, in an element or in a quoted attribute.
[[nodiscard]] inline std::string Escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace runovnik::web
