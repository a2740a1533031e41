// A long random session over all five windows, through the real widgets, with
// the invariants that must hold after every action.

#include "modifiers/ModifierCatalogue.h"
#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaSheet.h"
#include "sheet/SphereRule.h"
#include "ui/RandomSession.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <deque>
#include <iostream>

namespace runovnik {

namespace {

constexpr int kActions = 20000;
constexpr std::uint64_t kDefaultSeed = 20261222;
constexpr std::size_t kTrailLength = 40;
// Painting every state would cost most of the run; every so often is enough
// to have the paint handlers face what the actions leave.
constexpr int kActionsPerPaint = 100;

// The quoted value may itself contain line breaks, so the dot has to match them too. The anchors
// make the whole message count: "'abc' is not a valid integer value." passes, while the same text
// without its full stop or with words in front does not.
const QRegularExpression kDocumentedMessage(
    QStringLiteral(R"(^('.*' is not a valid (integer|floating point) value|Invalid floating point operation)"
                   R"(|Floating point division by zero|Floating point overflow)\.$)"),
    QRegularExpression::DotMatchesEverythingOption);

// The headless platform warns at every modal window it cannot raise, which
// would bury a failure under thousands of lines; every other message passes.
QtMessageHandler previousHandler = nullptr;
// previousHandler is still null between the installation of this handler and the assignment of
// what qInstallMessageHandler returned. A message arriving in that gap is dropped instead of being
// sent through a null pointer.
void QuietAboutRaise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousHandler && message != QLatin1String("This plugin does not support raise()"))
        previousHandler(type, context, message);
}

} // namespace

// An unset or unparsable variable leaves ok false and selects the default seed. Base 0 reads the
// prefix as in C, so 0x10 gives 16 and 010 gives 8. The differential test seeds its generator from
// here as well, so one variable repeats either session.
std::uint64_t SessionSeed()
{
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("RUNOVNIK_RANDOM_SEED").toULongLong(&ok, 0);
    return ok ? seed : kDefaultSeed;
}

// Looks a control up once and keeps it under a key such as "Form1.Button6". The local is a
// reference into the cache, so assigning to it also stores the result; a null result is searched
// for again on the next call. The cached pointers hold good only while the windows keep the same
// control objects.
QObject* RandomSessionTest::Control(QWidget& window, const QString& name)
{
    QObject*& control = controls_[window.objectName() + u'.' + name];
    if (!control)
        control = window.findChild<QAction*>(name);
    // Menu items are actions and not widgets, so they are tried first and the widget search is the
    // fallback.
    if (!control)
        control = Find(window, name);
    return control;
}

// A name that is neither an action nor a widget counts as disabled. A modal window on top does not
// change isEnabled, so Invariants can ask about Form1 while another window blocks it.
bool RandomSessionTest::Enabled(QWidget& window, const QString& name)
{
    QObject* control = Control(window, name);
    if (auto* action = qobject_cast<QAction*>(control))
        return action->isEnabled();
    auto* widget = qobject_cast<QWidget*>(control);
    return widget && widget->isEnabled();
}

QString RandomSessionTest::Text(QWidget& window, const QString& name)
{
    return TextOf(Control(window, name), name);
}

// Input gets through to the modal window on top, or to Form1 when there is none. RunOne uses the
// object name of the result to choose among the kinds of action.
QWidget& RandomSessionTest::Reachable()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? *modal : program().Form1();
}

// Draws one kind of action for the reachable window, with a chance proportional to its weight, and
// runs it. An empty result means that no kind belongs to the window or that 1000 draws found
// nothing to do; the test reports either as a failure.
std::optional<Expectation> RandomSessionTest::RunOne()
{
    const QString window = Reachable().objectName();
    int total = 0;
    for (const ActionKind& kind : kKinds)
        if (window == QLatin1String(kind.Window))
            total += kind.Weight;
    // A kind whose controls are all disabled is drawn again; a window left
    // without any enabled control ends the session.
    for (int attempt = 0; total > 0 && attempt < 1000; ++attempt) {
        // The pick is walked down the table by subtracting weights until it turns negative. With
        // weights 3 and 5 the total is 8: a pick of 2 becomes -1 at the first kind, a pick of 4
        // becomes 1 there and -4 at the second.
        int pick = static_cast<int>(Below(static_cast<std::size_t>(total)));
        for (const ActionKind& kind : kKinds) {
            // The window is compared first so that the weights of other windows are not
            // subtracted; they are not part of the total either.
            if (window != QLatin1String(kind.Window) || (pick -= kind.Weight) >= 0)
                continue;
            // An empty result from Run is not counted and leads through the break to a fresh draw,
            // not to the next kind in the table, which would distort the weights.
            if (std::optional<Expectation> done = (this->*kind.Run)()) {
                ++counts[kind.Name];
                return done;
            }
            break;
        }
    }
    return std::nullopt;
}

