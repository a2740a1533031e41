#include "ui/Unit1.h"

#include "converter/Converter.h"
#include "converter/ConverterCells.h"
#include "sheet/FormulaCatalogue.h"
#include "sheet/FormulaSheet.h"
#include "ui/Accessibility.h"
#include "ui/ActionRunner.h"
#include "ui/Announce.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/MemoLog.h"
#include "ui/WindowFrame.h"
#include "ui/WindowHost.h"

#include <QAction>
#include <QEvent>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>

#include <vector>

namespace runovnik {

namespace {

// clang-format off
constexpr LabelDesign kLabels[] = {
    // name       caption                 left top  w    h   px  bold   fixed
    {"Label1",  "Vyberte formuli",        {  8,   8, 225, 26}, 23, false, true},
    {"Label14", "Náročnost",              {232,   0,  77, 20}, 16},
    {"Label15", "",                       {324,   0,   4, 20}, 16},
    {"Label16", "Sféra",                  {232,  24,  40, 20}, 16},
    {"Label17", "",                       {324,  24,   4, 20}, 16},
    {"Label8",  "Náklonnost",             {232,  48,  83, 20}, 16},
    {"Label13", "",                       {320,  48,   4, 20}, 16},
    {"Label6",  "Vyvolání:",              {  8,  48,  44, 13}},
    {"Label2",  "Poloměr:",               {  8,  64,  41, 13}},
    {"Label3",  "Doba trvání:",           {  8,  80,  59, 13}},
    {"Label4",  "Síla:",                  {  8,  96,  21, 13}},
    {"Label5",  "Detailnost:",            {  8, 112,  50, 13}},
    {"Label7",  "Změna velikosti:",       {  8, 128,  77, 13}},
    {"Label9",  "Jas:",                   {192,  72,  19, 13}},
    {"Label10", "Rychlost:",              {192,  88,  44, 13}},
    {"Label11", "Transpozice:",           {192, 104,  61, 13}},
    {"Label12", "Útočnost:",              {192, 120,  46, 13}},
    {"Label18", "Převodník:",             {368,   8, 114, 29}, 23},
    {"Label23", "bonus",                  {448,  40,  45, 20}, 16},
    {"Label24", "hodnota",                {520,  40,  59, 20}, 16},
    {"Label19", "Vzdálenost:",            {368,  64,  88, 20}, 16},
    {"Label22", "m",                      {584,  64,  14, 20}, 16},
    {"Label20", "Hmotnost:",              {368,  88,  78, 20}, 16},
    {"Label21", "kg",                     {584,  88,  17, 20}, 16},
    {"Label25", "Čas:",                   {368, 120,  35, 20}, 16},
    {"Label26", "Roky",                   {464, 112,  37, 20}, 16},
    {"Label27", "Měs:",                   {536, 112,  37, 20}, 16},
    {"Label28", "Dny:",                   {600, 112,  35, 20}, 16},
    {"Label29", "Hod:",                   {464, 136,  36, 20}, 16},
    {"Label30", "Min:",                   {536, 136,  32, 20}, 16},
    {"Label31", "Kola:",                  {600, 136,  38, 20}, 16},
    {"Label32", "Rysy a Modifikátory:",   {  8, 144, 164, 24}, 19},
};

// The labels that show the sheet's values, by their place in kLabels.
constexpr std::size_t kTitleLabel = 0, kDifficultyLabel = 2, kSphereLabel = 4, kInclinationLabel = 6;
constexpr std::size_t kLogHeadingLabel = std::size(kLabels) - 1;
static_assert(kLabels[kTitleLabel].Name == "Label1" && kLabels[kDifficultyLabel].Name == "Label15"
              && kLabels[kSphereLabel].Name == "Label17" && kLabels[kInclinationLabel].Name == "Label13"
              && kLabels[kLogHeadingLabel].Name == "Label32");

struct EditDesign { int Number; Box Place; };

constexpr EditDesign kEdits[] = {
    { 1, { 88,  48, 25, 21}}, { 2, { 88,  64, 25, 21}}, { 3, { 88,  80, 25, 21}},
    { 4, { 88,  96, 25, 21}}, { 5, { 88, 112, 25, 21}}, { 6, { 88, 128, 25, 21}},
    { 7, {256,  72, 25, 21}}, { 8, {256,  88, 25, 21}}, { 9, {256, 104, 25, 21}},
    {10, {256, 120, 25, 21}},
    {11, {456,  64, 33, 21}}, {12, {520,  64, 57, 21}}, {13, {456,  88, 33, 21}},
    {14, {520,  88, 57, 21}}, {15, {408, 120, 25, 21}}, {16, {640, 136, 25, 21}},
    {17, {576, 136, 25, 21}}, {18, {504, 136, 33, 21}}, {19, {641, 112, 24, 21}},
    {20, {577, 109, 24, 21}}, {21, {505, 109, 32, 21}},
};

// The step buttons: minus of the rows in the first column, plus in the second.
struct NumberedButton { int Number; std::string_view Caption; Box Place; };

constexpr NumberedButton kStepButtonDesigns[] = {
    { 1, "-", {120,  64, 17, 17}}, { 6, "+", {136,  64, 17, 17}},
    { 2, "-", {120,  80, 17, 17}}, { 7, "+", {136,  80, 17, 17}},
    { 3, "-", {120,  96, 17, 17}}, { 8, "+", {136,  96, 17, 17}},
    { 4, "-", {120, 112, 17, 17}}, { 9, "+", {136, 112, 17, 17}},
    { 5, "-", {120, 128, 17, 17}}, {10, "+", {136, 128, 17, 17}},
    {11, "-", {288,  72, 17, 17}}, {15, "+", {304,  72, 17, 17}},
    {12, "-", {288,  88, 17, 17}}, {16, "+", {304,  88, 17, 17}},
    {13, "-", {288, 104, 17, 17}}, {17, "+", {304, 104, 17, 17}},
    {14, "-", {288, 120, 17, 17}}, {18, "+", {304, 120, 17, 17}},
};

constexpr NumberedButton kConverterButtons[] = {
    {19, ">", {488,  64, 17, 17}}, {20, "<", {504,  64, 17, 17}},
    {21, ">", {488,  88, 17, 17}}, {22, "<", {504,  88, 17, 17}},
    {23, ">", {440, 112, 17, 17}}, {24, "<", {440, 128, 17, 17}},
};

constexpr ButtonDesign kModifikuj = {"Button25", "Modifikuj", {488, 176, 75, 25}};
constexpr ButtonDesign kSmazVse   = {"Button26", "Smaž vše",  {488, 200, 75, 25}};

struct LineDesign { QPoint From, To; };

constexpr LineDesign kLines[] = {
    {{353,   0}, {353, 162}}, // outer rule between the formula area and the converter
    {{357,   0}, {357, 158}}, // inner rule
    {{  5,  36}, {200,  36}}, // under the formula title
    {{216,  67}, {340,  67}}, // under difficulty, sphere and inclination
    {{368,  39}, {488,  39}}, // under "Převodník:"
    {{357, 158}, {663, 158}}, // inner rule under the converter
    {{353, 162}, {663, 162}}, // outer rule under the converter
};

// The converter's cells, for following what the user types.
struct ConverterCell { int Number; std::string ConverterCells::*Text; };

constexpr ConverterCell kConverterCells[] = {
    {11, &ConverterCells::DistanceBonus}, {12, &ConverterCells::Metres}, {13, &ConverterCells::MassBonus},
    {14, &ConverterCells::Kilograms}, {15, &ConverterCells::TimeBonus}, {16, &ConverterCells::Rounds},
    {17, &ConverterCells::Minutes}, {18, &ConverterCells::Hours}, {19, &ConverterCells::Days},
    {20, &ConverterCells::Months}, {21, &ConverterCells::Years},
};
using ConverterAction = void (*)(ConverterCells& cells, std::string_view separator);
// What each button does, and the cells it writes (EditN, as the window shows them; 0 ends the list).
struct ConverterButtonAction { int Button; ConverterAction Action; std::array<int, 6> Writes; };

constexpr ConverterButtonAction kConverterActions[] = {
    {19, &BonusToMetres, {12}}, {20, &MetresToBonus, {11}}, {21, &BonusToKilograms, {14}},
    {22, &KilogramsToBonus, {13}},
    {23, [](ConverterCells& cells, std::string_view) { BonusToTime(cells); }, {21, 20, 19, 18, 17, 16}},
    {24, [](ConverterCells& cells, std::string_view) { TimeToBonus(cells); }, {15}},
};
// clang-format on

constexpr std::string_view kTabOrder[] = {
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
    "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
    "Button10", "Button11", "Button12", "Button13", "Button14", "Button15", "Button16", "Button17",
    "Button18", "Edit11", "Button19", "Button20", "Edit12", "Edit13", "Edit14", "Button21", "Button22",
    "Edit15", "Button23", "Button24", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21",
    "Memo1", "Button25", "Button26",
};

constexpr AccessibleText kAccessibleTexts[] = {
    {"Label1",   "", "Název formule"},
    {"Label15",  "", "Náročnost"},
    {"Label17",  "", "Sféra"},
    {"Label13",  "", "Náklonnost"},
    {"Edit1",    "Vyvolání", ""},
    {"Edit2",    "Poloměr", ""},          {"Button1",  "Snížit poloměr", ""},
    {"Button6",  "Zvýšit poloměr", ""},
    {"Edit3",    "Doba trvání", ""},      {"Button2",  "Snížit dobu trvání", ""},
    {"Button7",  "Zvýšit dobu trvání", ""},
    {"Edit4",    "Síla", ""},             {"Button3",  "Snížit sílu", ""},
    {"Button8",  "Zvýšit sílu", ""},
    {"Edit5",    "Detailnost", ""},       {"Button4",  "Snížit detailnost", ""},
    {"Button9",  "Zvýšit detailnost", ""},
    {"Edit6",    "Změna velikosti", ""},  {"Button5",  "Snížit změnu velikosti", ""},
    {"Button10", "Zvýšit změnu velikosti", ""},
    {"Edit7",    "Jas", ""},              {"Button11", "Snížit jas", ""},
    {"Button15", "Zvýšit jas", ""},
    {"Edit8",    "Rychlost", ""},         {"Button12", "Snížit rychlost", ""},
    {"Button16", "Zvýšit rychlost", ""},
    {"Edit9",    "Transpozice", ""},      {"Button13", "Snížit transpozici", ""},
    {"Button17", "Zvýšit transpozici", ""},
    {"Edit10",   "Útočnost", ""},         {"Button14", "Snížit útočnost", ""},
    {"Button18", "Zvýšit útočnost", ""},
    {"Edit11",   "Bonus vzdálenosti", ""},
    {"Button19", "Převést bonus vzdálenosti na metry", ""},
    {"Button20", "Převést metry na bonus vzdálenosti", ""},
    {"Edit12",   "Vzdálenost v metrech", ""},
    {"Edit13",   "Bonus hmotnosti", ""},
    {"Button21", "Převést bonus hmotnosti na kilogramy", ""},
    {"Button22", "Převést kilogramy na bonus hmotnosti", ""},
    {"Edit14",   "Hmotnost v kilogramech", ""},
    {"Edit15",   "Bonus času", ""},
    {"Button23", "Převést bonus času na roky až kola", ""},
    {"Button24", "Převést roky až kola na bonus času", ""},
    {"Edit21",   "Roky", ""},             {"Edit20",   "Měsíce", ""},
    {"Edit19",   "Dny", ""},              {"Edit18",   "Hodiny", ""},
    {"Edit17",   "Minuty", ""},           {"Edit16",   "Kola", ""},
    {"Memo1",    "Rysy a Modifikátory", ""},
    {"Button25", "Modifikuj formuli", ""},
    {"Button26", "Smaž vše", ""},
};

constexpr QSize kClientSize = DesignedClientSize(678, 289, true);
constexpr int kLastSheetEdit = 10; // Edit1 ... Edit10 show the sheet; the user types in the rest
constexpr int kTranspositionEdit = 9;

// A row's step button and the flag of the sheet it shows.
struct StepButton {
    int Number;
    std::array<bool, kParameterRows> FormulaCells::*Flags;
    std::size_t Row;
};

consteval std::array<StepButton, 2 * kParameterRows> StepButtonsByNumber()
{
    std::array<StepButton, 2 * kParameterRows> buttons{};
    std::size_t n = 0;
    for (int number = 1; number <= 18; ++number) {
        for (std::size_t i = 0; i < kParameterRows; ++i) {
            if (kRowControls[i].MinusButton == number)
                buttons.at(n++) = {number, &FormulaCells::MinusEnabled, i};
            if (kRowControls[i].PlusButton == number)
                buttons.at(n++) = {number, &FormulaCells::PlusEnabled, i};
        }
    }
    return buttons;
}
constexpr auto kStepButtons = StepButtonsByNumber();

std::string DecimalSeparatorOf(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? std::string(".") : point.toStdString();
}

} // namespace

TForm1::TForm1(FormulaSheet& sheet, ConverterCells& converter, MemoLog& log, ActionRunner& actions,
               WindowHost& windows)
    : sheet_(sheet), converter_(converter), actions_(actions), windows_(windows),
      decimalSeparator_(DecimalSeparatorOf(QLocale()))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Runovník"));
    setFont(SansFont(11));

