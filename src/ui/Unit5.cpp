#include "ui/Unit5.h"

#include "forms/TraitsWindowDesign.h"
#include "traits/ApplyTraits.h"
#include "ui/ActionRunner.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/WindowFrame.h"

#include <QCheckBox>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <string>
#include <vector>

namespace runovnik {

namespace {

constexpr QSize kClientSize = ClientSizeOf(kTraitsWindow);

} // namespace

TForm5::TForm5(FormulaSheet& sheet, ActionRunner& actions, QWidget* parent)
    : QDialog(parent), sheet_(sheet), actions_(actions)
{
    setObjectName(ToQString(kTraitsWindow.Name));
    setWindowTitle(ToQString(kTraitsWindow.Title));
    setFont(SansFont(kTraitsWindow.FontPixelHeight));

    QWidget* client = MakeClientArea(this, &TForm5::FormPaint);
    const std::vector<QWidget*> controls = MakeControls(client, kTraitsControls);
    for (std::size_t i = 0; i < kTraitCount; ++i) {
        auto* box = ControlNamed<QCheckBox>(controls, kTraitsControls, NumberedName("CheckBox", TraitCatalogue[i].CheckBox));
        // Qt's indicator takes more room than the design allowed for, and a
        // cost cut off at the right edge would hide what the trait adds.
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        boxes_[i] = box;
    }
    auto* storno = ControlNamed<QPushButton>(controls, kTraitsControls, "Button1");
    auto* pouzit = ControlNamed<QPushButton>(controls, kTraitsControls, "Button2");
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(pouzit, &QPushButton::clicked, this, &TForm5::Button2Click);

    SetTabOrder(*this, kTraitsTabOrder);
    FocusOnOpening(this, storno);

    move(kTraitsWindow.Position.X, kTraitsWindow.Position.Y);
    ApplyAccessibleTexts(*this, kTraitsAccessibleTexts);
    resize(kClientSize);
}

void TForm5::showEvent(QShowEvent* event)
{
    // A window restored by the desktop is not a new opening.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void TForm5::FormActivate()
{
    for (QCheckBox* box : boxes_)
        box->setChecked(false);
}

void TForm5::Button2Click()
{
    TraitTicks ticks{};
    for (std::size_t i = 0; i < kTraitCount; ++i)
        ticks[i] = boxes_[i]->isChecked();
    bool applied = false;
    actions_.Run([&] {
        ApplyTraits(ticks, sheet_);
        applied = true;
    });
    // A failed "Použít" keeps the window open, with the ticks as they were.
    if (applied)
        accept();
}

void TForm5::FormPaint(QPainter& painter)
{
    const int width = painter.device()->width();
    DrawLine(painter, 3, {0, kTraitsSeparatorTop}, {width, kTraitsSeparatorTop});
}

} // namespace runovnik
