// The kinds of action of the random session, one function each.

#include "converter/CalcError.h"
#include "converter/IntegerCell.h"
#include "modifiers/ModifierCatalogue.h"
#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaCatalogue.h"
#include "ui/RandomSession.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"

#include <QAccessible>

namespace runovnik {

namespace {

// What the user types into the converter: bonuses and amounts, good and bad.
const QStringList kCorpus = {
    "0", "1", "-1", "10", "15", "16", "20", "-7", "-46", "-47", "-66", "51", "73", "102", "124", "186",
    "187", "300", "301", "320", "339", "340", "379", "380", "5000", "-5000", "100000", "-100000",
    "2147483647", "-2147483648", "2147483648", "-2147483649", "99999999999", "+7", "--1", "00012",
    "$FF", "0x10", "X7FFFFFFF", "$FFFFFFFF", "$100000000", "$", "0x", " 5", "5 ", "", " ", "   ",
    "abc", "1,5", "1.5", ",5", ".5", ",", ".", "-0", "0.0", "0,0", "1E", "2e3", "1E-3", "1E5000",
    "-1E5000", "1E-5000", "1E308", "1E309", "-1E400", "1e4932", "1e4933", "Kůň", "čas", "Příliš žluťoučký",
    // Text that reads as markup where a message box guesses the format.
    "<b>1</b>", "1<br>2", "x&lt;y", "<a href=\"https://example.org/\">5</a>", "<i>", "&amp;",
};

// The three arithmetic messages, which Convert() lists whole among the failures a conversion may
// end with.
const QString kInvalidOperation = QStringLiteral("Invalid floating point operation.");
const QString kDivisionByZero = QStringLiteral("Floating point division by zero.");
const QString kOverflow = QStringLiteral("Floating point overflow.");
// Asks the program's own integer reader, so the test has no second opinion on odd spellings such
// as "$FF" or " 5". Only a CalcError counts as "no"; another exception would pass through.
bool IsWholeNumber(const QString& text)
{
    try {
        (void)ReadIntegerCell(text.toStdString());
        return true;
    } catch (const CalcError&) {
        return false;
    }
}

QString NotAnInteger(const QString& text) { return QStringLiteral("'%1' is not a valid integer value.").arg(text); }
QString NotAFloat(const QString& text) { return QStringLiteral("'%1' is not a valid floating point value.").arg(text); }
// The catalogues hold UTF-8 views; the length is passed along because a view need not end in a
// null character.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Kept in reading order: Convert() walks the list to find the first bad cell, so reordering it
// would change the message expected.
const QStringList kTimeCells = {"Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21"};

} // namespace

// The weights keep every window busy: a modifier window stays open for about
// ten actions, the traits window for a few ticks.
const std::vector<RandomSessionTest::ActionKind> RandomSessionTest::kKinds = {
    {"formula", "Form1", 3, &RandomSessionTest::SelectFormula},
    {"main step", "Form1", 12, &RandomSessionTest::MainStep},
    {"Modifikuj", "Form1", 5, &RandomSessionTest::Modifikuj},
    {"Rysy", "Form1", 3, &RandomSessionTest::Rysy},
    {"about or help", "Form1", 1, &RandomSessionTest::AboutOrHelp},
    {"type into converter", "Form1", 7, &RandomSessionTest::TypeIntoConverter},
    {"convert", "Form1", 6, &RandomSessionTest::Convert},
    {"Smaž vše", "Form1", 1, &RandomSessionTest::SmazVse},
    {"modifier", "Form4", 4, &RandomSessionTest::ChooseModifier},
    {"modifier step", "Form4", 10, &RandomSessionTest::ModifierStep},
    {"barrier box", "Form4", 6, &RandomSessionTest::BarrierBox},
    {"Přidej", "Form4", 2, &RandomSessionTest::Pridej},
    {"close modifiers", "Form4", 2, &RandomSessionTest::CloseModifiers},
    {"trait", "Form5", 6, &RandomSessionTest::TickTrait},
    {"Použít", "Form5", 1, &RandomSessionTest::Pouzit},
    {"close traits", "Form5", 1, &RandomSessionTest::CloseTraits},
    {"close about", "Form2", 1, &RandomSessionTest::CloseInformation},
    {"close help", "Form3", 1, &RandomSessionTest::CloseInformation},
};

// Like the other actions, it returns nothing when it touched no control, and otherwise a trail
// line. An Expectation without Failures, as here, says that the action must succeed. The first
// catalogue entry comes up by the one-in-four draw and again by its equal share of the remaining
// three quarters.
std::optional<Expectation> RandomSessionTest::SelectFormula()
{
    // "Bariéra" is the one formula with "Maskování", whose barrier boxes need use too.
    const FormulaEntry& entry = OneIn(4) ? FormulaCatalogue[0] : FormulaCatalogue[Below(kFormulaCount)];
    const QString item = FromView(entry.MenuItem);
    if (!Enabled(program().Form1(), item))
        return std::nullopt;
    Trigger(program().Form1(), item);
    return Expectation{QStringLiteral("Form1 %1 (formula %2)").arg(item, FromView(entry.Caption))};
}

std::optional<Expectation> RandomSessionTest::MainStep()
{
    QStringList buttons;
    // Buttons 1 to 18 are the step buttons; the converter's begin at 19.
    for (int n = 1; n <= 18; ++n)
        buttons << Name("Button", n);
    buttons = EnabledOf(program().Form1(), buttons);
    // Must come before PickFrom(), which takes a remainder by the list's size and cannot work on
    // an empty list.
    if (buttons.isEmpty())
        return std::nullopt;
    const QString button = PickFrom(buttons);
    Click(program().Form1(), button);
    return Expectation{QStringLiteral("Form1 %1 (step)").arg(button)};
}

std::optional<Expectation> RandomSessionTest::Modifikuj()
{
    if (!Enabled(program().Form1(), QStringLiteral("Button25")))
        return std::nullopt;
    Click(program().Form1(), QStringLiteral("Button25"));
    return Expectation{QStringLiteral("Form1 Button25 (Modifikuj)")};
}

std::optional<Expectation> RandomSessionTest::Rysy()
{
    if (!Enabled(program().Form1(), QStringLiteral("Rysy1")))
        return std::nullopt;
    Trigger(program().Form1(), QStringLiteral("Rysy1"));
    return Expectation{QStringLiteral("Form1 Rysy1")};
}

std::optional<Expectation> RandomSessionTest::AboutOrHelp()
{
    // The item is drawn before it is checked; when it is disabled the action gives up and does not
    // try the other one.
    const QString item = OneIn(2) ? QStringLiteral("Oprogramu3") : QStringLiteral("Npovda2");
    if (!Enabled(program().Form1(), item))
        return std::nullopt;
    Trigger(program().Form1(), item);
    return Expectation{QStringLiteral("Form1 ") + item};
}

std::optional<Expectation> RandomSessionTest::TypeIntoConverter()
{
    // Below(11) gives 0 to 10, hence Edit11 to Edit21, the cells of the converter. Edit and text
    // are both drawn before the check, so a disabled edit uses up the same random numbers.
    const QString edit = Name("Edit", 11 + static_cast<int>(Below(11)));
    const QString& text = PickFrom(kCorpus);
    if (!Enabled(program().Form1(), edit))
        return std::nullopt;
    // Screen readers and automation tools set the text without typing it.
    if (OneIn(4)) {
        auto* cell = qobject_cast<QWidget*>(Control(program().Form1(), edit));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cell);
        // The second draw is made only if the cell offers the editable interface. With it, one
        // eighth of the turns replace the text, one eighth set the value and three quarters type.
        if (QAccessibleEditableTextInterface* editable = accessible->editableTextInterface(); editable && OneIn(2)) {
            // The range from 0 to the character count covers the whole old text, so the new one
            // takes its place instead of being added to it.
            editable->replaceText(0, accessible->textInterface()->characterCount(), text);
            return Expectation{QStringLiteral("Form1 %1 replaced through accessibility by '%2'").arg(edit, text)};
        }
        accessible->setText(QAccessible::Value, text);
        return Expectation{QStringLiteral("Form1 %1 set through accessibility to '%2'").arg(edit, text)};
    }
    Type(program().Form1(), edit, text);
    return Expectation{QStringLiteral("Form1 %1 typed '%2'").arg(edit, text)};
}

