#pragma once

#include <QFont>

namespace runovnik {

struct FontFacts;

// Registers the project's faces with Qt and makes the default font the
// windows' own; call once, after the application and before any window.
void LoadFonts();
// The same, with what a FontPreparation started before the application found.
void LoadFonts(const FontFacts& facts);

// "MS Sans Serif" at a character height in pixels, or the nearest sans-serif.
[[nodiscard]] QFont SansFont(int pixelHeight, bool bold = false);

// The blackletter face of the program's name and monogram.
[[nodiscard]] QFont BlackletterFont(int pixelHeight);

} // namespace runovnik
