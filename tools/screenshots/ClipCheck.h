#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace runovnik::screenshots {

// One line for each control of the window whose text does not fit: a label
// smaller than its text or partly hidden under a control above it, and a
// button narrower than its caption.
[[nodiscard]] QStringList FindClippedText(QWidget& window);

} // namespace runovnik::screenshots
