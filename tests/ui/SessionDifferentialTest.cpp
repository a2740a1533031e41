// The windows and the toolkit-free session fed the same random events side
// by side: every cell, flag, tick, log line, error and spoken result must
// agree after each one.

#include "forms/Session.h"
#include "forms/WindowActions.h"
#include "forms/Windows.h"
#include "ui/HeardNotifications.h"
#include "ui/RandomSession.h"
#include "ui/widgets/LastSaid.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/WindowFixture.h"
#include "ui/WindowSnapshot.h"

#include <QApplication>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace runovnik {
namespace {

constexpr int kEvents = 2000;
constexpr std::size_t kTrailLength = 20;

// Covers the borders of number parsing: the largest 32-bit integer and the one after it,
// hexadecimal prefixes, spaces on either side, both decimal separators, exponents beyond the range
// of a double, and text with accents or markup. Entries are drawn by index, so adding or moving
// one changes the events that a given seed produces.
const std::vector<std::string> kTyped = {
    "0", "1", "-1", "15", "73", "340", "380", "-5000", "2147483647", "2147483648", "$FF", "0x", " 5", "5 ", "",
    "abc", "1,5", "1.5", ",5", "-0", "1E5", "1E5000", "-1E400", "Kůň", "<b>1</b>",
};

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class SessionDifferentialTest : public WindowFixture {
protected:
    // The opener records addresses instead of handing them to the desktop, and Check compares the
    // last one. The session receives the decimal separator of the Qt locale, so that "1,5" and
    // "1.5" are read under the same rule on both sides.
    void SetUp() override
    {
        WindowFixture::SetUp();
        program().Form2().SetUrlOpener([this](const QUrl& address) {
            opened << address.toString();
            return true;
        });
        const QString point = QLocale().decimalPoint();
        session.SetDecimalSeparator(point.toStdString());
    }

    // An unknown name falls through to Form1 without a failure.
    QWidget& Window(std::string_view name)
    {
        if (name == "Form2")
            return program().Form2();
        if (name == "Form3")
            return program().Form3();
        if (name == "Form4")
            return program().Form4();
        if (name == "Form5")
            return program().Form5();
        return program().Form1();
    }

    // The clicks the window on top offers now.
    std::vector<std::string> Clickable()
    {
        // The offer is worked out from the design tables and the session's own flags, not from the
        // widgets. Compare has already checked both sides after the previous event, so the widgets
        // should offer the same clicks.
        const std::string_view window = session.ActiveWindow();
        std::vector<std::string> names;
        // Controls without an action of their own, such as plain labels, are left out even when
        // enabled.
        for (const ControlDesign& control : WindowNamed(window)->Controls)
            if (ActionOf(window, control.Name.View()) && session.Enabled(window, control.Name.View()))
                names.emplace_back(control.Name.View());
        if (const auto menu = MenuOf(window))
            for (const auto* items : {&menu->Items, &menu->Commands})
                for (const MenuItemDesign& item : *items)
                    if (session.Enabled(window, item.Name.View()))
                        names.emplace_back(item.Name.View());
        return names;
    }

    // One random event on both; a line for the trail.
    std::string Event()
    {
        const std::string window(session.ActiveWindow());
        QWidget& qtWindow = Window(window);
        const std::size_t roll = random() % 20;
        const auto silent = [this](const std::string& line) {
            EXPECT_EQ(Heard(), Said{}) << line;
            return line;
        };
        if (window == "Form1" && roll < 4) {
            const std::string cell = "Edit" + std::to_string(11 + random() % 11);
            const std::string& text = kTyped.at(random() % kTyped.size());
            Type(qtWindow, FromUtf8(cell), FromUtf8(text));
            session.Type(window, cell, text);
            return silent(window + "." + cell + " <- '" + text + "'");
        }
        if (window == "Form1" && roll == 4) {
            auto* memo = Find<QPlainTextEdit>(qtWindow, QStringLiteral("Memo1"));
            memo->setFocus();
            memo->moveCursor(QTextCursor::End);
            if (random() % 2 == 0)
                QTest::keyClick(memo, 'x');
            QTest::keyClick(memo, Qt::Key_Return);
            session.Type(window, "Memo1", memo->toPlainText().toStdString());
            return silent(window + ".Memo1 <- a break at the end");
        }
        if (window != "Form1" && roll == 5) {
            qtWindow.close();
            Check(session.Close(window));
            return silent(window + " closed");
        }
        const std::vector<std::string> names = Clickable();
        std::string name = names.at(random() % names.size());
        // The main window offers some thirty clicks; the other windows get their share.
        for (const char* opener : {"Button25", "Rysy1"})
            if (window == "Form1" && roll == 6 && session.Enabled(window, opener))
                name = opener;
        // The modifier window stays open for more of its steps and boxes.
        if (window == "Form4" && name == "Button1" && roll % 4 != 0)
            name = names.at(random() % names.size());
        const QString control = FromUtf8(name);
        if (qtWindow.findChild<QAction*>(control))
            Trigger(qtWindow, control);
        else
            Click(qtWindow, control);
        const Outcome outcome = session.Click(window, name);
        // A window that opens is read with its title and description instead.
        if (!outcome.Opened.empty()) {
            EXPECT_EQ(Window(outcome.Opened).accessibleDescription().toStdString(), outcome.Sentence)
                << window << '.' << name;
            EXPECT_EQ(Heard(), Said{}) << window << '.' << name;
        } else {
            EXPECT_EQ(HeardAfter(window, name, outcome.Sentence), outcome.Sentence.empty() ? Said{} : Said{outcome.Sentence})
                << window << '.' << name;
        }
        Check(outcome);
        return window + "." + name;
    }

    // Where a step button disabled itself, the result comes with the name of
    // the row's other button, which the focus moved to, as its description.
    std::vector<std::string> HeardAfter(const std::string& window, const std::string& control, const std::string& sentence)
    {
        std::vector<std::string> said = Heard();
        const QWidget* focus = QApplication::focusWidget();
        if (!kResultWaitsInHelpText && said.empty() && !sentence.empty() && focus != nullptr &&
            !session.Enabled(window, control) && !session.FocusAfterDisabling(window, control).empty() &&
            focus->objectName() == FromUtf8(session.FocusAfterDisabling(window, control)) &&
            focus->accessibleDescription().toStdString() == sentence)
            said.push_back(sentence);
        return said;
    }

    // Events are processed first so that queued work in the windows is done before the comparison.
    // The error list is compared whole, which works because the test clears it before each event.
    void Check(const Outcome& outcome)
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(outcome.Handled);
        QStringList expected;
        for (const std::string& error : outcome.Errors)
            expected << FromUtf8(error);
        EXPECT_EQ(errors, expected);
        if (!outcome.Address.empty()) {
            // With nothing opened the index is -1, for which value returns an empty string, so the
            // missing address shows up as a failed comparison and not as an invalid access.
            EXPECT_EQ(opened.value(opened.size() - 1), FromUtf8(outcome.Address));
        }
    }

