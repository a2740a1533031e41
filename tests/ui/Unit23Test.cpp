#include "forms/AuthorTexts.h"
#include "ui/widgets/Controls.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/WindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

#include <functional>

namespace runovnik {
namespace {

// Who wrote the program, as the windows show it.
struct ShownAuthor {
    QString Name;
    QString Nickname;
    QString Email;
    QString Thanked;
    QString GroupUrl;
};

ShownAuthor Author()
{
    const AuthorDetails& author = AuthorOfBuild();
    return {ToQString(author.Name), ToQString(author.Nickname), ToQString(author.Email), ToQString(author.Thanked),
            ToQString(author.GroupUrl)};
}

class InfoWindowTest : public WindowFixture {
protected:
    TForm1& main() { return program().Form1(); }
    // The help window has a Memo1 of its own, so the search must start from the main window to get
    // the log.
    QString Log() { return Find<QPlainTextEdit>(main(), QStringLiteral("Memo1"))->toPlainText(); }
};

// One row for each window. The menu item and button are object names read as Latin-1, while the
// caption is read as UTF-8 because it may hold Czech letters.
struct OpenCase {
    const char* name;
    const char* menuItem;
    const char* closeButton;
    const char* caption;
    // A function instead of a reference, because the rows are built before a fixture, and with it
    // a Program, exists.
    std::function<QDialog&(Program&)> window;
};

class InfoWindowOpening : public InfoWindowTest, public ::testing::WithParamInterface<OpenCase> {};

// The second pass shows that closing leaves the same window object ready to be opened again.
TEST_P(InfoWindowOpening, OpensModallyAgainAndAgainAndChangesNothing)
{
    const OpenCase& c = GetParam();
    QDialog& window = c.window(program());
    // Gives the main window's cells definite contents first, so that an opening which cleared or
    // recomputed them would show in the checks after the loop.
    Trigger(main(), QStringLiteral("Oprogramu1"));
    Click(main(), QStringLiteral("Button6"));
    EXPECT_FALSE(window.isVisible()) << "hidden until opened";

    for (int opening = 0; opening < 2; ++opening) {
        // The checks below run while the window is open, so the menu action has to return at once;
        // a blocking modal loop would stop the test here.
        Trigger(main(), QString::fromLatin1(c.menuItem));
        // Compares addresses: both openings must show the one window that the program holds, not a
        // fresh copy.
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption));
        Click(window, QString::fromLatin1(c.closeButton));
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.isVisible());
    }
    // The formula alone gives 3 here, so the 4 includes the press of Button6 and must outlive both
    // openings.
    EXPECT_EQ(Text(main(), QStringLiteral("Label15")), QStringLiteral("4"));
    EXPECT_EQ(Text(main(), QStringLiteral("Label17")), QStringLiteral("1"));
    EXPECT_EQ(Text(main(), QStringLiteral("Edit2")), QStringLiteral("2"));
    EXPECT_EQ(Log(), QString());
    EXPECT_TRUE(errors.isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, InfoWindowOpening, ::testing::Values(
    OpenCase{"About", "Oprogramu3", "Button1", "O programu",
             [](Program& p) -> QDialog& { return p.Form2(); }},
    OpenCase{"Help",  "Npovda2",    "Button1", "Nápověda programu Runovník",
             [](Program& p) -> QDialog& { return p.Form3(); }}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(InfoWindowTest, AboutWindowTextsAndLook)
{
    TForm2& about = program().Form2();
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(about.size(), QSize(232, 301));
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "not resizable";
    EXPECT_EQ(about.pos(), QPoint(325, 168));

    const ShownAuthor author = Author();
    EXPECT_EQ(Text(about, QStringLiteral("Label1")), QStringLiteral("Runovník"));
    EXPECT_EQ(Text(about, QStringLiteral("Label2")), QStringLiteral("v 1.5"));
    EXPECT_EQ(Text(about, QStringLiteral("Label4")),
              author.Name + QStringLiteral(" \"") + author.Nickname + QStringLiteral("\", ") + author.Email);
    EXPECT_EQ(Text(about, QStringLiteral("Label10")), QStringLiteral("Podle Theurga v 1.0 B"));
    EXPECT_EQ(Text(about, QStringLiteral("Label13")), author.Thanked + QStringLiteral(":  Za rady o programování"));
    EXPECT_EQ(Text(about, QStringLiteral("Label14")), QStringLiteral("Přidány rysy formulí"));
    auto* changes = Find<QLabel>(about, QStringLiteral("Label6"));
    EXPECT_EQ(changes->font().pixelSize(), 19);
    EXPECT_EQ(changes->pos(), QPoint(8, 152));
    EXPECT_TRUE(Find<QLabel>(about, QStringLiteral("Label2"))->font().bold());

    auto* monogram = Find<QLabel>(about, QStringLiteral("Label5"));
    EXPECT_EQ(monogram->text(), QStringLiteral("R"));
    EXPECT_EQ(monogram->geometry(), QRect(160, 22, 35, 57));
    EXPECT_EQ(monogram->alignment(), Qt::AlignCenter);
    EXPECT_EQ(monogram->font().pixelSize(), 48);
    EXPECT_EQ(monogram->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    EXPECT_EQ(monogram->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(monogram->autoFillBackground());

    auto* link = Find<QLabel>(about, QStringLiteral("Label12"));
    EXPECT_TRUE(author.GroupUrl.endsWith(QStringLiteral("://") + link->text())) << "shown without its scheme";
    EXPECT_FALSE(link->text().contains(u':'));
    EXPECT_TRUE(link->toolTip().isEmpty());
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->font().pixelSize(), 11);
    EXPECT_EQ(link->foregroundRole(), QPalette::Link);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(InfoWindowTest, LinkHandsItsAddressToTheDesktopAndTheWindowStays)
{
    TForm2& about = program().Form2();
    QList<QUrl> opened;
    // Replaces the real opener, so no browser starts during the test. The recorder refers to the
    // local list, so the link must not be clicked after this test ends.
    about.SetUrlOpener([&opened](const QUrl& address) {
        opened << address;
        return false; // no browser: the program says nothing of it
    });
    Trigger(main(), QStringLiteral("Oprogramu3"));
    Click(about, QStringLiteral("Label12"));
    // A second click shows that the link still works after the opener has reported failure.
    Click(about, QStringLiteral("Label12"));
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(Author().GroupUrl), QUrl(Author().GroupUrl)}));
    // The check above compares parsed addresses; this one compares text, so parsing must not alter
    // how the address is written.
    EXPECT_EQ(opened.front().toString(), Author().GroupUrl);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &about);

    Click(about, QStringLiteral("Label10"));
    EXPECT_EQ(opened.size(), 2) << "only the link opens anything";
    Click(about, QStringLiteral("Button1"));
}