// Returns the broken rules as text instead of failing at once, so that the caller can report them
// together with the seed and the latest actions.
QStringList RandomSessionTest::Invariants(const Expectation& done)
{
    QStringList problems;
    TForm1& main = program().Form1();
    const FormulaSheet& sheet = program().Sheet();
    for (std::size_t i = 0; i < kParameterRows; ++i) {
        // A minus button must be enabled exactly when there is a step to take back. A negative
        // count is a problem in itself, whatever the button shows.
        const std::int32_t count = sheet.Steps()[i].StepCount;
        const QString minus = Name("Button", kRowControls[i].MinusButton);
        if (count < 0 || Enabled(main, minus) != (count > 0))
            problems << QStringLiteral("Form1 %1 enabled %2 with StepCount %3")
                            .arg(minus).arg(Enabled(main, minus)).arg(count);
    }
    for (const char* never : {"Button13", "Button17"})
        if (Enabled(main, QString::fromLatin1(never)))
            problems << QStringLiteral("Form1 %1 is enabled").arg(never);

    const auto sphere = [&sheet](int difficulty) {
        return QString::number(SphereFor(difficulty, sheet.SphereByDifficulty()));
    };
    // Every operation that changes the difficulty leaves the sphere that follows from it.
    const QString difficulty = Text(main, QStringLiteral("Label15"));
    // An empty difficulty is accepted, as before a formula is chosen. In that case d is 0, because
    // toInt returns 0 on failure, and the totals check below goes on with that 0.
    bool isNumber = false;
    const int d = difficulty.toInt(&isNumber);
    if (!difficulty.isEmpty() && (!isNumber || Text(main, QStringLiteral("Label17")) != sphere(d)))
        problems << QStringLiteral("Form1 sphere %1 for difficulty %2")
                        .arg(Text(main, QStringLiteral("Label17")), difficulty);

    TForm4& modifiers = program().Form4();
    const ModifierSheet& model = program().Modifiers();
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const std::int32_t count = model.Steps[i].StepCount;
        const QString minus = Name("Button", kModifierRowControls[i].MinusButton);
        if (count < 0 || Enabled(modifiers, minus) != (count > 0))
            problems << QStringLiteral("Form4 %1 enabled %2 with ModStepCount %3")
                            .arg(minus).arg(Enabled(modifiers, minus)).arg(count);
    }
    // The boxes are held against the formula only while Form4 is visible; a difference in a hidden
    // Form4 is not reported.
    if (modifiers.isVisible()) {
        for (std::size_t i = 0; i < kModifierCount; ++i) {
            // A string_view need not end in a null character, so its length is passed along.
            const std::string_view name = ModifierCatalogue[i].MenuItem;
            const QString item = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            if (Enabled(modifiers, item) != sheet.AllowedModifiers()[i])
                problems << QStringLiteral("Form4 %1 enabled %2 against the formula")
                                .arg(item).arg(Enabled(modifiers, item));
        }
    }
    // The totals are compared only after an action that declares that it updates them; after other
    // actions they may lag behind the difficulty.
    if (done.UpdatesTotals) {
        const int total = Text(modifiers, QStringLiteral("Label23")).toInt();
        // The sum is formed in 64 bits because typed or stepped values can reach the ends of the
        // int range. 2147483647 + 1 becomes 2147483648 here, which differs from every int total
        // and is reported, where an int sum would be undefined.
        if (total != qint64{d} + Text(modifiers, QStringLiteral("Label18")).toInt() ||
            Text(modifiers, QStringLiteral("Label24")) != sphere(total))
            problems << QStringLiteral("Form4 totals %1, %2 for difficulty %3 and own difficulty %4")
                            .arg(Text(modifiers, QStringLiteral("Label23")), Text(modifiers, QStringLiteral("Label24")),
                                 difficulty, Text(modifiers, QStringLiteral("Label18")));
    }
    return problems;
}

