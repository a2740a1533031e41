#include "ui/Unit5.h"

#include "forms/TraitsWindowDesign.h"
#include "traits/ApplyTraits.h"
#include "ui/ActionRunner.h"
#include "ui/Accessibility.h"
#include "ui/Announce.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/WindowFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <string>
#include <vector>

namespace runovnik {

namespace {

constexpr QSize kClientSize = ClientSizeOf(kTraitsWindow);

} // namespace

TForm5::TForm5(Models& models, ActionRunner& actions, QWidget* parent)
    : QDialog(parent), models_(models), actions_(actions)
{
    setObjectName(ToQString(kTraitsWindow.Name));
    setWindowTitle(ToQString(kTraitsWindow.Title));
    setFont(SansFont(kTraitsWindow.FontPixelHeight));

    QWidget* client = MakeClientArea(this, &TForm5::FormPaint);
    const std::vector<QWidget*> controls = MakeControls(client, kTraitsControls);
    for (const ControlDesign& heading : kTraitsHeadings)
        ReadAsHeading(ControlNamed<QLabel>(controls, kTraitsControls, heading.Name.View()));
    for (std::size_t i = 0; i < kTraitCount; ++i) {
        auto* box = ControlNamed<QCheckBox>(controls, kTraitsControls, NumberedName("CheckBox", TraitCatalogue[i].CheckBox));
        // Qt's indicator takes more room than the design allowed for, and a
        // cost cut off at the right edge would hide what the trait adds.
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        // The box keeps its own tick, which the traits' rule reads.
        connect(box, &QCheckBox::toggled, this, [this, i](bool ticked) { models_.Ticks.at(i) = ticked; });
        boxes_[i] = box;
    }
    auto* storno = ControlNamed<QPushButton>(controls, kTraitsControls, "Button1");
    for (const char* name : {"Button1", "Button2"}) {
        if (const std::optional<ControlAction> action = ActionOf(kTraitsWindow.Name, name))
            connect(ControlNamed<QPushButton>(controls, kTraitsControls, name), &QPushButton::clicked, this,
                    [this, action = *action] { Perform(action); });
    }

    SetTabOrder(*this, kTraitsTabOrder);
    FocusOnOpening(this, storno);

    move(kTraitsWindow.Position.X, kTraitsWindow.Position.Y);
    ApplyAccessibleTexts(*this, kTraitsAccessibleTexts);
    // "Použít" is said once the window has closed and the sphere followed.
    auto* announcer = new Announcer(*this, actions_, models_.Sheet);
    for (const char* name : {"Button1", "Button2"})
        announcer->After(ControlNamed<QPushButton>(controls, kTraitsControls, name));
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
    if (auto* opening = OpeningRule(kTraitsWindow.Name))
        opening(models_);
    for (std::size_t i = 0; i < kTraitCount; ++i)
        boxes_[i]->setChecked(models_.Ticks.at(i));
}

void TForm5::Perform(const ControlAction& action)
{
    bool applied = true;
    if (action.Rule) {
        applied = false;
        actions_.Run([&] {
            action.Rule(models_, action.Argument);
            applied = true;
        });
    }
    // A failed "Použít" keeps the window open, with the ticks as they were.
    if (action.Then == WindowStep::Close)
        reject();
    else if (action.Then == WindowStep::CloseOnSuccess && applied)
        accept();
}

void TForm5::FormPaint(QPainter& painter)
{
    const int width = painter.device()->width();
    DrawLine(painter, 3, {0, kTraitsSeparatorTop}, {width, kTraitsSeparatorTop});
}

} // namespace runovnik
