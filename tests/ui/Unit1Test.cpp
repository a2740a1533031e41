#include "support/FormulaSheetTesting.h"
#include "ui/startup/ErrorBox.h"
#include "ui/windows/Unit1.h"
#include "ui/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace runovnik {
namespace {

// Binds the helpers of WindowFixture to Form1. The short forms hide the inherited ones of the same
// name, hence the qualified calls; Type and Find have no short form here and still take the
// window.
class MainWindowTest : public WindowFixture {
protected:
    TForm1& form() { return program().Form1(); }
    QString Text(const QString& name) { return WindowFixture::Text(form(), name); }
    bool Enabled(const QString& name) { return WindowFixture::Enabled(form(), name); }
    void Click(const QString& name) { WindowFixture::Click(form(), name); }
    void Trigger(const QString& name) { WindowFixture::Trigger(form(), name); }
    QString Log() { return Find<QPlainTextEdit>(form(), QStringLiteral("Memo1"))->toPlainText(); }

    // Enabled flags of Button1 ... Button18, '1' where enabled.
    QString StepButtons()
    {
        // The character at index n - 1 belongs to Button n, so "000001110000000000" means that
        // Buttons 6, 7 and 8 are enabled and the other fifteen are not.
        QString flags;
        for (int n = 1; n <= 18; ++n)
            flags += Enabled(QStringLiteral("Button%1").arg(n)) ? u'1' : u'0';
        return flags;
    }
};

// Before a formula is chosen there is nothing to step, so all eighteen step buttons and both ways
// to the modifiers are off. Edit1 to Edit10 stay closed to typing, while the cells the user fills
// in and the log are open.
TEST_F(MainWindowTest, StartUpState)
{
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Runovník"));
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("Vyberte formuli"));
    for (const char* name : {"Label13", "Label15", "Label17"})
        EXPECT_EQ(Text(QString::fromLatin1(name)), QString()) << name;
    for (int n = 1; n <= 21; ++n)
        EXPECT_EQ(Text(QStringLiteral("Edit%1").arg(n)), QString()) << n;
    EXPECT_EQ(StepButtons(), QStringLiteral("000000000000000000"));
    EXPECT_FALSE(Enabled(QStringLiteral("Button25")));
    EXPECT_FALSE(Enabled(QStringLiteral("Rysy1")));
    for (const char* name : {"Button19", "Button20", "Button21", "Button22", "Button23", "Button24", "Button26",
                             "Edit11", "Edit12", "Edit15", "Edit21", "Memo1", "Npovda1", "Oprogramu3", "Npovda2"})
        EXPECT_TRUE(Enabled(QString::fromLatin1(name))) << name;
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(Enabled(QStringLiteral("Edit%1").arg(n))) << n;
}

TEST_F(MainWindowTest, MenuBarAndFormulaItems)
{
    QStringList top;
    for (QAction* action : form().menuBar()->actions())
        top << action->text();
    EXPECT_EQ(top, (QStringList{QStringLiteral("Formule"), QStringLiteral("Rysy"), QStringLiteral("O programu"),
                                QStringLiteral("Nápověda")}));
    auto* formulas = form().findChild<QMenu*>(QStringLiteral("Npovda1"));
    ASSERT_NE(formulas, nullptr);
    QStringList items;
    for (QAction* action : formulas->actions()) {
        items << action->text();
        // The items must have neither a shortcut nor a mnemonic, which Qt would mark with an
        // ampersand in the text.
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_FALSE(action->text().contains(u'&'));
    }
    EXPECT_EQ(items.size(), 13);
    EXPECT_EQ(items.front(), QStringLiteral("Bariéra"));
    EXPECT_EQ(items.at(8), QStringLiteral("Tsunami z hlíny"));
    EXPECT_EQ(items.back(), QStringLiteral("Zamčení"));
}