// Presses one of the six converter buttons and says beforehand how it may fail. The messages quote
// the cells as they stand, and the click may overwrite those cells, so the whole expectation is
// put together before the click at the end.
std::optional<Expectation> RandomSessionTest::Convert()
{
    TForm1& main = program().Form1();
    // Below(6) gives 0 to 5, hence Button19 to Button24. In the trail line below, odd ones show
    // ">" and even ones "<": 19 reads a bonus, 20 turns metres back into one.
    const int button = 19 + static_cast<int>(Below(6));
    if (!Enabled(main, Name("Button", button)))
        return std::nullopt;
    Expectation done{QStringLiteral("Form1 Button%1 (%2)").arg(button).arg(QChar(button % 2 ? u'>' : u'<'))};
    switch (button) {
    case 19: // bonus to metres
    case 21: // bonus to kilograms
        // The text goes into the list whether or not it is a valid number: Failures names what may
        // happen, not what must.
        done.Failures = {NotAnInteger(Text(main, Name("Edit", button == 19 ? 11 : 13))), kInvalidOperation, kOverflow};
        break;
    case 20: // metres to bonus
    case 22: // kilograms to bonus
        done.Failures = {NotAFloat(Text(main, Name("Edit", button == 20 ? 12 : 14))), kOverflow, kDivisionByZero,
                         kInvalidOperation};
        break;
    case 23: // bonus to time: the six unit cells are emptied before the bonus is read
        done.Failures = {NotAnInteger(Text(main, QStringLiteral("Edit15"))), kInvalidOperation, kOverflow};
        // Because the cells are emptied first, they are expected to be empty even when reading the
        // bonus then fails. Before records that, so the change is not taken for damage.
        for (const QString& cell : kTimeCells)
            done.Before.insert(QStringLiteral("Form1.") + cell, QString());
        break;
    default: // time to bonus: the first unit cell in reading order that holds no whole number
        done.Failures = {kDivisionByZero, kInvalidOperation};
        // Empty cells are passed over. With Edit16 empty, Edit17 "5", Edit18 "abc" and Edit20
        // "1,5", only 'abc' is added, since the search stops at the first bad cell. If no cell is
        // bad, just the two arithmetic messages remain.
        for (const QString& cell : kTimeCells) {
            const QString text = Text(main, cell);
            if (!text.isEmpty() && !IsWholeNumber(text)) {
                done.Failures << NotAnInteger(text);
                // Leaves the loop over the cells only; the break after it ends the switch.
                break;
            }
        }
        break;
    }
    Click(main, Name("Button", button));
    return done;
}