    auto* client = new PaintedArea(this, &TForm1::FormPaint);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The frame may shrink below the design: what no longer fits is cut off.
    client->setMinimumSize(0, 0);
    setCentralWidget(client);

    BuildMenu();
    BuildFormulaArea(client);
    BuildConverterArea(client);
    BuildBottomArea(client);
    SetTabOrder();
    ApplyAccessibleTexts(*this, kAccessibleTexts);
    AnnounceResults();
    for (int number = 1; number <= kLastSheetEdit; ++number)
        SayWhenEmpty(Edit(number));
    // The log's heading starts inside the last row's edit box, which would
    // hide the tops of its letters; raised, it covers the last row's buttons
    // by a pixel, so clicks go through it.
    logHeading_->raise();
    logHeading_->setAttribute(Qt::WA_TransparentForMouseEvents);
    log.Attach(memo_);

    move(105, 181);
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    connect(&actions_, &ActionRunner::Changed, this, &TForm1::Refresh);
    Refresh();
}

void TForm1::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    formulas_ = bar->addMenu(QStringLiteral("Formule"));
    formulas_->setObjectName(QStringLiteral("Npovda1"));
    formulas_->menuAction()->setObjectName(QStringLiteral("Npovda1"));
    for (const FormulaEntry& entry : FormulaCatalogue) {
        // Captions hold no '&', so Qt makes no accelerator of them.
        QAction* item = formulas_->addAction(ToQString(entry.Caption));
        item->setObjectName(ToQString(entry.MenuItem));
        connect(item, &QAction::triggered, this,
                [this, &entry] { actions_.Run([&] { sheet_.SelectFormula(entry); }); });
    }

    traits_ = bar->addAction(QStringLiteral("Rysy"));
    traits_->setObjectName(QStringLiteral("Rysy1"));
    connect(traits_, &QAction::triggered, this, [this] { actions_.Run([this] { windows_.ShowTraits(); }); });

    QAction* about = bar->addAction(QStringLiteral("O programu"));
    about->setObjectName(QStringLiteral("Oprogramu3"));
    connect(about, &QAction::triggered, this, [this] { windows_.ShowAbout(); });

    QAction* help = bar->addAction(QStringLiteral("Nápověda"));
    help->setObjectName(QStringLiteral("Npovda2"));
    connect(help, &QAction::triggered, this, [this] { windows_.ShowHelp(); });
}

