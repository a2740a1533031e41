#pragma once

#include <span>
#include <string_view>

class QWidget;

namespace runovnik {

// What a screen reader says for one control: buttons and boxes by what they
// do, edit boxes by the caption beside them, value labels by what they hold
// (their text stays their name, as that is how their value is read).
struct AccessibleText {
    std::string_view Control;     // objectName
    std::string_view Name;        // empty: keep the control's own
    std::string_view Description; // empty: none
};

void ApplyAccessibleTexts(QWidget& window, std::span<const AccessibleText> texts);

} // namespace runovnik
