/*
 * Builds the modifier window and keeps it in step with the modifier sheet. Clicks and menu choices
 * go to Perform(), which runs their rule through the ActionRunner; the runner's Changed signal
 * calls Refresh(), which copies the sheet into the widgets. The rules get the models and no
 * widget, so what is shown is never read back here. Each time the program shows the window, the
 * opening rule runs first and the text for a screen reader is taken after it.
 */
#include "ui/Unit4.h"

#include "forms/ModifierWindowDesign.h"
#include "forms/Spoken.h"
#include "modifiers/ModifierCatalogue.h"
#include "modifiers/ModifierSheet.h"
#include "ui/ActionRunner.h"
#include "ui/Accessibility.h"
#include "ui/Announce.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/WindowFrame.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace runovnik {

namespace {

constexpr QSize kClientSize = ClientSizeOf(kModifierWindow);

// Both kinds are QAbstractButtons, which lets the callers cast to that class and use clicked() for
// either.
bool IsClickable(const ControlDesign& design)
{
    return design.Kind == ControlKind::Button || design.Kind == ControlKind::CheckBox;
}

} // namespace

TForm4::TForm4(Models& models, ActionRunner& actions, QWidget* parent)
    : QDialog(parent), models_(models), sheet_(models.Modifiers), actions_(actions)
{
    setObjectName(ToQString(kModifierWindow.Name));
    setWindowTitle(ToQString(kModifierWindow.Title));
    setFont(SansFont(kModifierWindow.FontPixelHeight));

    // A QDialog has no menu bar of its own, unlike a QMainWindow, so the bar is made here, given
    // to the client area's layout and counted in the window's height below.
    auto* bar = new QMenuBar(this);
    BuildMenu(bar);

    QWidget* client = MakeClientArea(this, nullptr, bar, kClientSize);
    BuildControls(client);
    SetTabOrder(*this, kModifierTabOrder);
    // Needs storno_, which BuildControls() has set.
    FocusOnOpening(this, storno_);
    ApplyAccessibleTexts(*this, kModifierAccessibleTexts);
    AnnounceResults();

    move(kModifierWindow.Position.X, kModifierWindow.Position.Y);
    resize(kClientSize.width(), kClientSize.height() + bar->sizeHint().height());
    connect(&actions_, &ActionRunner::Changed, this, &TForm4::Refresh);
    // A reader reads the description again whenever the window is active
    // anew, after its menu or an error box, by when it would be stale: it
    // goes with the first thing the player does.
    const auto forget = [this] { setAccessibleDescription(QString()); };
    // The menu is found by the name that BuildMenu() gave it; its action bears the same name, and
    // the type tells the two apart.
    connect(bar->findChild<QMenu*>(ToQString(kModifierMenu.Name.View())), &QMenu::aboutToShow, this, forget);
    // Finds the check boxes as well as the push buttons. These connections come after those of
    // BuildControls(), and Qt calls slots in the order of connection, so a control's rule runs
    // before the description is cleared.
    for (QAbstractButton* control : findChildren<QAbstractButton*>())
        connect(control, &QAbstractButton::clicked, this, forget);
    Refresh();
}

void TForm4::BuildMenu(QMenuBar* bar)
{
    bar->setObjectName(ToQString(kModifierMenuBar));
    QMenu* menu = bar->addMenu(ToQString(kModifierMenu.Caption));
    menu->setObjectName(ToQString(kModifierMenu.Name.View()));
    menu->menuAction()->setObjectName(ToQString(kModifierMenu.Name.View()));
    // Item i stands for catalogue entry i, and Refresh() enables it by the flag with the same
    // index, so the menu must keep the catalogue's order. items_ has 18 places; a longer catalogue
    // throws from at().
    for (std::size_t i = 0; i < ModifierCatalogue.size(); ++i) {
        const ModifierEntry& entry = ModifierCatalogue[i];
        // Names hold no '&', so Qt makes no accelerator of them.
        QAction* item = menu->addAction(ToQString(entry.Name));
        item->setObjectName(ToQString(entry.MenuItem));
        if (const std::optional<ControlAction> action = ActionOf(kModifierWindow.Name, entry.MenuItem))
            connect(item, &QAction::triggered, this, [this, action = *action] { Perform(action); });
        items_.at(i) = item;
    }
}