void TForm1::BuildFormulaArea(QWidget* client)
{
    std::array<QLabel*, std::size(kLabels)> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = MakeLabel(client, kLabels[i]);
    title_ = labels[kTitleLabel];
    difficulty_ = labels[kDifficultyLabel];
    sphere_ = labels[kSphereLabel];
    inclination_ = labels[kInclinationLabel];
    logHeading_ = labels[kLogHeadingLabel];
    for (const EditDesign& design : kEdits) {
        const bool userTypesHere = design.Number > kLastSheetEdit;
        edits_.at(static_cast<std::size_t>(design.Number - 1)) =
            MakeEdit(client, NumberedName("Edit", design.Number), design.Place, userTypesHere);
    }
    for (const NumberedButton& design : kStepButtonDesigns)
        buttons_.at(static_cast<std::size_t>(design.Number - 1)) =
            MakeButton(client, {NumberedName("Button", design.Number), design.Caption, design.Place}, false);
    for (std::size_t i = 0; i < kParameterRows; ++i) {
        const int row = static_cast<int>(i) + 1;
        const RowControls& controls = kRowControls[i];
        connect(Button(controls.PlusButton), &QPushButton::clicked, this,
                [this, row] { actions_.Run([this, row] { sheet_.StepUp(row); }); });
        connect(Button(controls.MinusButton), &QPushButton::clicked, this,
                [this, row] { actions_.Run([this, row] { sheet_.StepDown(row); }); });
    }
}

