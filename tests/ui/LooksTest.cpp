#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/WindowFixture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace runovnik {
namespace {

// The guidelines' relative luminance and contrast, measured here on their
// own so that the test does not borrow the program's arithmetic.
double Luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb one, QRgb other)
{
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QImage Drawn(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What a cell's text adds to its box: every pixel that differs from the same
// box drawn empty, its best contrast against the box, and the rows it spans.
struct Ink {
    double BestContrast = 0;
    int Top = -1;
    int Bottom = -1; // device pixels from the box's top, both inclusive
};

Ink InkOf(QLineEdit* cell)
{
    const QImage withText = Drawn(cell);
    const QString text = cell->text();
    cell->setText(QString());
    const QImage empty = Drawn(cell);
    cell->setText(text);

    Ink ink;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            const QRgb drawn = withText.pixel(x, y);
            const QRgb box = empty.pixel(x, y);
            if (drawn == box)
                continue;
            ink.BestContrast = std::max(ink.BestContrast, Contrast(drawn, box));
            if (ink.Top < 0)
                ink.Top = y;
            ink.Bottom = y;
        }
    }
    return ink;
}

// How much of a cell the box below it leaves free, in device-independent pixels.
int FreeHeight(QLineEdit* cell)
{
    int free = cell->height();
    for (auto* other : cell->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        const QRect below = other->geometry();
        if (other != cell && below.intersects(cell->geometry()) && below.top() > cell->y())
            free = std::min(free, below.top() - cell->y());
    }
    return free;
}

struct PaletteCase {
    const char* name;
    QPalette (*make)();
};

void PrintTo(const PaletteCase& row, std::ostream* out) { *out << row.name; }

QPalette DefaultPalette() { return QApplication::palette(); }