void TForm4::BuildControls(QWidget* client)
{
    const std::vector<QWidget*> controls = MakeControls(client, kModifierControls);
    const auto named = [&controls](std::string_view name) {
        return ControlNamed<QWidget>(controls, kModifierControls, name);
    };
    title_ = static_cast<QLabel*>(named("Label1"));
    ownDifficulty_ = static_cast<QLabel*>(named("Label18"));
    inclinationChange_ = static_cast<QLabel*>(named("Label19"));
    invocationChange_ = static_cast<QLabel*>(named("Label20"));
    totalDifficulty_ = static_cast<QLabel*>(named("Label23"));
    totalSphere_ = static_cast<QLabel*>(named("Label24"));

    // These arrays are indexed by row, not by the number in the control's name as in the main
    // window: the table says which EditN and ButtonN belong to row i.
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const ModifierRowControls& row = kModifierRowControls[i];
        edits_.at(i) = static_cast<QLineEdit*>(named(NumberedName("Edit", row.ValueEdit)));
        minus_.at(i) = static_cast<QPushButton*>(named(NumberedName("Button", row.MinusButton)));
        plus_.at(i) = static_cast<QPushButton*>(named(NumberedName("Button", row.PlusButton)));
    }
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        boxes_.at(k) = static_cast<QCheckBox*>(named(NumberedName("CheckBox", static_cast<int>(k) + 1)));
    storno_ = static_cast<QPushButton*>(named("Button1"));
    add_ = static_cast<QPushButton*>(named("Button2"));

    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!IsClickable(kModifierControls[i]))
            continue;
        // A control without an action is left unconnected, yet AnnounceResults() still registers
        // it with the announcer.
        const std::optional<ControlAction> action = ActionOf(kModifierWindow.Name, kModifierControls[i].Name.View());
        if (!action)
            continue;
        // Only the player's clicks run a box's rule; the refresh's setChecked emits no clicked().
        connect(static_cast<QAbstractButton*>(controls[i]), &QAbstractButton::clicked, this,
                [this, action = *action] { Perform(action); });
    }
    controls_ = controls;
}

// Closing changes no model, so it goes past the runner. Any other action must carry a rule,
// because it is called without a check for null.
void TForm4::Perform(const ControlAction& action)
{
    if (action.Then == WindowStep::Close) {
        reject();
        return;
    }
    actions_.Run([this, &action] { action.Rule(models_, action.Argument); });
}

// The announcer is kept, as showEvent() asks it for the opening text. controls_ and items_ must be
// filled before this runs.
void TForm4::AnnounceResults()
{
    announcer_ = new Announcer(*this, actions_, models_.Sheet);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (IsClickable(kModifierControls[i]))
            announcer_->After(static_cast<QAbstractButton*>(controls_[i]));
        else if (NamedEmptyWhileEmpty(kModifierControls[i]))
            SayWhenEmpty(static_cast<QLineEdit*>(controls_[i]));
    }
    for (QAction* item : items_)
        announcer_->After(item);
}

// A spontaneous event comes from the window system, for instance when a minimised window is
// restored, and is no new opening. For a real one the rule has to run before OnOpening() is asked,
// so that the description tells of the state after the reset.
void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        if (auto* opening = OpeningRule(kModifierWindow.Name))
            actions_.Run([this, opening] { opening(models_); });
        // A reader says this after the window's title as it opens.
        setAccessibleDescription(announcer_->OnOpening());
    }
}

// Sets every text, flag and tick anew instead of tracking what has changed, so a new cell of the
// sheet needs its own line here to be seen.
void TForm4::Refresh()
{
    const ModifierCells& cells = sheet_.cells;
    ShowText(title_, ToQString(cells.Title));                         // Label1
    ShowText(ownDifficulty_, ToQString(cells.OwnDifficulty));         // Label18
    ShowText(inclinationChange_, ToQString(cells.InclinationChange)); // Label19
    ShowText(invocationChange_, ToQString(cells.InvocationChange));   // Label20
    ShowText(totalDifficulty_, ToQString(cells.TotalDifficulty));     // Label23
    ShowText(totalSphere_, ToQString(cells.TotalSphere));             // Label24
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        ShowText(edits_.at(i), ToQString(cells.RowValues.at(i)));
        minus_.at(i)->setEnabled(cells.MinusEnabled.at(i));
        plus_.at(i)->setEnabled(cells.PlusEnabled.at(i));
    }
    // Whether a box can be used and whether it is ticked are separate flags, so a disabled box can
    // still show its tick.
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        boxes_.at(k)->setEnabled(cells.BoxEnabled.at(k));
        boxes_.at(k)->setChecked(cells.BoxTicked.at(k));
    }
    add_->setEnabled(cells.AddEnabled);
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_.at(i)->setEnabled(cells.ModifierEnabled.at(i));
}

} // namespace runovnik