    // Compares in both directions. Each session entry must equal what the windows show, and the
    // keys left over at the end are those the session does not know.
    void Compare(const WindowSnapshots& windows)
    {
        const WindowSnapshots::Snapshot shown = windows.Take();
        const auto entries = session.Snapshot();
        QStringList unmatched = windows.Keys();
        for (const auto& [key, value] : entries) {
            EXPECT_EQ(windows.Value(shown, FromUtf8(key)).toStdString(), value) << key;
            unmatched.removeOne(FromUtf8(key));
        }
        // Qt's own parts of a window, such as the menu bar's overflow button, are no controls of the design.
        unmatched.removeIf([](const QString& key) { return key.contains(QStringLiteral(".qt_")); });
        EXPECT_TRUE(unmatched.isEmpty()) << "shown by the windows alone: " << unmatched.join(u' ').toStdString();
    }

    using Said = std::vector<std::string>;
    // Once every window has been made.
    Said Heard()
    {
        // Created on first use; the test makes that first call before its loop and discards the
        // result, so the first event is not charged with earlier speech.
        if (!heard)
            heard = std::make_unique<HeardNotifications>(program().Form1());
        return heard->Take();
    }

    Session session;
    std::unique_ptr<HeardNotifications> heard;
    std::mt19937_64 random{SessionSeed()};
    QStringList opened;
};

// Stops at the first disagreement, since two states that have drifted apart would make later
// comparisons fail as well and bury the cause.
TEST_F(SessionDifferentialTest, WindowsAndSessionAgreeAfterEveryEvent)
{
    const WindowSnapshots windows({&program().Form1(), &program().Form2(), &program().Form3(), &program().Form4(),
                                   &program().Form5()});
    Compare(windows);
    (void)Heard();
    std::deque<std::string> trail;
    for (int n = 0; n < kEvents && !HasFailure(); ++n) {
        // Check expects the errors of a single event, so those of the one before must go.
        errors.clear();
        trail.push_back(Event());
        if (trail.size() > kTrailLength)
            trail.pop_front();
        Compare(windows);
    }
    if (HasFailure()) {
        std::string lines;
        for (const std::string& line : trail)
            lines += "  " + line + '\n';
        ADD_FAILURE() << "seed " << SessionSeed() << ", the last events:\n" << lines;
    }
    // A modal window left open would block input to the windows of the tests that follow.
    if (QWidget* open = QApplication::activeModalWidget())
        open->close();
}

} // namespace
} // namespace runovnik
