#pragma once

#include <span>
#include <string_view>

class QLabel;
class QLineEdit;
class QObject;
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

// Makes Qt ask its accessibility factories again for the object's interface.
void ForgetAccessibleFace(QObject* object);

// A value cell that the keyboard never reaches is read in a reader's review
// of the window after its caption; empty, it says so instead of repeating
// the caption ("Jas: prázdné", not "Jas: Jas"). Take its name for what is
// said after an action before this.
void SayWhenEmpty(QLineEdit* cell);

// A label that heads a group of controls, which a reader offers as a heading
// and so does not read out as the text of the window it stands in.
void ReadAsHeading(QLabel* label);

// A label read after the caption that stands before it ("Autor:"), so that a
// reader, which reads a window's longer labels when it opens and leaves out
// the short captions, reads them together.
void ReadAfterCaption(QLabel* label, const QLabel* caption);

} // namespace runovnik
