#pragma once

#include "forms/Design.h"

#include <span>

class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace runovnik {

void ApplyAccessibleTexts(QWidget& window, std::span<const AccessibleText> texts);

// Makes Qt ask its accessibility factories again for the object's interface.
void ForgetAccessibleFace(QObject* object);

// A reader keeps the states it read of a control while the control's window
// was hidden, and Qt later tells it that the control is showing, never that
// it is visible: the reader's review of the window then leaves the control
// out. Made anew as the window first shows, each control is read afresh.
void ReadAfreshOnFirstShow(QWidget& window);

// Names the cell with the core's word for an empty cell while it is empty
// (see NamedEmptyWhileEmpty), and with its own name otherwise.
void SayWhenEmpty(QLineEdit* cell);

// A label that heads a group of controls, which a reader offers as a heading
// and so does not read out as the text of the window it stands in.
void ReadAsHeading(QLabel* label);

// A label named with the caption that stands before it ("Autor:"), as the
// core words it.
void ReadAfterCaption(QLabel* label, const QLabel* caption);

} // namespace runovnik
