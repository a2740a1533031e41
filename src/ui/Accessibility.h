#pragma once

#include "forms/Design.h"

#include <span>

class QWidget;

namespace runovnik {

void ApplyAccessibleTexts(QWidget& window, std::span<const AccessibleText> texts);

} // namespace runovnik
