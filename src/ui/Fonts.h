#pragma once

#include <QFont>

namespace runovnik {

// Registers the project's faces with Qt; call once, before any window.
void LoadFonts();

// "MS Sans Serif" at a character height in pixels, or the nearest sans-serif.
[[nodiscard]] QFont SansFont(int pixelHeight, bool bold = false);

// The blackletter face of the program's name and monogram.
[[nodiscard]] QFont BlackletterFont(int pixelHeight);

} // namespace runovnik
