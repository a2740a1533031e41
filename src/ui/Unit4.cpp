#include "ui/Unit4.h"

#include "modifiers/ModifierCatalogue.h"
#include "modifiers/ModifierSheet.h"
#include "ui/ActionRunner.h"
#include "ui/Accessibility.h"
#include "ui/Announce.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/MemoLog.h"
#include "ui/WindowFrame.h"

#include <QAbstractButton>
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

// clang-format off
constexpr LabelDesign kLabels[] = {
    // name       caption                   left top  w    h   px  bold
    {"Label1",  "Vyberte Modifikátor:",     {  8,   0, 213, 29}, 23},
    {"Label15", "+ Náročnosti:",            {248,   0, 100, 20}, 16},
    {"Label18", "",                         {360,   0,   4, 20}, 16},
    {"Label17", "- Náklonnosti:",           {248,  16, 102, 20}, 16},
    {"Label19", "",                         {356,  16,   4, 20}, 16},
    {"Label8",  "+ Vyvolání:",              {248,  32,  81, 20}, 16},
    {"Label20", "",                         {356,  32,   4, 20}, 16},
    {"Label21", "Celk. Nár:",               {384,   0,  73, 20}, 16},
    {"Label23", "",                         {468,   0,   4, 20}, 16},
    {"Label22", "Celk. Sféra:",             {384,  16,  86, 20}, 16},
    {"Label24", "",                         {468,  16,   4, 20}, 16},
    {"Label12", "Bariéra:",                 {184,  40,  45, 13}, 11, true},
};

// The labels that show the sheet's values, by their place in kLabels.
constexpr std::size_t kTitleLabel = 0, kOwnDifficultyLabel = 2, kInclinationLabel = 4, kInvocationLabel = 6,
                      kTotalDifficultyLabel = 8, kTotalSphereLabel = 10;
static_assert(kLabels[kTitleLabel].Name == "Label1" && kLabels[kOwnDifficultyLabel].Name == "Label18"
              && kLabels[kInclinationLabel].Name == "Label19" && kLabels[kInvocationLabel].Name == "Label20"
              && kLabels[kTotalDifficultyLabel].Name == "Label23" && kLabels[kTotalSphereLabel].Name == "Label24");

// One parameter row: caption label, value cell, minus, plus and the barrier
// box, all on the row's top line. Names and captions follow the sheet's rows.
struct RowDesign {
    int Top, CaptionLeft, CaptionWidth, ValueLeft, MinusLeft, PlusLeft;
    int BoxLeft; // 0: no box
};

constexpr RowDesign kRows[] = {
    // top  caption  width  value  minus  plus  box
    {  48,    8,     41,     80,   112,   128,    0},  //  1 "Poloměr:"
    {  64,    8,     65,     80,   112,   128,    0},  //  2 "Práh citlivosti:"
    {  80,    8,     21,     80,   112,   128,    0},  //  3 "Síla:"
    {  96,    8,     35,     80,   112,   128,    0},  //  4 "Kvalita:"
    { 112,    8,     31,     80,   112,   128,    0},  //  5 "Počet:"
    { 128,    8,     45,     80,   112,   128,    0},  //  6 "Odolnost:"
    {  56,  208,     73,    296,   328,   344,  368},  //  7 "+ Neviditelnost:"
    {  72,  208,     76,    296,   328,   344,  369},  //  8 "+ Neslyšitelnost:"
    {  88,  208,     79,    296,   328,   344,  369},  //  9 "+ Nevycítitelnost"
    { 104,  184,     64,    272,   304,   320,    0},  // 10 "Neviditelnost:"
    { 120,  184,     44,    272,   304,   320,    0},  // 11 "Rychlost:"
    { 136,  184,     46,    272,   304,   320,    0},  // 12 "Útočnost:"
};

constexpr ButtonDesign kStorno = {"Button1", "Storno", {312, 160, 75, 25}};
constexpr ButtonDesign kPridej = {"Button2", "Přidej", {392, 160, 75, 25}};
// clang-format on

