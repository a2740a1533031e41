#pragma once

class QString;

namespace runovnik {

// The program's error box: modal, titled with the program's title, with an
// error icon and a single OK button, the text shown as plain text.
void ShowErrorBox(const QString& text);

} // namespace runovnik