void TForm1::BuildConverterArea(QWidget* client)
{
    for (const NumberedButton& design : kConverterButtons)
        buttons_.at(static_cast<std::size_t>(design.Number - 1)) =
            MakeButton(client, {NumberedName("Button", design.Number), design.Caption, design.Place}, true);
    for (const ConverterCell& cell : kConverterCells) {
        QLineEdit* edit = Edit(cell.Number);
        auto text = cell.Text;
        // Not only typing: paste, undo, an input method and assistive tools
        // change the text too, and a conversion must read what is shown.
        connect(edit, &QLineEdit::textChanged, this,
                [this, text](const QString& shown) { converter_.*text = shown.toStdString(); });
    }
    for (const ConverterButtonAction& button : kConverterActions) {
        connect(Button(button.Button), &QPushButton::clicked, this, [this, action = button.Action] {
            actions_.Run([this, action] { action(converter_, decimalSeparator_); });
        });
    }
}

void TForm1::BuildBottomArea(QWidget* client)
{
    memo_ = new QPlainTextEdit(client);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(8, 168, 465, 65);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setTabChangesFocus(true);

    modify_ = MakeButton(client, kModifikuj, false);
    connect(modify_, &QPushButton::clicked, this, [this] { actions_.Run([this] { windows_.ShowModifiers(); }); });
    clearAll_ = MakeButton(client, kSmazVse, true);
    // Neither can fail, so the order is free.
    connect(clearAll_, &QPushButton::clicked, this, [this] {
        actions_.Run([this] {
            sheet_.ClearAll();
            converter_.Clear();
        });
    });
}

