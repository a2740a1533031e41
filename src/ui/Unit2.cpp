#include "ui/Unit2.h"

namespace runovnik {

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("O programu"));
    resize(232, 301);
}

} // namespace runovnik
