#pragma once

#include <cstddef>
#include <string_view>

class QString;

namespace runovnik {

// The program's error box: modal, titled with the program's title, with an
// error icon and a single OK button, the text shown as plain text.
void ShowErrorBox(const QString& text);

// The same box for the core's text, whose quote of a cell lies `quoteSize`
// bytes from `quoteBegin`: a quote that could turn the sentence's writing
// direction round (`TurnsDirection`) is set in a bidi isolate (FSI … PDI);
// every other text is shown as it is.
void ShowQuotingErrorBox(std::string_view text, std::size_t quoteBegin, std::size_t quoteSize);

} // namespace runovnik
