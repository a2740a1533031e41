#include "ui/startup/ErrorBox.h"
#include "ui/windows/Unit1.h"
#include "ui/WindowFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <functional>

namespace runovnik {
namespace {

// The converter on the main window of a user with the given locale, which
// the program takes at start-up as Qt's default locale.
class ConverterWindow : public WindowFixture {
protected:
    explicit ConverterWindow(QLocale locale) : locale_(std::move(locale)) {}

    void SetUp() override
    {
        // Has to come before the base set-up: a program started earlier would have taken the
        // previous default.
        QLocale::setDefault(locale_);
        WindowFixture::SetUp();
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        // The default locale is shared by the whole process, so it is put back for the tests that
        // follow, once the base tear-down is done.
        QLocale::setDefault(QLocale::system());
    }

    TForm1& form() { return program().Form1(); }
    // This and the two helpers below hide the fixture's functions of the same names. To pass a
    // window or a QString name, call the base version with its WindowFixture:: prefix.
    QString Text(const char* name) { return WindowFixture::Text(form(), QString::fromLatin1(name)); }
    void Click(const char* name) { WindowFixture::Click(form(), QString::fromLatin1(name)); }
    void Type(const char* name, const QString& text) { WindowFixture::Type(form(), QString::fromLatin1(name), text); }