TEST_F(InfoWindowTest, HelpMemoHoldsTheTwentyTwoLines)
{
    TForm3& help = program().Form3();
    auto* memo = Find<QPlainTextEdit>(help, QStringLiteral("Memo1"));
    // Leading and trailing spaces count, since each line is compared exactly. The last line takes
    // its e-mail from the author texts.
    const QStringList expected{
        QStringLiteral("FORMULE"),
        QStringLiteral("  Formule se vybere kliknutím na levé menu, jinak snad není co dodat."),
        QStringLiteral("PŘEVODNÍK"),
        QStringLiteral("  Povolené hodnoty bonusu jsou všechna celá čísla, při pokusu zadat něco "),
        QStringLiteral("jiného program napíše chybu."),
        QStringLiteral("  Povolené vstupy pro hodnoty jsou všechna kladná reálná čísla"),
        QStringLiteral("  Tabulka pro čas neukazuje výpis v různých hodnotách tak jak tabulka v "),
        QStringLiteral("knize, ale hodnoty platí zároveň. Např.: 1 hodina plus pět minut"),
        QStringLiteral("  Převodník nepracuje s knižní tabulkou, ale s matematickým modelem "),
        QStringLiteral("(Logaritmus o základu 1,122), takže některé výsledky se mohou mírně "),
        QStringLiteral("rozcházet s tabulkou v pravidlech."),
        QStringLiteral("  Nevím proč, ale v oficiální tabulce času se bere, že den má 12 hodin, což "),
        QStringLiteral("jsem zachoval."),
        QStringLiteral("MODIFIKÁTORY"),
        QStringLiteral(" Otevírají se v samostatném okně kliknutím na tlačítko \"Modifikuj\" vpravo "),
        QStringLiteral("dole. "),
        QStringLiteral("nahoře."),
        QStringLiteral("RYSY"),
        QStringLiteral(" Program ještě neumí rys Více smyslů u iluze. Bohužel jdou vybrat i rysy k jiným "),
        QStringLiteral("formulím a modifikátorům, než těm které se zrovna editují."),
        QStringLiteral("ZÁVĚR"),
        QStringLiteral("  Veškeré připomínky posílejte na ") + Author().Email,
    };
    const QStringList lines = memo->toPlainText().split(u'\n');
    // Stops the test on a wrong count, because the loop runs over the actual lines and a longer
    // text would index past the expected list.
    ASSERT_EQ(lines.size(), 22);
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;

    EXPECT_FALSE(memo->isReadOnly());
    // Long lines wrap on screen, but toPlainText gives no breaks for wraps, so the count stays 22
    // at any width.
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->geometry(), QRect(24, 80, 393, 145));

    // The scroll bar's visibility can only be checked on a shown window, so the window is opened
    // before the bar is read.
    Trigger(main(), QStringLiteral("Npovda2"));
    QScrollBar* bar = memo->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    const QTextBlock last = memo->document()->lastBlock();
    // The rectangle is in viewport coordinates and belongs to the start of the last block, so its
    // bottom must lie within the viewport's height once the bar is at its maximum.
    EXPECT_LE(memo->cursorRect(QTextCursor(last)).bottom(), memo->viewport()->height())
        << "the scroll bar reaches the last line";
    Click(help, QStringLiteral("Button1"));
}

