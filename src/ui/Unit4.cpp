#include "ui/Unit4.h"

#include "forms/ModifierWindowDesign.h"
#include "modifiers/ModifierCatalogue.h"
#include "modifiers/ModifierSheet.h"
#include "ui/ActionRunner.h"
#include "ui/Accessibility.h"
#include "ui/Announce.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/WindowFrame.h"

#include <QAction>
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

} // namespace

TForm4::TForm4(ModifierSheet& sheet, ActionRunner& actions, QWidget* parent)
    : QDialog(parent), sheet_(sheet), actions_(actions)
{
    setObjectName(ToQString(kModifierWindow.Name));
    setWindowTitle(ToQString(kModifierWindow.Title));
    setFont(SansFont(kModifierWindow.FontPixelHeight));

    auto* bar = new QMenuBar(this);
    BuildMenu(bar);

    QWidget* client = MakeClientArea(this, nullptr, bar, kClientSize);
    BuildControls(client);
    SetTabOrder(*this, kModifierTabOrder);
    FocusOnOpening(this, storno_);
    ApplyAccessibleTexts(*this, kModifierAccessibleTexts);
    AnnounceResults();

    move(kModifierWindow.Position.X, kModifierWindow.Position.Y);
    resize(kClientSize.width(), kClientSize.height() + bar->sizeHint().height());
    connect(&actions_, &ActionRunner::Changed, this, &TForm4::Refresh);
    Refresh();
}

void TForm4::BuildMenu(QMenuBar* bar)
{
    bar->setObjectName(ToQString(kModifierMenuBar));
    QMenu* menu = bar->addMenu(ToQString(kModifierMenu.Caption));
    menu->setObjectName(ToQString(kModifierMenu.Name.View()));
    menu->menuAction()->setObjectName(ToQString(kModifierMenu.Name.View()));
    for (std::size_t i = 0; i < ModifierCatalogue.size(); ++i) {
        const ModifierEntry& entry = ModifierCatalogue[i];
        // Names hold no '&', so Qt makes no accelerator of them.
        QAction* item = menu->addAction(ToQString(entry.Name));
        item->setObjectName(ToQString(entry.MenuItem));
        connect(item, &QAction::triggered, this,
                [this, &entry] { actions_.Run([&] { sheet_.ChooseModifier(entry); }); });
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

    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const ModifierRowControls& row = kModifierRowControls[i];
        const int number = static_cast<int>(i) + 1;
        edits_.at(i) = static_cast<QLineEdit*>(named(NumberedName("Edit", row.ValueEdit)));
        minus_.at(i) = static_cast<QPushButton*>(named(NumberedName("Button", row.MinusButton)));
        connect(minus_.at(i), &QPushButton::clicked, this,
                [this, number] { actions_.Run([this, number] { sheet_.StepDown(number); }); });
        plus_.at(i) = static_cast<QPushButton*>(named(NumberedName("Button", row.PlusButton)));
        connect(plus_.at(i), &QPushButton::clicked, this,
                [this, number] { actions_.Run([this, number] { sheet_.StepUp(number); }); });
    }
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        const int box = static_cast<int>(k) + 1;
        boxes_.at(k) = static_cast<QCheckBox*>(named(NumberedName("CheckBox", box)));
        // Only the player's clicks run the rule; the refresh's setChecked emits no clicked().
        connect(boxes_.at(k), &QCheckBox::clicked, this,
                [this, box] { actions_.Run([this, box] { sheet_.BarrierRule(box); }); });
    }

    storno_ = static_cast<QPushButton*>(named("Button1"));
    connect(storno_, &QPushButton::clicked, this, &QDialog::reject);
    add_ = static_cast<QPushButton*>(named("Button2"));
    connect(add_, &QPushButton::clicked, this, [this] { actions_.Run([this] { sheet_.Add(); }); });
}

void TForm4::AnnounceResults()
{
    auto* announcer = new Announcer(*this);
    const std::vector<SpokenValue> totals{
        {QStringLiteral("náročnost"), ownDifficulty_},
        {QStringLiteral("celková náročnost"), totalDifficulty_},
        {QStringLiteral("celková sféra"), totalSphere_},
    };
    const auto after = [&totals](SpokenValue first) {
        std::vector<SpokenValue> values{std::move(first)};
        values.insert(values.end(), totals.begin(), totals.end());
        return values;
    };
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const std::vector<SpokenValue> step = after(SaidWithItsName(edits_.at(i)));
        announcer->After(minus_.at(i), step);
        announcer->After(plus_.at(i), step);
    }
    for (QCheckBox* box : boxes_)
        announcer->After(box, totals);
    const std::vector<SpokenValue> chosen = after({QString(), title_});
    for (QAction* item : items_)
        announcer->After(item, chosen);
}

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        actions_.Run([this] { sheet_.OpeningReset(); });
}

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
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        boxes_.at(k)->setEnabled(cells.BoxEnabled.at(k));
        boxes_.at(k)->setChecked(cells.BoxTicked.at(k));
    }
    add_->setEnabled(cells.AddEnabled);
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_.at(i)->setEnabled(cells.ModifierEnabled.at(i));
}

} // namespace runovnik
