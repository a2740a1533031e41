#include "ui/Unit1.h"

#include "converter/Converter.h"
#include "converter/ConverterCells.h"
#include "forms/MainWindowDesign.h"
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

// The labels that show the sheet's values.
constexpr std::size_t kTitleLabel = IndexOf(kMainControls, "Label1");
constexpr std::size_t kDifficultyLabel = IndexOf(kMainControls, "Label15");
constexpr std::size_t kSphereLabel = IndexOf(kMainControls, "Label17");
constexpr std::size_t kInclinationLabel = IndexOf(kMainControls, "Label13");
constexpr std::size_t kLogHeadingLabel = IndexOf(kMainControls, "Label32");

// clang-format off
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

constexpr QSize kClientSize = ClientSizeOf(kMainWindow);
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

QAction* AddCommand(QMenuBar* bar, const MenuItemDesign& design)
{
    QAction* item = bar->addAction(ToQString(design.Caption));
    item->setObjectName(ToQString(design.Name.View()));
    return item;
}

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
    setObjectName(ToQString(kMainWindow.Name));
    setWindowTitle(ToQString(kMainWindow.Title));
    setFont(SansFont(kMainWindow.FontPixelHeight));

    auto* client = new PaintedArea(this, &TForm1::FormPaint);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The frame may shrink below the design: what no longer fits is cut off.
    client->setMinimumSize(0, 0);
    setCentralWidget(client);

    BuildMenu();
    BuildControls(client);
    SetTabOrder(*this, kMainTabOrder);
    ApplyAccessibleTexts(*this, kMainAccessibleTexts);
    AnnounceResults();
    // The log's heading starts inside the last row's edit box, which would
    // hide the tops of its letters; raised, it covers the last row's buttons
    // by a pixel, so clicks go through it.
    logHeading_->raise();
    logHeading_->setAttribute(Qt::WA_TransparentForMouseEvents);
    log.Attach(memo_);

    move(kMainWindow.Position.X, kMainWindow.Position.Y);
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    connect(&actions_, &ActionRunner::Changed, this, &TForm1::Refresh);
    Refresh();
}

void TForm1::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(ToQString(kMainMenuBar));

    formulas_ = bar->addMenu(ToQString(kFormulaMenu.Caption));
    formulas_->setObjectName(ToQString(kFormulaMenu.Name.View()));
    formulas_->menuAction()->setObjectName(ToQString(kFormulaMenu.Name.View()));
    for (const FormulaEntry& entry : FormulaCatalogue) {
        // Captions hold no '&', so Qt makes no accelerator of them.
        QAction* item = formulas_->addAction(ToQString(entry.Caption));
        item->setObjectName(ToQString(entry.MenuItem));
        connect(item, &QAction::triggered, this,
                [this, &entry] { actions_.Run([&] { sheet_.SelectFormula(entry); }); });
    }

    traits_ = AddCommand(bar, kTraitsItem);
    connect(traits_, &QAction::triggered, this, [this] { actions_.Run([this] { windows_.ShowTraits(); }); });

    QAction* about = AddCommand(bar, kAboutItem);
    connect(about, &QAction::triggered, this, [this] { windows_.ShowAbout(); });

    QAction* help = AddCommand(bar, kHelpItem);
    connect(help, &QAction::triggered, this, [this] { windows_.ShowHelp(); });
}

void TForm1::BuildControls(QWidget* client)
{
    const std::vector<QWidget*> controls = MakeControls(client, kMainControls);
    const auto named = [&controls](std::string_view name) { return ControlNamed<QWidget>(controls, kMainControls, name); };
    title_ = static_cast<QLabel*>(controls[kTitleLabel]);
    difficulty_ = static_cast<QLabel*>(controls[kDifficultyLabel]);
    sphere_ = static_cast<QLabel*>(controls[kSphereLabel]);
    inclination_ = static_cast<QLabel*>(controls[kInclinationLabel]);
    logHeading_ = static_cast<QLabel*>(controls[kLogHeadingLabel]);
    for (std::size_t i = 0; i < edits_.size(); ++i)
        edits_.at(i) = static_cast<QLineEdit*>(named(NumberedName("Edit", static_cast<int>(i) + 1)));
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_.at(i) = static_cast<QPushButton*>(named(NumberedName("Button", static_cast<int>(i) + 1)));
    memo_ = static_cast<QPlainTextEdit*>(named("Memo1"));
    modify_ = static_cast<QPushButton*>(named("Button25"));
    clearAll_ = static_cast<QPushButton*>(named("Button26"));

    for (std::size_t i = 0; i < kParameterRows; ++i) {
        const int row = static_cast<int>(i) + 1;
        const RowControls& rowControls = kRowControls[i];
        connect(Button(rowControls.PlusButton), &QPushButton::clicked, this,
                [this, row] { actions_.Run([this, row] { sheet_.StepUp(row); }); });
        connect(Button(rowControls.MinusButton), &QPushButton::clicked, this,
                [this, row] { actions_.Run([this, row] { sheet_.StepDown(row); }); });
    }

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

    connect(modify_, &QPushButton::clicked, this, [this] { actions_.Run([this] { windows_.ShowModifiers(); }); });
    // Neither can fail, so the order is free.
    connect(clearAll_, &QPushButton::clicked, this, [this] {
        actions_.Run([this] {
            sheet_.ClearAll();
            converter_.Clear();
        });
    });
}

void TForm1::AnnounceResults()
{
    auto* announcer = new Announcer(*this);
    const SpokenValue difficulty{QStringLiteral("náročnost"), difficulty_};
    const SpokenValue sphere{QStringLiteral("sféra"), sphere_};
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
    for (const LineDesign& line : kMainLines)
        DrawLine(painter, line);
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
