#include "ui/widgets/Monogram.h"

#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"

#include <QLabel>

namespace runovnik {

QLabel* MakeMonogram(QWidget* parent, const ControlDesign& design)
{
    auto* label = new QLabel(ToQString(design.Caption), parent);
    label->setObjectName(ToQString(design.Name.View()));
    const Box& place = design.Place;
    label->setGeometry(place.Left, place.Top, place.Width, place.Height);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(BlackletterFont(design.Font.PixelHeight));
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(colours);
    return label;
}

} // namespace runovnik