TEST_F(InfoWindowTest, HelpWindowLayoutAndUnderline)
{
    TForm3& help = program().Form3();
    EXPECT_EQ(help.size(), QSize(433, 266));
    EXPECT_EQ(help.pos(), QPoint(165, 170));
    // The opposite of the about window, whose two sizes are equal.
    EXPECT_NE(help.minimumSize(), help.maximumSize()) << "resizable";
    // An ordinary window: the frame's buttons are the main window's.
    EXPECT_EQ(help.windowType(), Qt::Window);
    for (const Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                      Qt::WindowCloseButtonHint})
        EXPECT_TRUE(help.windowFlags().testFlag(hint)) << hint;
    auto* heading = Find<QLabel>(help, QStringLiteral("Label1"));
    EXPECT_EQ(heading->text(), QStringLiteral("Nápověda:"));
    EXPECT_EQ(heading->geometry(), QRect(32, 24, 145, 26));
    EXPECT_EQ(heading->font().pixelSize(), 23);
    EXPECT_EQ(Find(help, QStringLiteral("Label5"))->geometry(), QRect(224, 14, 35, 57));
    EXPECT_EQ(Find(help, QStringLiteral("Button1"))->geometry(), QRect(192, 240, 75, 25));

    Trigger(main(), QStringLiteral("Npovda2"));
    QCoreApplication::processEvents();
    // Points are taken from ClientArea's own picture, not from the window's. They count image
    // pixels, which match widget coordinates at a device pixel ratio of 1.
    const QImage image = Find(help, QStringLiteral("ClientArea"))->grab().toImage();
    // Samples the horizontal line under the heading at row 61.
    for (int x : {31, 100, 180})
        EXPECT_EQ(image.pixelColor(x, 61), QColor(Qt::black)) << x;
    // Bounds the line: it starts between columns 20 and 31, ends between 180 and 190, and no
    // longer covers row 65.
    EXPECT_NE(image.pixelColor(20, 61), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(190, 61), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(100, 65), QColor(Qt::black));
    Click(help, QStringLiteral("Button1"));
}

} // namespace
} // namespace runovnik