std::optional<Expectation> RandomSessionTest::SmazVse()
{
    if (!Enabled(program().Form1(), QStringLiteral("Button26")))
        return std::nullopt;
    Click(program().Form1(), QStringLiteral("Button26"));
    return Expectation{QStringLiteral("Form1 Button26 (Smaž vše)")};
}

std::optional<Expectation> RandomSessionTest::ChooseModifier()
{
    QStringList items;
    // The names come from the catalogue, so a modifier added there is drawn here without a change
    // to this function.
    for (const ModifierEntry& entry : ModifierCatalogue)
        items << FromView(entry.MenuItem);
    items = EnabledOf(program().Form4(), items);
    if (items.isEmpty())
        return std::nullopt;
    // "Maskování" opens the barrier boxes, so it comes up more often than its share.
    const QString item = items.contains(QStringLiteral("Mask")) && OneIn(3) ? QStringLiteral("Mask") : PickFrom(items);
    Trigger(program().Form4(), item);
    // The true marks an action that ends by updating the totals; the steps and barrier boxes of
    // this window carry it too, while adding to the log and closing do not.
    return Expectation{QStringLiteral("Form4 ") + item, true};
}

std::optional<Expectation> RandomSessionTest::ModifierStep()
{
    QStringList buttons;
    // Each row gives two buttons that are checked one by one, so a row with only its plus enabled
    // still takes part.
    for (const ModifierRowControls& row : kModifierRowControls)
        buttons << Name("Button", row.MinusButton) << Name("Button", row.PlusButton);
    buttons = EnabledOf(program().Form4(), buttons);
    if (buttons.isEmpty())
        return std::nullopt;
    const QString button = PickFrom(buttons);
    Click(program().Form4(), button);
    return Expectation{QStringLiteral("Form4 %1 (step)").arg(button), true};
}