// Judges an action that showed an error. The message must have a documented form and be one this
// action may fail with, the cells it names must hold the expected text, and nothing else may
// differ from the snapshot taken before it.
QStringList RandomSessionTest::FailureProblems(const Expectation& done, const WindowSnapshots& snapshots,
                                               const WindowSnapshots::Snapshot& before, const QString& message)
{
    QStringList problems;
    if (!kDocumentedMessage.match(message).hasMatch())
        problems << QStringLiteral("undocumented message: ") + message;
    if (!done.Failures.contains(message))
        problems << QStringLiteral("failed with '%1'; may fail with: '%2'").arg(message, done.Failures.join("', '"));
    const WindowSnapshots::Snapshot after = snapshots.Take();
    QSet<QString> written;
    // Despite its name, Before holds what must be shown once the action has failed, including
    // writes made ahead of the failing step. Its keys are collected for Diff, so that these
    // expected changes are not reported a second time as stray ones.
    for (auto it = done.Before.cbegin(); it != done.Before.cend(); ++it) {
        written.insert(it.key());
        if (snapshots.Value(after, it.key()) != it.value())
            problems << QStringLiteral("%1 is '%2' after the failure, not '%3'")
                            .arg(it.key(), snapshots.Value(after, it.key()), it.value());
    }
    for (const QString& change : snapshots.Diff(before, after, written))
        problems << QStringLiteral("changed by the failed action: ") + change;
    return problems;
}

// Modal windows can be stacked, such as an error box over Form4, so each round closes the top one
// and lets the event loop settle. The limit of five keeps a window that refuses to close from
// hanging the test.
void RandomSessionTest::CloseWhatIsOpen()
{
    for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) {
        QApplication::activeModalWidget()->close();
        QCoreApplication::processEvents();
    }
}

// Runs the session until the first action that breaks a rule. Failures inside the loop leave it by
// break and not by return, because the open windows must still be closed and the message handler
// put back afterwards.
TEST_F(RandomSessionTest, EveryActionKeepsTheInvariants)
{
    const std::uint64_t seed = SessionSeed();
    SCOPED_TRACE(QStringLiteral("seed %1 (RUNOVNIK_RANDOM_SEED=%1 repeats the session)").arg(seed).toStdString());
    const WindowSnapshots snapshots({&program().Form1(), &program().Form2(), &program().Form3(), &program().Form4(),
                                     &program().Form5()});
    std::deque<QString> trail;
    int failed = 0;
    previousHandler = qInstallMessageHandler(&QuietAboutRaise);

    for (int n = 1; n <= kActions; ++n) {
        // The snapshot and the error count must be taken before the action runs; FailureProblems
        // and the checks below compare against them.
        const WindowSnapshots::Snapshot before = snapshots.Take();
        const qsizetype errorsBefore = errors.size();
        const std::optional<Expectation> action = RunOne();
        if (!action) {
            ADD_FAILURE() << "seed " << seed << ", action " << n << ": nothing to do in "
                          << Reachable().objectName().toStdString();
            break;
        }
        const Expectation& done = *action;
        if (n % kActionsPerPaint == 0)
            QCoreApplication::processEvents();
        // The action joins the trail before it is checked, so a report ends with the action that
        // failed. The oldest entry goes once there are more than 40.
        trail.push_back(QStringLiteral("#%1 %2").arg(n).arg(done.What));
        if (trail.size() > kTrailLength)
            trail.pop_front();

        QStringList problems;
        // The error list grows over the whole session, so only the increase matters: from 4 to 6
        // means that one action showed two errors, where one is the most allowed.
        if (errors.size() > errorsBefore + 1)
            problems << QStringLiteral("one action showed %1 errors").arg(errors.size() - errorsBefore);
        if (errors.size() > errorsBefore) {
            ++failed;
            problems << FailureProblems(done, snapshots, before, errors.last());
            trail.back() += QStringLiteral(" -> ") + errors.last();
        }
        problems << Invariants(done);
        if (!problems.isEmpty()) {
            const QStringList last(trail.begin(), trail.end());
            ADD_FAILURE() << "seed " << seed << ", action " << n << ":\n  " << problems.join("\n  ").toStdString()
                          << "\nlast actions:\n  " << last.join("\n  ").toStdString();
            break;
        }
    }
    CloseWhatIsOpen();
    qInstallMessageHandler(previousHandler);

    // A change of weights or windows must not leave a kind of action unused.
    QStringList ran;
    // This also runs after an early break, when kinds whose turn had not come are reported too;
    // the first failure is then the one to read.
    for (const ActionKind& kind : kKinds) {
        EXPECT_GT(counts[kind.Name], 0) << kind.Name << " never ran, seed " << seed;
        ran << QStringLiteral("%1 %2").arg(QString::fromUtf8(kind.Name)).arg(counts[kind.Name]);
    }
    std::cout << "seed " << seed << ", actions by kind: " << ran.join(", ").toStdString() << "; " << failed
              << " of them failed\n";
}

} // namespace runovnik