QPalette DarkPalette()
{
    QPalette dark;
    const auto all = [&dark](QPalette::ColorRole role, QColor colour) { dark.setColor(role, colour); };
    all(QPalette::Window, QColor(0x30, 0x30, 0x30));
    all(QPalette::Button, QColor(0x30, 0x30, 0x30));
    all(QPalette::Base, QColor(0x20, 0x20, 0x20));
    all(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    all(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    all(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    all(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    // A dark theme greys its disabled text out as the default one does.
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    return dark;
}

// Runs under QT_SCALE_FACTOR=2 as well (see CMakeLists.txt); every figure
// below is measured in the drawn device pixels.
class Looks : public WindowFixture, public ::testing::WithParamInterface<PaletteCase> {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        WindowFixture::SetUp();
        // Changed while the windows are up, as a desktop's theme switch does.
        QApplication::setPalette(GetParam().make());
        QCoreApplication::processEvents(); // Qt hands a new palette on to the widgets later
    }

    void TearDown() override
    {
        WindowFixture::TearDown();
        QApplication::setPalette(saved_);
        QCoreApplication::processEvents();
    }

    // Every disabled cell of the window that shows a text not yet seen there.
    void MeasureCells(QWidget& window)
    {
        const qreal scale = window.devicePixelRatioF();
        for (auto* cell : window.findChildren<QLineEdit*>()) {
            if (cell->isEnabled() || cell->text().isEmpty())
                continue;
            const QString key = window.objectName() + u'.' + cell->objectName() + u'=' + cell->text();
            if (seen_.contains(key))
                continue;
            seen_.insert(key);
            measured_.insert(window.objectName() + u'.' + cell->objectName());
            SCOPED_TRACE(key.toStdString());
            const Ink ink = InkOf(cell);
            ASSERT_GE(ink.Top, 0) << "no text drawn";
            EXPECT_GE(ink.BestContrast, 4.5);
            // The text's last row lies two device pixels or more above the box below.
            const int lastRow = static_cast<int>(std::lround(FreeHeight(cell) * scale)) - 2;
            EXPECT_GT(ink.Top, 0);
            EXPECT_LE(ink.Bottom, lastRow);
        }
    }

    QSet<QString> measured_;

private:
    QPalette saved_;
    QSet<QString> seen_;
};

TEST_P(Looks, ValueCellsReadAtAGlanceAndStayWholeAboveTheBoxBelow)
{
    TForm1& main = program().Form1();
    TForm4& modifiers = program().Form4();
    auto* formulas = Find<QMenu>(main, QStringLiteral("Npovda1"));
    ASSERT_NE(formulas, nullptr);
    auto* modifierMenu = Find<QMenu>(modifiers, QStringLiteral("Modifiktor1"));
    ASSERT_NE(modifierMenu, nullptr);

    for (QAction* formula : formulas->actions()) {
        Trigger(main, formula->objectName());
        MeasureCells(main);
        if (!Enabled(main, QStringLiteral("Button25")))
            continue;
        Click(main, QStringLiteral("Button25"));
        for (QAction* modifier : modifierMenu->actions()) {
            if (!modifier->isEnabled())
                continue;
            Trigger(modifiers, modifier->objectName());
            for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
                if (Enabled(modifiers, QString::fromLatin1(box)))
                    Click(modifiers, QString::fromLatin1(box));
            }
            MeasureCells(modifiers);
        }
        Click(modifiers, QStringLiteral("Button1"));
    }
    // Every value cell of both windows, the transposition cell aside, which no formula fills.
    for (int n = 1; n <= 10; ++n) {
        if (n != 9) {
            EXPECT_TRUE(measured_.contains(QStringLiteral("Form1.Edit%1").arg(n))) << n;
        }
    }
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(measured_.contains(QStringLiteral("Form4.Edit%1").arg(n))) << n;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_P(Looks, RulesAndTheLinkTakeThePalettesColours)
{
    const QColor ruleColour = QApplication::palette().color(QPalette::WindowText);
    const QColor linkColour = QApplication::palette().color(QPalette::Link);
    if (GetParam().make == &DefaultPalette) {
        // The look of old: black rules, a blue link.
        EXPECT_EQ(ruleColour, QColor(Qt::black));
        EXPECT_EQ(linkColour, QColor(Qt::blue));
    }
    TForm1& main = program().Form1();
    const qreal scale = main.devicePixelRatioF();
    const auto at = [scale](const QImage& image, int x, int y) {
        return image.pixelColor(static_cast<int>(std::lround(x * scale)), static_cast<int>(std::lround(y * scale)));
    };

    const QImage mainArea = Drawn(Find(main, QStringLiteral("ClientArea")));
    for (QPoint point : {QPoint(353, 80), QPoint(357, 80), QPoint(100, 36), QPoint(300, 67), QPoint(400, 39),
                         QPoint(500, 158), QPoint(500, 162)})
        EXPECT_EQ(at(mainArea, point.x(), point.y()), ruleColour) << point.x() << "," << point.y();

    Trigger(main, QStringLiteral("Npovda2"));
    EXPECT_EQ(at(Drawn(Find(program().Form3(), QStringLiteral("ClientArea"))), 100, 61), ruleColour);
    Click(program().Form3(), QStringLiteral("Button1"));

    Trigger(main, QStringLiteral("Oprogramu1"));
    Trigger(main, QStringLiteral("Rysy1"));
    EXPECT_EQ(at(Drawn(Find(program().Form5(), QStringLiteral("ClientArea"))), 100, 173), ruleColour);
    Click(program().Form5(), QStringLiteral("Button1"));

    Trigger(main, QStringLiteral("Oprogramu3"));
    const QImage link = Drawn(Find(program().Form2(), QStringLiteral("Label12")));
    int linkPixels = 0;
    for (int y = 0; y < link.height(); ++y)
        for (int x = 0; x < link.width(); ++x)
            linkPixels += link.pixelColor(x, y) == linkColour ? 1 : 0;
    // The underline alone spans the text's width.
    EXPECT_GT(linkPixels, link.width() / 2);
    Click(program().Form2(), QStringLiteral("Button1"));
}

TEST(WindowIcon, EveryWindowCarriesTheMonogramOnceTheMainWindowIsDrawn)
{
    QApplication::setWindowIcon(QIcon());
    Program program;
    QCoreApplication::processEvents();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "nothing read before the first drawing";

    program.Form1().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.Form1()));
    QCoreApplication::processEvents();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 64, 128}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        // The monogram's black ground, as drawn from the program's own bitmaps.
        EXPECT_EQ(icon.pixmap(size).toImage().pixelColor(size / 2, size / 16), QColor(Qt::black)) << size;
    }
    for (QWidget* window : std::initializer_list<QWidget*>{&program.Form1(), &program.Form2(), &program.Form3(),
                                                           &program.Form4(), &program.Form5()})
        EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey()) << window->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Palettes, Looks,
                         ::testing::Values(PaletteCase{"Default", &DefaultPalette}, PaletteCase{"Dark", &DarkPalette}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace runovnik