void TForm1::SetTabOrder()
{
    QWidget* previous = nullptr;
    for (std::string_view name : kTabOrder) {
        auto* widget = findChild<QWidget*>(ToQString(name));
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void TForm1::AnnounceResults()
{
    auto* announcer = new Announcer(*this, actions_);
    announcer_ = announcer;
    const SpokenValue difficulty{QStringLiteral("náročnost"), difficulty_};
    const SpokenValue sphere{QStringLiteral("sféra"), sphere_};
    announcer->After(clearAll_, [this] { return QStringLiteral("Vše smazáno. ") + title_->text(); });
    for (const RowControls& row : kRowControls) {
        const std::vector<SpokenValue> step{SaidWithItsName(Edit(row.ValueEdit)), difficulty, sphere};
        announcer->After(Button(row.MinusButton), step);
        announcer->After(Button(row.PlusButton), step);
    }
    for (const ConverterButtonAction& button : kConverterActions) {
        std::vector<SpokenValue> written;
        for (int edit : button.Writes)
            if (edit != 0)
                written.push_back(SaidWithItsName(Edit(edit)));
        announcer->After(Button(button.Button), written);
    }
    const std::vector<SpokenValue> chosen{{QString(), title_}, difficulty, sphere};
    for (QAction* item : formulas_->actions())
        announcer->After(item, chosen);
}

void TForm1::SayTraitsApplied(const std::string& loggedLine)
{
    const QString values = Describe({{QStringLiteral("náročnost"), difficulty_}, {QStringLiteral("sféra"), sphere_}});
    announcer_->Say(LoggedThen(ToQString(loggedLine), values));
}

QPushButton* TForm1::Button(int number) const
{
    return buttons_.at(static_cast<std::size_t>(number - 1));
}

QLineEdit* TForm1::Edit(int number) const
{
    return edits_.at(static_cast<std::size_t>(number - 1));
}

void TForm1::changeEvent(QEvent* event)
{
    // Qt's default locale is the one of start-up; a later change of the
    // user's settings shows in the system locale.
    if (event->type() == QEvent::LocaleChange)
        decimalSeparator_ = DecimalSeparatorOf(QLocale::system());
    QMainWindow::changeEvent(event);
}

void TForm1::FormPaint(QPainter& painter)
{
    for (const LineDesign& line : kLines)
        DrawLine(painter, 3, line.From, line.To);
}

void TForm1::Refresh()
{
    const FormulaCells& cells = sheet_.Cells();
    ShowText(title_, ToQString(cells.Title));             // Label1
    ShowText(inclination_, ToQString(cells.Inclination)); // Label13
    ShowText(difficulty_, ToQString(cells.Difficulty));   // Label15
    ShowText(sphere_, ToQString(cells.Sphere));           // Label17
    ShowText(Edit(1), ToQString(cells.Invocation));
    for (std::size_t i = 0; i < kParameterRows; ++i)
        ShowText(Edit(kRowControls[i].ValueEdit), ToQString(cells.RowValues[i]));
    ShowText(Edit(kTranspositionEdit), ToQString(cells.Transposition));
    // In the order of the buttons' numbers, which is their tab order: a
    // focused button that is disabled hands the focus on to the next one.
    for (const StepButton& button : kStepButtons)
        Button(button.Number)->setEnabled((cells.*button.Flags)[button.Row]);
    for (const ConverterCell& cell : kConverterCells)
        ShowText(Edit(cell.Number), ToQString(converter_.*cell.Text));
    modify_->setEnabled(cells.ModifyEnabled); // Button25
    traits_->setEnabled(cells.TraitsEnabled); // Rysy1
}

} // namespace runovnik
