#pragma once

#include <functional>

class QWidget;

namespace runovnik {

// Runs `then` once, in a later round of the event loop than the first paint
// of `widget`: the drawn pixels have gone to the display by then, so what
// `then` does costs the first frame nothing.
void AfterFirstPaint(QWidget& widget, std::function<void()> then);

} // namespace runovnik