constexpr AccessibleText kAccessibleTexts[] = {
    {"Label1",   "", "Název modifikátoru"},
    {"Label18",  "", "Náročnost modifikátoru"},
    {"Label19",  "", "Změna náklonnosti"},
    {"Label20",  "", "Změna vyvolání"},
    {"Label23",  "", "Celková náročnost"},
    {"Label24",  "", "Celková sféra"},
    {"Edit1",    "Poloměr", ""},            {"Button3",  "Snížit poloměr", ""},
    {"Button4",  "Zvýšit poloměr", ""},
    {"Edit2",    "Práh citlivosti", ""},    {"Button5",  "Snížit práh citlivosti", ""},
    {"Button17", "Zvýšit práh citlivosti", ""},
    {"Edit3",    "Síla", ""},               {"Button6",  "Snížit sílu", ""},
    {"Button18", "Zvýšit sílu", ""},
    {"Edit4",    "Kvalita", ""},            {"Button7",  "Snížit kvalitu", ""},
    {"Button19", "Zvýšit kvalitu", ""},
    {"Edit5",    "Počet", ""},              {"Button8",  "Snížit počet", ""},
    {"Button20", "Zvýšit počet", ""},
    {"Edit6",    "Odolnost", ""},           {"Button9",  "Snížit odolnost", ""},
    {"Button21", "Zvýšit odolnost", ""},
    {"Edit7",    "Bariéra, neviditelnost", ""},   {"Button11", "Snížit neviditelnost bariéry", ""},
    {"Button23", "Zvýšit neviditelnost bariéry", ""},
    {"CheckBox1", "Použij za +3 k Nár., neviditelnost bariéry", ""},
    {"Edit8",    "Bariéra, neslyšitelnost", ""},  {"Button12", "Snížit neslyšitelnost bariéry", ""},
    {"Button24", "Zvýšit neslyšitelnost bariéry", ""},
    {"CheckBox2", "Použij za +3 k Nár., neslyšitelnost bariéry", ""},
    {"Edit9",    "Bariéra, nevycítitelnost", ""}, {"Button13", "Snížit nevycítitelnost bariéry", ""},
    {"Button25", "Zvýšit nevycítitelnost bariéry", ""},
    {"CheckBox3", "Použij za +3 k Nár., nevycítitelnost bariéry", ""},
    {"Edit10",   "Neviditelnost", ""},      {"Button14", "Snížit neviditelnost", ""},
    {"Button26", "Zvýšit neviditelnost", ""},
    {"Edit11",   "Rychlost", ""},           {"Button15", "Snížit rychlost", ""},
    {"Button27", "Zvýšit rychlost", ""},
    {"Edit12",   "Útočnost", ""},           {"Button16", "Snížit útočnost", ""},
    {"Button28", "Zvýšit útočnost", ""},
    {"Button1",  "Storno, zavřít okno", ""},
    {"Button2",  "Přidej modifikátor k formuli", ""},
};

constexpr char kBoxCaption[] = "Použij za +3 k Nár.";
constexpr QSize kClientSize = DesignedClientSize(498, 237, true);

} // namespace

TForm4::TForm4(ModifierSheet& sheet, const MemoLog& log, ActionRunner& actions, QWidget* parent)
    : QDialog(parent), sheet_(sheet), log_(log), actions_(actions)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Modifikátory"));
    setFont(SansFont(11));

    auto* bar = new QMenuBar(this);
    BuildMenu(bar);

    QWidget* client = MakeClientArea(this, nullptr, bar, kClientSize);
    BuildControls(client);
    SetTabOrder();
    FocusOnOpening(this, storno_);
    ApplyAccessibleTexts(*this, kAccessibleTexts);
    AnnounceResults();
    for (QLineEdit* cell : edits_)
        SayWhenEmpty(cell);

    move(287, 174);
    resize(kClientSize.width(), kClientSize.height() + bar->sizeHint().height());
    connect(&actions_, &ActionRunner::Changed, this, &TForm4::Refresh);
    // A reader reads the description again whenever the window is active
    // anew, after its menu or an error box, by when it would be stale: it
    // goes with the first thing the player does.
    const auto forget = [this] { setAccessibleDescription(QString()); };
    connect(findChild<QMenu*>(QStringLiteral("Modifiktor1")), &QMenu::aboutToShow, this, forget);
    for (QAbstractButton* control : findChildren<QAbstractButton*>())
        connect(control, &QAbstractButton::clicked, this, forget);
    Refresh();
}

