#include "ui/Unit4.h"

namespace runovnik {

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Modifikátory"));
    resize(498 - 8, 237 - 27);
}

} // namespace runovnik
