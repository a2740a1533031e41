#pragma once

#include <QColor>

class QLineEdit;
class QPainter;

namespace runovnik {

// The colour of the painted rules: the window text of the widget painted on,
// so that a dark palette shows them as well as the default one does.
[[nodiscard]] QColor RuleColour(const QPainter& painter);

// A disabled edit box that shows a value: it keeps taking no input, but its
// digits are drawn readable against its box instead of greyed out, now and
// after any change of the palette.
void KeepReadableWhenDisabled(QLineEdit* edit);

} // namespace runovnik
