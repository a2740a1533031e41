#pragma once

class QMenuBar;

namespace runovnik {

// Lets the arrows stop on the bar's and its menus' unavailable items, which
// Qt's styles skip, so that a reader says them with their state instead of
// leaving them out without a word; activating one still does nothing. The
// look stays the application style's.
void LetKeysReachUnavailableItems(QMenuBar& bar);

} // namespace runovnik
