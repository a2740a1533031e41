/*
 * Builds the main window from the design tables, connects its controls and menu items to their
 * rules, and copies the models' cells into the widgets. A click or a chosen menu item goes to
 * Perform(), which hands the rule to the ActionRunner; the runner's Changed signal then calls
 * Refresh(). The converter's boxes also work the other way: each change of their text is written
 * into the models at once. The constructor keeps an order: menu and controls are made first,
 * because the announcer and the first Refresh() use the pointers stored while making them.
 */
#include "ui/Unit1.h"

#include "converter/ConverterCells.h"
#include "forms/MainWindowDesign.h"
#include "forms/Spoken.h"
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
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace runovnik {

namespace {

// The labels that show the sheet's values.
constexpr std::size_t kTitleLabel = IndexOf(kMainControls, "Label1");
constexpr std::size_t kDifficultyLabel = IndexOf(kMainControls, "Label15");
constexpr std::size_t kSphereLabel = IndexOf(kMainControls, "Label17");
constexpr std::size_t kInclinationLabel = IndexOf(kMainControls, "Label13");
constexpr std::size_t kLogHeadingLabel = IndexOf(kMainControls, "Label32");

constexpr QSize kClientSize = ClientSizeOf(kMainWindow);
// The number in the control's name, counted from 1, as Edit() expects it.
constexpr int kTranspositionEdit = 9;

// A row's step button and the flag of the sheet it shows.
struct StepButton {
    int Number;
    // A pointer to a member, so that one table serves both the minus and the plus flags: Refresh()
    // applies it to the current cells and then takes element Row.
    std::array<bool, kParameterRows> FormulaCells::*Flags;
    std::size_t Row;
};

// Sorts the rows' step buttons by number at compile time: for each number from 1 to 18 it scans
// the rows and stores the button that bears it. Too many matches would fail the build through
// at(). A row button numbered outside 1 to 18 would leave an entry with Number 0 at the end, for
// which Button() throws.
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

// Puts the command straight on the bar, without a submenu, so choosing it triggers it at once. The
// bar owns the action; the caller gets it back to connect it.
QAction* AddCommand(QMenuBar* bar, const MenuItemDesign& design)
{
    QAction* item = bar->addAction(ToQString(design.Caption));
    item->setObjectName(ToQString(design.Name.View()));
    return item;
}

// Gives the separator as UTF-8, for instance "," for a Czech locale. An empty one becomes ".", so
// the result is never empty.
std::string DecimalSeparatorOf(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? std::string(".") : point.toStdString();
}

} // namespace

// Keeps references to the models, the runner and the window host, so all three must outlive the
// window.
TForm1::TForm1(Models& models, MemoLog& log, ActionRunner& actions, WindowHost& windows)
    : models_(models), sheet_(models.Sheet), actions_(actions), windows_(windows)
{
    models_.DecimalSeparator = DecimalSeparatorOf(QLocale());
    setObjectName(ToQString(kMainWindow.Name));
    setWindowTitle(ToQString(kMainWindow.Title));
    setFont(SansFont(kMainWindow.FontPixelHeight));

    auto* client = new PaintedArea(this, &TForm1::FormPaint);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The frame may shrink below the design: what no longer fits is cut off.
    client->setMinimumSize(0, 0);
    setCentralWidget(client);

    // These two fill formulas_, controls_ and the single pointers; AnnounceResults(), the raised
    // heading and the log's memo below depend on them.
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
    // The design gives the size of the client area alone; without the menu bar's height added, the
    // bar would take its room from the lowest controls.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    connect(&actions_, &ActionRunner::Changed, this, &TForm1::Refresh);
    // Changed speaks only of later actions, so the first contents are shown here.
    Refresh();
}

// The formulas go into a drop-down menu in the catalogue's order, the other commands straight on
// the bar. Of those commands only traits_ is kept, because Refresh() enables and disables it.
void TForm1::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(ToQString(kMainMenuBar));

    formulas_ = bar->addMenu(ToQString(kFormulaMenu.Caption));
    formulas_->setObjectName(ToQString(kFormulaMenu.Name.View()));
    // The bar shows a menu through this action, an object of its own, so the name must be set on
    // it as well.
    formulas_->menuAction()->setObjectName(ToQString(kFormulaMenu.Name.View()));
    for (const FormulaEntry& entry : FormulaCatalogue) {
        // Captions hold no '&', so Qt makes no accelerator of them.
        QAction* item = formulas_->addAction(ToQString(entry.Caption));
        item->setObjectName(ToQString(entry.MenuItem));
        Bind(item, entry.MenuItem);
    }

    traits_ = AddCommand(bar, kTraitsItem);
    Bind(traits_, kTraitsItem.Name.View());
    Bind(AddCommand(bar, kAboutItem), kAboutItem.Name.View());
    Bind(AddCommand(bar, kHelpItem), kHelpItem.Name.View());
}

