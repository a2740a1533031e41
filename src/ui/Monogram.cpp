#include "ui/Monogram.h"

#include "ui/Fonts.h"

#include <QLabel>

namespace runovnik {

QLabel* MakeMonogram(QWidget* parent, int left, int top)
{
    auto* label = new QLabel(QStringLiteral("R"), parent);
    label->setObjectName(QStringLiteral("Label5"));
    label->setGeometry(left, top, 35, 57);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(BlackletterFont(48));
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(colours);
    return label;
}

} // namespace runovnik
