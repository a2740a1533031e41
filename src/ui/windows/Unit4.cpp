// The modifier window, Form4.
#include "ui/windows/Unit4.h"

#include "forms/ModifierWindowDesign.h"
#include "forms/Spoken.h"
#include "modifiers/ModifierCatalogue.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/MenuStyle.h"
#include "ui/windows/WindowFrame.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace runovnik {

namespace {

constexpr QSize kClientSize = ClientSizeOf(kModifierWindow);

} // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setObjectName(ToQString(kModifierWindow.Name));
    setWindowTitle(ToQString(kModifierWindow.Title));
    setFont(SansFont(kModifierWindow.FontPixelHeight));

    auto* bar = new QMenuBar(this);
    BuildMenu(bar);

    QWidget* client = MakeClientArea(this, nullptr, bar, kClientSize);
    const std::vector<QWidget*> controls = MakeControls(client, kModifierControls);
    SetTabOrder(*this, kModifierTabOrder);
    FocusOnOpening(this, ControlNamed<QWidget>(controls, kModifierControls, "Button1"));
    ApplyAccessibleTexts(*this, kModifierAccessibleTexts);
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (NamedEmptyWhileEmpty(kModifierControls[i]))
            SayWhenEmpty(static_cast<QLineEdit*>(controls[i]));

    move(kModifierWindow.Position.X, kModifierWindow.Position.Y);
    resize(kClientSize.width(), kClientSize.height() + bar->sizeHint().height());
    // A reader reads the description again whenever the window is active
    // anew, after its menu or an error box, by when it would be stale: it
    // goes with the first thing the player does, opening the menu or any
    // click (which the renderer sees).
    connect(bar->findChild<QMenu*>(ToQString(kModifierMenu.Name.View())), &QMenu::aboutToShow, this,
            [this] { setAccessibleDescription(QString()); });
}

void TForm4::BuildMenu(QMenuBar* bar)
{
    bar->setObjectName(ToQString(kModifierMenuBar));
    QMenu* menu = bar->addMenu(ToQString(kModifierMenu.Caption));
    menu->setObjectName(ToQString(kModifierMenu.Name.View()));
    menu->menuAction()->setObjectName(ToQString(kModifierMenu.Name.View()));
    for (const ModifierEntry& entry : ModifierCatalogue) {
        // Names hold no '&', so Qt makes no accelerator of them.
        QAction* item = menu->addAction(ToQString(entry.Name));
        item->setObjectName(ToQString(entry.MenuItem));
    }
    LetKeysReachUnavailableItems(*bar);
}

} // namespace runovnik