// An item whose name has no action stays unconnected: it is shown but does nothing. The lambda
// holds a copy of the action, because the optional is gone by the time the signal comes.
void TForm1::Bind(QAction* item, std::string_view name)
{
    if (const std::optional<ControlAction> action = ActionOf(kMainWindow.Name, name))
        connect(item, &QAction::triggered, this, [this, action = *action] { Perform(action); });
}

void TForm1::Perform(const ControlAction& action)
{
    // The information windows change nothing that the others show.
    if (action.Then == WindowStep::OpenAbout) {
        windows_.ShowAbout();
        return;
    }
    if (action.Then == WindowStep::OpenHelp) {
        windows_.ShowHelp();
        return;
    }
    // The rule and the opening of the window share one Run(): if the rule throws, the window step
    // is not reached. The action is captured by reference, so Run() has to call the lambda before
    // it returns.
    actions_.Run([this, &action] {
        if (action.Rule)
            action.Rule(models_, action.Argument);
        if (action.Then == WindowStep::OpenModifiers)
            windows_.ShowModifiers();
        else if (action.Then == WindowStep::OpenTraits)
            windows_.ShowTraits();
    });
}

// controls[i] is the widget of kMainControls[i], and the loops here and in AnnounceResults() rely
// on those equal indices. The static casts take the kind of each control on trust, so a control
// that changes its kind in the design needs its cast changed too.
void TForm1::BuildControls(QWidget* client)
{
    const std::vector<QWidget*> controls = MakeControls(client, kMainControls);
    const auto named = [&controls](std::string_view name) { return ControlNamed<QWidget>(controls, kMainControls, name); };
    title_ = static_cast<QLabel*>(controls[kTitleLabel]);
    difficulty_ = static_cast<QLabel*>(controls[kDifficultyLabel]);
    sphere_ = static_cast<QLabel*>(controls[kSphereLabel]);
    inclination_ = static_cast<QLabel*>(controls[kInclinationLabel]);
    logHeading_ = static_cast<QLabel*>(controls[kLogHeadingLabel]);
    // Index 0 takes "Edit1" and index 20 "Edit21"; the buttons below are stored the same way, up
    // to "Button24" at index 23.
    for (std::size_t i = 0; i < edits_.size(); ++i)
        edits_.at(i) = static_cast<QLineEdit*>(named(NumberedName("Edit", static_cast<int>(i) + 1)));
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_.at(i) = static_cast<QPushButton*>(named(NumberedName("Button", static_cast<int>(i) + 1)));
    memo_ = static_cast<QPlainTextEdit*>(named("Memo1"));
    modify_ = static_cast<QPushButton*>(named("Button25"));
    clearAll_ = static_cast<QPushButton*>(named("Button26"));

    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (kMainControls[i].Kind != ControlKind::Button)
            continue;
        if (const std::optional<ControlAction> action = ActionOf(kMainWindow.Name, kMainControls[i].Name.View()))
            connect(static_cast<QPushButton*>(controls[i]), &QPushButton::clicked, this,
                    [this, action = *action] { Perform(action); });
    }

    // A control that holds no converter cell gives a null member pointer and is passed over.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        auto text = ConverterCellOf(kMainControls[i].Name.View());
        if (!text)
            continue;
        auto* edit = static_cast<QLineEdit*>(controls[i]);
        // The same pair is used in both directions: the connection below carries the text to the
        // models, and Refresh() carries the cell back to the box.
        converterEdits_.push_back({edit, text});
        // Not only typing: paste, undo, an input method and assistive tools
        // change the text too, and a conversion must read what is shown.
        connect(edit, &QLineEdit::textChanged, this,
                [this, text](const QString& shown) { models_.Converter.*text = shown.toStdString(); });
    }
    controls_ = controls;
}