void TForm4::BuildMenu(QMenuBar* bar)
{
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* menu = bar->addMenu(QStringLiteral("Modifikátor"));
    menu->setObjectName(QStringLiteral("Modifiktor1"));
    menu->menuAction()->setObjectName(QStringLiteral("Modifiktor1"));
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
    std::array<QLabel*, std::size(kLabels)> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = MakeLabel(client, kLabels[i]);
    title_ = labels[kTitleLabel];
    ownDifficulty_ = labels[kOwnDifficultyLabel];
    inclinationChange_ = labels[kInclinationLabel];
    invocationChange_ = labels[kInvocationLabel];
    totalDifficulty_ = labels[kTotalDifficultyLabel];
    totalSphere_ = labels[kTotalSphereLabel];

    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const RowDesign& design = kRows[i];
        const ModifierRowControls& controls = kModifierRowControls[i];
        const int row = static_cast<int>(i) + 1;
        MakeLabel(client, {NumberedName("Label", controls.CaptionLabel), controls.Caption,
                           {design.CaptionLeft, design.Top, design.CaptionWidth, 13}});

        edits_.at(i) = MakeEdit(client, NumberedName("Edit", controls.ValueEdit), {design.ValueLeft, design.Top, 25, 21},
                                false);

        QPushButton* minus = MakeButton(
            client, {NumberedName("Button", controls.MinusButton), "-", {design.MinusLeft, design.Top, 17, 17}}, false);
        minus_.at(i) = minus;
        connect(minus, &QPushButton::clicked, this,
                [this, row] { actions_.Run([this, row] { sheet_.StepDown(row); }); });

        QPushButton* plus = MakeButton(
            client, {NumberedName("Button", controls.PlusButton), "+", {design.PlusLeft, design.Top, 17, 17}}, false);
        plus_.at(i) = plus;
        connect(plus, &QPushButton::clicked, this,
                [this, row] { actions_.Run([this, row] { sheet_.StepUp(row); }); });

        if (design.BoxLeft != 0) {
            const int box = row - kFirstBarrierRow + 1;
            QCheckBox* check = MakeCheckBox(client, NumberedName("CheckBox", box), kBoxCaption,
                                            {design.BoxLeft, design.Top, 121, 17});
            check->setEnabled(false);
            boxes_.at(static_cast<std::size_t>(box - 1)) = check;
            // Only the player's clicks run the rule; the refresh's setChecked emits no clicked().
            connect(check, &QCheckBox::clicked, this,
                    [this, box] { actions_.Run([this, box] { sheet_.BarrierRule(box); }); });
        }
    }

    storno_ = MakeButton(client, kStorno, true);
    connect(storno_, &QPushButton::clicked, this, &QDialog::reject);
    add_ = MakeButton(client, kPridej, false);
    connect(add_, &QPushButton::clicked, this, [this] { actions_.Run([this] { sheet_.Add(); }); });
}

void TForm4::AnnounceResults()
{
    auto* announcer = new Announcer(*this, actions_);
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
    // What "Přidej" wrote into the main window are the totals.
    announcer->After(add_, [this] {
        return LoggedThen(ToQString(log_.LastLogged()),
                          Describe({{QStringLiteral("náročnost"), totalDifficulty_}, {QStringLiteral("sféra"), totalSphere_}}));
    });
}

void TForm4::SetTabOrder()
{
    std::vector<QWidget*> order{storno_, add_};
    for (std::size_t i = 0; i < 6; ++i)
        order.push_back(edits_.at(i));
    // The step buttons by their numbers.
    std::vector<std::pair<int, QPushButton*>> steps;
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        steps.emplace_back(kModifierRowControls[i].MinusButton, minus_.at(i));
        steps.emplace_back(kModifierRowControls[i].PlusButton, plus_.at(i));
    }
    std::sort(steps.begin(), steps.end());
    for (const auto& step : steps)
        order.push_back(step.second);
    for (QCheckBox* box : boxes_)
        order.push_back(box);
    for (std::size_t i = 6; i < edits_.size(); ++i)
        order.push_back(edits_.at(i));
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        actions_.Run([this] { sheet_.OpeningReset(); });
        // A reader says this after the window's title as it opens.
        setAccessibleDescription(Describe({{QString(), title_},
                                           {QStringLiteral("celková náročnost"), totalDifficulty_},
                                           {QStringLiteral("celková sféra"), totalSphere_}}));
    }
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
