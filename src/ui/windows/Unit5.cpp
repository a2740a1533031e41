// The traits window, Form5.
#include "ui/windows/Unit5.h"

#include "forms/TraitsWindowDesign.h"
#include "traits/TraitCatalogue.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/windows/WindowFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace runovnik {

namespace {

constexpr QSize kClientSize = ClientSizeOf(kTraitsWindow);

} // namespace

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName(ToQString(kTraitsWindow.Name));
    setWindowTitle(ToQString(kTraitsWindow.Title));
    setFont(SansFont(kTraitsWindow.FontPixelHeight));

    QWidget* client = MakeClientArea(this, &TForm5::FormPaint);
    const std::vector<QWidget*> controls = MakeControls(client, kTraitsControls);
    for (const ControlDesign& heading : kTraitsHeadings)
        ReadAsHeading(ControlNamed<QLabel>(controls, kTraitsControls, heading.Name.View()));
    for (const TraitEntry& trait : TraitCatalogue) {
        auto* box = ControlNamed<QCheckBox>(controls, kTraitsControls, NumberedName("CheckBox", trait.CheckBox));
        // Qt's indicator takes more room than the design allowed for, and a
        // cost cut off at the right edge would hide what the trait adds.
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    }
    SetTabOrder(*this, kTraitsTabOrder);
    FocusOnOpening(this, ControlNamed<QWidget>(controls, kTraitsControls, "Button1"));

    move(kTraitsWindow.Position.X, kTraitsWindow.Position.Y);
    ApplyAccessibleTexts(*this, kTraitsAccessibleTexts);
    resize(kClientSize);
}

void TForm5::FormPaint(QPainter& painter)
{
    const int width = painter.device()->width();
    DrawLine(painter, 3, {0, kTraitsSeparatorTop}, {width, kTraitsSeparatorTop});
}

} // namespace runovnik