std::optional<Expectation> RandomSessionTest::BarrierBox()
{
    // The boxes can be disabled, depending on the modifier; with none enabled the action reports
    // that it did nothing.
    const QStringList boxes = EnabledOf(program().Form4(), {"CheckBox1", "CheckBox2", "CheckBox3"});
    if (boxes.isEmpty())
        return std::nullopt;
    const QString box = PickFrom(boxes);
    Click(program().Form4(), box);
    return Expectation{QStringLiteral("Form4 ") + box, true};
}

std::optional<Expectation> RandomSessionTest::Pridej()
{
    if (!Enabled(program().Form4(), QStringLiteral("Button2")))
        return std::nullopt;
    Click(program().Form4(), QStringLiteral("Button2"));
    return Expectation{QStringLiteral("Form4 Button2 (Přidej)")};
}

std::optional<Expectation> RandomSessionTest::CloseModifiers()
{
    // The draw stands first, so it is made whether or not the button is enabled. A disabled button
    // falls through to the close box, and the action therefore always closes the window one way or
    // the other.
    if (OneIn(2) && Enabled(program().Form4(), QStringLiteral("Button1"))) {
        Click(program().Form4(), QStringLiteral("Button1"));
        return Expectation{QStringLiteral("Form4 Button1 (Storno)")};
    }
    program().Form4().close();
    return Expectation{QStringLiteral("Form4 close box")};
}

std::optional<Expectation> RandomSessionTest::TickTrait()
{
    // Below(16) gives 0 to 15, hence CheckBox1 to CheckBox16. A box drawn a second time is clicked
    // again, which unticks it, so the session also takes traits back.
    const QString box = Name("CheckBox", 1 + static_cast<int>(Below(16)));
    if (!Enabled(program().Form5(), box))
        return std::nullopt;
    Click(program().Form5(), box);
    return Expectation{QStringLiteral("Form5 ") + box};
}

std::optional<Expectation> RandomSessionTest::Pouzit()
{
    if (!Enabled(program().Form5(), QStringLiteral("Button2")))
        return std::nullopt;
    Click(program().Form5(), QStringLiteral("Button2"));
    return Expectation{QStringLiteral("Form5 Button2 (Použít)")};
}

// Closes without applying the ticks, by the button or by the close box, in the same two ways as
// CloseModifiers().
std::optional<Expectation> RandomSessionTest::CloseTraits()
{
    if (OneIn(2) && Enabled(program().Form5(), QStringLiteral("Button1"))) {
        Click(program().Form5(), QStringLiteral("Button1"));
        return Expectation{QStringLiteral("Form5 Button1 (Storno)")};
    }
    program().Form5().close();
    return Expectation{QStringLiteral("Form5 close box")};
}

// Serves both the about and the help rows of the table, so it asks Reachable() for the window and
// takes the trail's name from that window.
std::optional<Expectation> RandomSessionTest::CloseInformation()
{
    QWidget& window = Reachable();
    if (OneIn(2) && Enabled(window, QStringLiteral("Button1"))) {
        Click(window, QStringLiteral("Button1"));
        return Expectation{window.objectName() + QStringLiteral(" Button1")};
    }
    window.close();
    return Expectation{window.objectName() + QStringLiteral(" close box")};
}

} // namespace runovnik
