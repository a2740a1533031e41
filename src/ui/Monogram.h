#pragma once

class QLabel;
class QWidget;

namespace runovnik {

// The program's initial, yellow on black, that both information windows carry.
QLabel* MakeMonogram(QWidget* parent, int left, int top);

} // namespace runovnik