    // The six unit cells, "Roky" first.
    QStringList TimeCells()
    {
        QStringList cells;
        for (const char* name : {"Edit21", "Edit20", "Edit19", "Edit18", "Edit17", "Edit16"})
            cells << Text(name);
        return cells;
    }

private:
    QLocale locale_;
};

class CzechConverter : public ConverterWindow {
protected:
    CzechConverter() : ConverterWindow(QLocale(QLocale::Czech, QLocale::Czechia)) {}
};

class EnglishConverter : public ConverterWindow {
protected:
    EnglishConverter() : ConverterWindow(QLocale(QLocale::English, QLocale::UnitedStates)) {}
};

TEST_F(CzechConverter, DistanceAndMassWithADecimalComma)
{
    Type("Edit11", QStringLiteral("1"));
    Click("Button19");
    // The expected distances fit 1.122 to the power of the bonus, rounded to two decimals: 1 gives
    // 1.12 and 2 gives 1.2589, shown as 1.26.
    EXPECT_EQ(Text("Edit12"), QStringLiteral("1,12"));
    Type("Edit13", QStringLiteral("-66"));
    Click("Button21");
    EXPECT_EQ(Text("Edit14"), QStringLiteral("0,01"));

    Type("Edit12", QStringLiteral("0,5"));
    Click("Button20");
    // The way back rounds to a whole bonus: 0.5 lies at about -6.02 and becomes -6.
    EXPECT_EQ(Text("Edit11"), QStringLiteral("-6"));
    // Exponent notation is accepted as input too.
    Type("Edit14", QStringLiteral("1E2"));
    Click("Button22");
    EXPECT_EQ(Text("Edit13"), QStringLiteral("20"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(CzechConverter, FailedForwardKeepsThePreviousAmount)
{
    Type("Edit11", QStringLiteral("20"));
    Click("Button19");
    ASSERT_EQ(Text("Edit12"), QStringLiteral("10"));
    // The first two are valid integers that fail only in the calculation, each with its own
    // message. The last two, a trailing space and an empty text, are refused when read.
    for (const QString& bonus : {QStringLiteral("340"), QStringLiteral("98656"), QStringLiteral("1 "), QString()}) {
        Type("Edit11", bonus);
        Click("Button19");
        EXPECT_EQ(Text("Edit12"), QStringLiteral("10")) << bonus.toStdString();
        EXPECT_EQ(Text("Edit11"), bonus);
    }
    Type("Edit13", QStringLiteral("320"));
    Click("Button21");
    // No mass was converted before, so there is no earlier amount to keep and the cell stays
    // empty.
    EXPECT_EQ(Text("Edit14"), QString());
    EXPECT_EQ(errors, (QStringList{QStringLiteral("Invalid floating point operation."),
                                   QStringLiteral("Floating point overflow."),
                                   QStringLiteral("'1 ' is not a valid integer value."),
                                   QStringLiteral("'' is not a valid integer value."),
                                   QStringLiteral("Invalid floating point operation.")}));
}

TEST_F(CzechConverter, FailedBackKeepsThePreviousBonus)
{
    Type("Edit12", QStringLiteral("10"));
    Click("Button20");
    ASSERT_EQ(Text("Edit11"), QStringLiteral("20"));
    // Each amount fails differently. The point is not the Czech decimal sign, the lone comma gets
    // past the reading and ends as a division by zero, and -1 is an invalid operation. 1e309 is
    // above the largest double, about 1.8e308, and overflows, while 1e5000 is already refused as
    // text.
    for (const QString& amount : {QStringLiteral("1.5"), QStringLiteral(","), QStringLiteral("-1"),
                                  QStringLiteral("1e309"), QStringLiteral("1e5000")}) {
        Type("Edit12", amount);
        Click("Button20");
        EXPECT_EQ(Text("Edit11"), QStringLiteral("20")) << amount.toStdString();
    }
    EXPECT_EQ(errors, (QStringList{QStringLiteral("'1.5' is not a valid floating point value."),
                                   QStringLiteral("Floating point division by zero."),
                                   QStringLiteral("Invalid floating point operation."),
                                   QStringLiteral("Floating point overflow."),
                                   QStringLiteral("'1e5000' is not a valid floating point value.")}));
}

TEST_F(CzechConverter, TimeForwardShowsTheTwoLargestUnits)
{
    Type("Edit15", QStringLiteral("52"));
    Click("Button23");
    // The list runs from Edit21 down to Edit16, so the two values sit in Edit18 and Edit17, and
    // the smallest unit is left empty rather than filled with a remainder.
    EXPECT_EQ(TimeCells(), (QStringList{{}, {}, {}, QStringLiteral("1"), QStringLiteral("6"), {}}));
    Type("Edit15", QStringLiteral("200"));
    Click("Button23");
    // The larger result moves up to Edit21 and Edit20, and the 1 and 6 of the conversion before
    // must be gone.
    EXPECT_EQ(TimeCells(), (QStringList{QStringLiteral("6866"), QStringLiteral("8"), {}, {}, {}, {}}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(CzechConverter, FailedTimeForwardLeavesTheUnitsEmpty)
{
    const QStringList empty{{}, {}, {}, {}, {}, {}};
    for (const QString& bonus : {QStringLiteral("abc"), QStringLiteral("380"), QStringLiteral("-98656")}) {
        // Every round fills the units again first, so the empty cells below are the work of the
        // failed conversion and not of the round before. Distance and mass behave the other way
        // and keep their old result.
        Type("Edit15", QStringLiteral("124"));
        Click("Button23");
        ASSERT_EQ(Text("Edit21"), QStringLiteral("1"));
        Type("Edit15", bonus);
        Click("Button23");
        EXPECT_EQ(TimeCells(), empty) << bonus.toStdString();
    }
    EXPECT_EQ(errors, (QStringList{QStringLiteral("'abc' is not a valid integer value."),
                                   QStringLiteral("Invalid floating point operation."),
                                   QStringLiteral("Floating point overflow.")}));
}

TEST_F(CzechConverter, TimeBackAddsTheTypedUnits)
{
    Type("Edit18", QStringLiteral("1"));
    // A single unit may be negative as long as the sum stays above zero; here the larger unit
    // outweighs it.
    Type("Edit17", QStringLiteral("-5"));
    Click("Button24");
    EXPECT_EQ(Text("Edit15"), QStringLiteral("50"));

    Type("Edit19", QStringLiteral(" "));
    Click("Button24");
    EXPECT_EQ(Text("Edit15"), QStringLiteral("50"));
    Type("Edit19", QString());
    // Now both typed units are negative, so the sum is too, and the conversion fails without
    // touching the bonus.
    Type("Edit18", QStringLiteral("-1"));
    Click("Button24");
    EXPECT_EQ(Text("Edit15"), QStringLiteral("50"));
    Type("Edit18", QString());
    Type("Edit17", QString());
    // Empty units are not refused as text, unlike an empty bonus: they add nothing, and the sum of
    // zero fails as a division by zero.
    Click("Button24");
    EXPECT_EQ(Text("Edit15"), QStringLiteral("50"));
    EXPECT_EQ(TimeCells(), (QStringList{{}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(errors, (QStringList{QStringLiteral("' ' is not a valid integer value."),
                                   QStringLiteral("Invalid floating point operation."),
                                   QStringLiteral("Floating point division by zero.")}));
}

TEST_F(CzechConverter, ClearAllEmptiesTheConverter)
{
    Type("Edit11", QStringLiteral("1"));
    Click("Button19");
    Type("Edit15", QStringLiteral("60"));
    Click("Button23");
    Click("Button26");
    // Cells 11 and 12 are distance, 13 and 14 mass, 15 the time bonus and 16 to 21 the units.
    for (int n = 11; n <= 21; ++n)
        EXPECT_EQ(WindowFixture::Text(form(), QStringLiteral("Edit%1").arg(n)), QString()) << n;
}

TEST_F(CzechConverter, ALocaleChangeRereadsTheSystemSymbol)
{
    const QString system = QLocale::system().decimalPoint();
    // With a comma on both sides, the result could not tell a symbol read anew from the Czech one
    // kept from the start.
    if (system == QStringLiteral(","))
        GTEST_SKIP() << "the system locale has a decimal comma too";
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    Type("Edit11", QStringLiteral("1"));
    Click("Button19");
    // The system's sign is expected although the default locale is still Czech.
    EXPECT_EQ(Text("Edit12"), QStringLiteral("1") + system + QStringLiteral("12"));
}

TEST_F(EnglishConverter, DistanceWithADecimalPoint)
{
    Type("Edit11", QStringLiteral("301"));
    Click("Button19");
    // Large amounts appear with 15 significant digits and an exponent.
    EXPECT_EQ(Text("Edit12"), QStringLiteral("1.11647739115205E15"));
    Type("Edit12", QStringLiteral("1.12"));
    Click("Button20");
    EXPECT_EQ(Text("Edit11"), QStringLiteral("1"));
    // The comma is refused here, and the bonus stays at 1 from the conversion before.
    Type("Edit12", QStringLiteral("1,12"));
    Click("Button20");
    EXPECT_EQ(Text("Edit11"), QStringLiteral("1"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("'1,12' is not a valid floating point value.")});
}

// Every way text reaches a cell, besides typing.
struct ArrivalCase {
    const char* name;
    std::function<void(QLineEdit* cell, const QString& text)> put;
};

void ThroughReplaceText(QLineEdit* cell, const QString& text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cell);
    ASSERT_NE(accessible, nullptr);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    QAccessibleTextInterface* shown = accessible->textInterface();
    ASSERT_NE(editable, nullptr);
    ASSERT_NE(shown, nullptr);
    // The range covers all the text shown, so the old contents are replaced, not added to.
    editable->replaceText(0, shown->characterCount(), text);
}

void ThroughAccessibleValue(QLineEdit* cell, const QString& text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cell);
    ASSERT_NE(accessible, nullptr);
    accessible->setText(QAccessible::Value, text);
}

void ThroughPaste(QLineEdit* cell, const QString& text)
{
    // The clipboard is shared state: whatever it held before is lost.
    QApplication::clipboard()->setText(text);
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
}

void ThroughUndo(QLineEdit* cell, const QString& text)
{
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(cell, text);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(cell, QStringLiteral("99"));
    // One undo has to take back the 99 and restore the selection it replaced, which brings the
    // wanted text into view again.
    QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
}

void ThroughInputMethod(QLineEdit* cell, const QString& text)
{
    cell->setFocus();
    cell->selectAll();
    // Composed text is shown in the cell before it belongs to it; the second event commits it, and
    // only then does it count as the cell's text.
    QInputMethodEvent preedit(text, {});
    QCoreApplication::sendEvent(cell, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(cell, &commit);
}

// The fixture already derives from gtest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TextArrival : public EnglishConverter, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(TextArrival, AConversionReadsWhatTheCellShows)
{
    // A different number is put in first: a conversion that still used the 7 could not give 0
    // below.
    Type("Edit12", QStringLiteral("7"));
    GetParam().put(Find<QLineEdit>(form(), QStringLiteral("Edit12")), QStringLiteral("1"));
    // The helpers' own assertions leave only the helper, so this one stops the test when the text
    // never arrived.
    ASSERT_EQ(Text("Edit12"), QStringLiteral("1"));
    Click("Button20");
    EXPECT_EQ(Text("Edit11"), QStringLiteral("0"));
    EXPECT_EQ(Text("Edit12"), QStringLiteral("1"));

    // And the shown bonus is what the other way reads.
    GetParam().put(Find<QLineEdit>(form(), QStringLiteral("Edit11")), QStringLiteral("2"));
    Click("Button19");
    EXPECT_EQ(Text("Edit12"), QStringLiteral("1.26"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ways, TextArrival, ::testing::Values(
    ArrivalCase{"ReplaceText", &ThroughReplaceText},
    ArrivalCase{"AccessibleValue", &ThroughAccessibleValue},
    ArrivalCase{"Paste", &ThroughPaste},
    ArrivalCase{"Undo", &ThroughUndo},
    ArrivalCase{"InputMethod", &ThroughInputMethod}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(EnglishConverter, ALongPasteIsReadWhole)
{
    QLineEdit* bonus = Find<QLineEdit>(form(), QStringLiteral("Edit11"));
    const QString leadingZeros(99'999, u'0');
    QElapsedTimer clock;
    clock.start();
    ThroughPaste(bonus, leadingZeros + QStringLiteral("1"));
    Click("Button19");
    EXPECT_EQ(Text("Edit12"), QStringLiteral("1.12"));
    EXPECT_EQ(bonus->text().size(), 100'000);

    ThroughPaste(bonus, leadingZeros + QStringLiteral("x"));
    Click("Button19");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.front(),
              QStringLiteral("'%1…%2x' is not a valid integer value.").arg(QString(30, u'0'), QString(29, u'0')));
    // A reading that went over the text once per character would take minutes;
    // the bound leaves room for the sanitizers on a busy machine.
    EXPECT_LT(clock.elapsed(), 10'000) << "milliseconds for two long pastes and conversions";
}

TEST_F(EnglishConverter, AHugeQuoteFitsTheErrorBoxOnTheScreen)
{
    program().SetErrorDisplay(&ShowErrorBox);
    QLineEdit* bonus = Find<QLineEdit>(form(), QStringLiteral("Edit11"));
    const QString letters = QStringLiteral("BEGIN") + QString(1'000'000 - 8, u'x') + QStringLiteral("END");
    const QString words = QStringLiteral("ab ").repeated(333'334);
    for (const QString& pasted : {letters, words}) {
        SCOPED_TRACE(pasted.left(5).toStdString());
        ThroughPaste(bonus, pasted);
        Click("Button19");
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QCoreApplication::processEvents();

        const QRect screen = box->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box->frameGeometry()));
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        EXPECT_TRUE(box->text().startsWith(u'\'' + pasted.left(30) + u'…')) << box->text().toStdString();
        EXPECT_TRUE(box->text().endsWith(pasted.right(30) + QStringLiteral("' is not a valid integer value.")));

        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(EnglishConverter, AWrittenResultShowsItsBeginning)
{
    Type("Edit11", QStringLiteral("301"));
    Click("Button19");
    auto* metres = Find<QLineEdit>(form(), QStringLiteral("Edit12"));
    EXPECT_EQ(metres->text(), QStringLiteral("1.11647739115205E15"));
    // With the cursor at the end, a narrow cell would scroll to the last digits and hide the
    // leading ones.
    EXPECT_EQ(metres->cursorPosition(), 0);

    Type("Edit12", QStringLiteral("12"));
    EXPECT_EQ(metres->cursorPosition(), 2) << "typing leaves the caret after what was typed";
}

TEST_F(EnglishConverter, MarkupInACellIsQuotedAsTyped)
{
    // Tags, an entity and a link: the message must repeat them character for character, neither
    // rendered nor escaped.
    const QString texts[] = {QStringLiteral("<b>1</b>"), QStringLiteral("1<br>2"), QStringLiteral("x&lt;y"),
                             QStringLiteral("<a href=\"https://example.org/\">5</a>")};
    for (const QString& text : texts) {
        Type("Edit12", text);
        Click("Button20");
    }
    ASSERT_EQ(errors.size(), 4);
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_EQ(errors.at(i), QStringLiteral("'%1' is not a valid floating point value.").arg(texts[i]));
}

} // namespace
} // namespace runovnik
