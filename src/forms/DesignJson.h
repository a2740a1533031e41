#pragma once

#include <string>
#include <string_view>

namespace runovnik {

// The five windows' designs as one JSON document, for a front end that
// draws them from data: an array of windows, each with its name, title,
// position, client size, font height, controls in the order they are made
// (kind, name, caption, place, font, enabled at start, fixed size), tab
// order, accessible texts, drawn lines and menu, with their captions.
[[nodiscard]] std::string DesignsAsJson();

// A JSON string literal of UTF-8 text, quotes included.
[[nodiscard]] std::string JsonString(std::string_view text);

} // namespace runovnik
