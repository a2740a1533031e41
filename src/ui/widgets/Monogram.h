#pragma once

#include "forms/Design.h"

class QLabel;
class QWidget;

namespace runovnik {

// The program's initial, yellow on black, that both information windows carry.
QLabel* MakeMonogram(QWidget* parent, const ControlDesign& design);

} // namespace runovnik
