#include "ui/Unit5.h"

namespace runovnik {

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Rysy"));
    resize(344 - 8, 321 - 27);
}

} // namespace runovnik