TEST_F(MainWindowTest, ChoosingAndSteppingAFormula)
{
    Trigger(QStringLiteral("Oprogramu1"));
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("Bariéra"));
    EXPECT_EQ(Text(QStringLiteral("Label15")), QStringLiteral("3"));
    EXPECT_EQ(Text(QStringLiteral("Label17")), QStringLiteral("1"));
    EXPECT_EQ(Text(QStringLiteral("Label13")), QStringLiteral("-2"));
    EXPECT_EQ(Text(QStringLiteral("Edit1")), QStringLiteral("39"));
    // Of the step buttons only 6, 7 and 8 come on. The minus buttons stay off because no step has
    // been taken yet.
    EXPECT_EQ(StepButtons(), QStringLiteral("000001110000000000"));
    EXPECT_TRUE(Enabled(QStringLiteral("Button25")));
    EXPECT_TRUE(Enabled(QStringLiteral("Rysy1")));

    // Each step adds 2 to Edit2 and 1 to the difficulty, so eight steps lead from 0 to 16 and from
    // 3 to 11, and the sphere rises from 1 to 2.
    for (int i = 0; i < 8; ++i)
        Click(QStringLiteral("Button6"));
    EXPECT_EQ(Text(QStringLiteral("Edit2")), QStringLiteral("16"));
    EXPECT_EQ(Text(QStringLiteral("Label15")), QStringLiteral("11"));
    EXPECT_EQ(Text(QStringLiteral("Label17")), QStringLiteral("2"));
    EXPECT_TRUE(Enabled(QStringLiteral("Button1")));
    // Taking back as many steps as were made returns the cell to 0, and the last one disables the
    // minus button.
    for (int i = 0; i < 8; ++i)
        Click(QStringLiteral("Button1"));
    EXPECT_EQ(Text(QStringLiteral("Edit2")), QStringLiteral("0"));
    EXPECT_FALSE(Enabled(QStringLiteral("Button1")));
    Click(QStringLiteral("Button1"));
    EXPECT_EQ(Text(QStringLiteral("Edit2")), QStringLiteral("0")) << "a disabled minus cannot be clicked";

    Trigger(QStringLiteral("sunamizhlny1"));
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("Tsunami z hlíny..."));
    // Compared with the first formula, Button16 is enabled as well.
    EXPECT_EQ(StepButtons(), QStringLiteral("000001110000000100"));
    EXPECT_TRUE(errors.isEmpty());
}

// The two buttons must stay off for different formulas and also after everything is cleared, which
// could otherwise reset them along with the rest. RandomSessionTest holds the same rule after each
// of its actions.
TEST_F(MainWindowTest, TranspositionButtonsStayDisabled)
{
    for (const char* item : {"Velkmord1", "Oprogramu1", "Vboj1"}) {
        Trigger(QString::fromLatin1(item));
        EXPECT_FALSE(Enabled(QStringLiteral("Button13")));
        EXPECT_FALSE(Enabled(QStringLiteral("Button17")));
    }
    Trigger(QStringLiteral("Velkmord1"));
    EXPECT_EQ(Text(QStringLiteral("Edit9")), QStringLiteral("20"));
    Click(QStringLiteral("Button26"));
    EXPECT_FALSE(Enabled(QStringLiteral("Button13")));
    EXPECT_FALSE(Enabled(QStringLiteral("Button17")));
}

// Changes each kind of state first: a chosen formula, a step, two typed cells and a line in the
// log. The checks then repeat those of the start-up test.
TEST_F(MainWindowTest, ClearAllBringsBackTheStartUpState)
{
    Trigger(QStringLiteral("Vboj1"));
    Click(QStringLiteral("Button18"));
    Type(form(), QStringLiteral("Edit11"), QStringLiteral("12"));
    Type(form(), QStringLiteral("Edit19"), QStringLiteral("3"));
    auto* memo = Find<QPlainTextEdit>(form(), QStringLiteral("Memo1"));
    memo->appendPlainText(QStringLiteral("typed by the user"));

    Click(QStringLiteral("Button26"));
    EXPECT_EQ(Text(QStringLiteral("Label1")), QStringLiteral("Vyberte formuli"));
    EXPECT_EQ(Text(QStringLiteral("Label15")), QString());
    for (int n = 1; n <= 21; ++n)
        EXPECT_EQ(Text(QStringLiteral("Edit%1").arg(n)), QString()) << n;
    EXPECT_EQ(StepButtons(), QStringLiteral("000000000000000000"));
    EXPECT_FALSE(Enabled(QStringLiteral("Button25")));
    EXPECT_FALSE(Enabled(QStringLiteral("Rysy1")));
    EXPECT_TRUE(Enabled(QStringLiteral("Button19")));
    EXPECT_EQ(Log(), QString());
}

// Typing into the log must survive a click that does nothing, and choosing a formula must empty
// it. Button6 is disabled here because no formula has been chosen.
TEST_F(MainWindowTest, TypedLogStaysUntilASelection)
{
    auto* memo = Find<QPlainTextEdit>(form(), QStringLiteral("Memo1"));
    memo->setFocus();
    TypeKeys(memo, QStringLiteral("poznámka"));
    Click(QStringLiteral("Button6")); // disabled: nothing happens
    EXPECT_EQ(Log(), QStringLiteral("poznámka"));
    Trigger(QStringLiteral("Oprogramu2"));
    EXPECT_EQ(Log(), QString());
}

TEST_F(MainWindowTest, AFailedActionShowsItsMessageAndKeepsItsWrites)
{
    Trigger(QStringLiteral("Oprogramu1"));
    // Puts text into the difficulty directly in the sheet, so that the next step has to fail when
    // it reads that cell as an integer.
    FormulaSheetTesting::Cells(program().Sheet()).Difficulty = "abc";
    Click(QStringLiteral("Button6"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("'abc' is not a valid integer value.")});
    // A failed step is not rolled back: the cell has its new value and the minus button is on,
    // while the difficulty keeps the text that could not be read.
    EXPECT_EQ(Text(QStringLiteral("Edit2")), QStringLiteral("2")) << "written before the failing read";
    EXPECT_TRUE(Enabled(QStringLiteral("Button1")));
    EXPECT_EQ(Text(QStringLiteral("Label15")), QStringLiteral("abc"));
}

