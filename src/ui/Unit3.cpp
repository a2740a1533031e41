#include "ui/Unit3.h"

namespace runovnik {

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Nápověda programu Runovník"));
    resize(441 - 8, 293 - 27);
}

} // namespace runovnik
