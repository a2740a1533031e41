#pragma once

class QWidget;

namespace runovnik {

// Gives every window of the program its icon, the monogram, once `window`
// has first been drawn: reading the bitmaps is no part of start-up.
void SetIconOnceDrawn(QWidget& window);

} // namespace runovnik