TEST_F(MainWindowTest, ControlsStayPutWhenTheWindowIsResized)
{
    auto* edit = Find(form(), QStringLiteral("Edit19"));
    const QRect before = edit->geometry();
    form().resize(900, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->geometry(), before);
    EXPECT_EQ(before, QRect(641, 112, 24, 21));
}

// Edit19 starts at x 641 and ends below y 120, so it lies wholly outside the smaller window. The
// window must still accept that size, which it would not if its contents imposed a minimum.
TEST_F(MainWindowTest, TheWindowShrinksAndCutsOffWhatNoLongerFits)
{
    auto* edit = Find(form(), QStringLiteral("Edit19"));
    form().resize(300, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(form().size(), QSize(300, 120));
    EXPECT_EQ(edit->geometry(), QRect(641, 112, 24, 21)) << "nothing moves";
    EXPECT_TRUE(form().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindowTest, TheDoubleRuleHasClosedCorners)
{
    // grab renders the widget into an image without reading the screen. The coordinates below are
    // those of ClientArea and match image pixels only at a device pixel ratio of 1.
    const QImage client = Find(form(), QStringLiteral("ClientArea"))->grab().toImage();
    // Where the outer rules (lines 1 and 7) and the inner ones (2 and 6)
    // meet, every pixel of the 3 x 3 square around the corner is drawn.
    for (const QPoint corner : {QPoint(353, 162), QPoint(357, 158)}) {
        // For the corner (353, 162) this covers x 352 to 354 and y 161 to 163; for (357, 158) it
        // covers x 356 to 358 and y 157 to 159. The squares do not overlap, and the gap between
        // the rules is not checked.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint pixel = corner + QPoint(dx, dy);
                EXPECT_EQ(client.pixelColor(pixel), QColor(Qt::black))
                    << "at " << pixel.x() << ", " << pixel.y();
            }
        }
    }
}

TEST_F(MainWindowTest, TheLogHeadingLetsClicksThroughToTheLastRow)
{
    Trigger(QStringLiteral("Metamorfza1")); // the formula with "Změna velikosti:"
    ASSERT_TRUE(Enabled(QStringLiteral("Button10")));
    auto* plus = Find(form(), QStringLiteral("Button10"));
    // The button's bottom row lies under the raised heading "Rysy a Modifikátory:".
    const QPoint bottomRow = plus->mapTo(&form(), QPoint(8, plus->height() - 1));
    // The click goes to the native window and not to the button, so Qt itself decides which widget
    // lies under the point. Sent to the button directly, it would arrive even if the heading
    // swallowed real clicks.
    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, Qt::NoModifier, bottomRow);
    EXPECT_EQ(Text(QStringLiteral("Edit6")), QStringLiteral("1"));
}

// Qt message boxes by default guess whether a text is rich text, and this message would pass for
// it. Both the box and its inner label, found by Qt's internal object name, must be set to plain
// text so that the tags appear as typed.
TEST(ErrorBox, ShowsMarkupAsPlainText)
{
    const QString message = QStringLiteral("'<a href=\"https://example.org/\">5</a><br><b>1</b>' is not a valid "
                                           "floating point value.");
    // The call returns while the box is still open, which is what lets the test inspect it as the
    // active modal widget.
    ShowErrorBox(message);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), message);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Closing and processing events leaves no modal window behind for the next test.
    box->close();
    QCoreApplication::processEvents();
}

// The box opens on OK; Tab reaches the message, which a reader then says
// again, and Tab or Shift+Tab goes back; Return closes the box from either.
TEST(ErrorBox, TabFromOkReachesTheMessage)
{
    const QString message = QStringLiteral("'abc' is not a valid integer value.");
    ShowErrorBox(message);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    QWidget* ok = box->button(QMessageBox::Ok);
    auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_TRUE(ok && text);
    EXPECT_EQ(QApplication::focusWidget(), ok);

    QTest::keyClick(ok, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), text);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    EXPECT_EQ(face->text(QAccessible::Name), message);
    EXPECT_TRUE(face->state().focused);
    EXPECT_FALSE(face->state().invisible);
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), text);
    QTest::keyClick(text, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);

    QPointer<QMessageBox> closing(box);
    QTest::keyClick(text, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

TEST(ErrorBox, TitledWithAnErrorIconAndOneOkButton)
{
    ShowErrorBox(QStringLiteral("Floating point overflow."));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Runovník"));
    EXPECT_EQ(box->text(), QStringLiteral("Floating point overflow."));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    // The box is dismissed as a user would do it, and the last check confirms that it no longer
    // blocks the application.
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace runovnik