void TForm1::AnnounceResults()
{
    auto* announcer = new Announcer(*this, actions_, sheet_);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (kMainControls[i].Kind == ControlKind::Button)
            announcer->After(static_cast<QPushButton*>(controls_[i]));
        else if (NamedEmptyWhileEmpty(kMainControls[i]))
            SayWhenEmpty(static_cast<QLineEdit*>(controls_[i]));
    }
    // Only the formulas are announced from the menu; the commands that stand on the bar itself are
    // not among these actions.
    for (QAction* item : formulas_->actions())
        announcer->After(item);
}

// Takes the number in the button's name, 1 to 24: Button(1) is index 0. Button25 and Button26 have
// pointers of their own, and asking for them here throws from at().
QPushButton* TForm1::Button(int number) const
{
    return buttons_.at(static_cast<std::size_t>(number - 1));
}

// Counts from 1 up to 21 in the same way, so Edit(9) is index 8.
QLineEdit* TForm1::Edit(int number) const
{
    return edits_.at(static_cast<std::size_t>(number - 1));
}

void TForm1::changeEvent(QEvent* event)
{
    // Qt's default locale is the one of start-up; a later change of the
    // user's settings shows in the system locale.
    if (event->type() == QEvent::LocaleChange)
        models_.DecimalSeparator = DecimalSeparatorOf(QLocale::system());
    // Passed on in every case, since the base class does its own work on these events.
    QMainWindow::changeEvent(event);
}

// Draws on the client area itself, so the controls, being its children, are painted over the
// lines.
void TForm1::FormPaint(QPainter& painter)
{
    for (const LineDesign& line : kMainLines)
        DrawLine(painter, line);
}

// Copies one way, from the models to the widgets, and computes no value itself, so it can be
// called at any time once the controls exist.
void TForm1::Refresh()
{
    const FormulaCells& cells = sheet_.Cells();
    ShowText(title_, ToQString(cells.Title));             // Label1
    ShowText(inclination_, ToQString(cells.Inclination)); // Label13
    ShowText(difficulty_, ToQString(cells.Difficulty));   // Label15
    ShowText(sphere_, ToQString(cells.Sphere));           // Label17
    ShowText(Edit(1), ToQString(cells.Invocation));
    // The table names the box for each row, so the boxes' numbers need not follow the rows.
    for (std::size_t i = 0; i < kParameterRows; ++i)
        ShowText(Edit(kRowControls[i].ValueEdit), ToQString(cells.RowValues[i]));
    ShowText(Edit(kTranspositionEdit), ToQString(cells.Transposition));
    // In the order of the buttons' numbers, which is their tab order: a
    // focused button that is disabled hands the focus on to the next one.
    for (const StepButton& button : kStepButtons)
        Button(button.Number)->setEnabled((cells.*button.Flags)[button.Row]);
    for (const ConverterEdit& cell : converterEdits_)
        ShowText(cell.Edit, ToQString(models_.Converter.*cell.Text));
    modify_->setEnabled(cells.ModifyEnabled); // Button25
    traits_->setEnabled(cells.TraitsEnabled); // Rysy1
}

} // namespace runovnik
