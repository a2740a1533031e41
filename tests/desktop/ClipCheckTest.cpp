#include "ClipCheck.h"

#include "ui/widgets/Fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runovnik::screenshots {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A window with one control of each kind that the check looks at, each
// either roomy or far too small for its text.
class ClipCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setObjectName(QStringLiteral("Window"));
        window.resize(400, 300);
    }

    // The window becomes the control's parent and deletes it, so callers use the returned pointer
    // only for further setup. The name given here is what the findings print after the window's
    // own.
    template <typename Control>
    Control* Add(const char* name, const char* text, QRect place)
    {
        auto* control = new Control(QString::fromUtf8(text), &window);
        control->setObjectName(QString::fromUtf8(name));
        control->setFont(SansFont(11));
        control->setGeometry(place);
        return control;
    }

    std::vector<std::string> Check()
    {
        // Qt counts a child widget as visible only once its window is shown; a control hidden
        // explicitly stays hidden through this call.
        window.show();
        std::vector<std::string> lines;
        for (const QString& line : FindClippedText(window))
            lines.push_back(line.toStdString());
        return lines;
    }

    QWidget window;
};

TEST_F(ClipCheckTest, PassesControlsWithRoomForTheirText)
{
    Add<QLabel>("Roomy", "Náročnost", {0, 0, 200, 40});
    Add<QPushButton>("Plus", "+", {0, 50, 17, 17});
    Add<QPushButton>("Wide", "Smaž vše", {0, 70, 150, 25});
    Add<QCheckBox>("Tick", "Jednosměrná +3", {0, 100, 250, 20});
    // Without text there is nothing to clip, so a width of 4 must not be reported.
    Add<QLabel>("Empty", "", {0, 130, 4, 20});
    auto* wrapped = Add<QLabel>("Wrapped", "Dlouhý text, který se zalomí na více řádků.", {0, 160, 120, 120});
    wrapped->setWordWrap(true);
    EXPECT_THAT(Check(), IsEmpty());
}

TEST_F(ClipCheckTest, ListsEachControlTooSmallForItsText)
{
    Add<QLabel>("Narrow", "Změna velikosti:", {0, 0, 20, 20});
    Add<QLabel>("Low", "Sféra", {0, 30, 200, 4});
    Add<QPushButton>("Button25", "Modifikuj", {0, 50, 17, 17});
    Add<QCheckBox>("Tick", "Jednosměrná +3", {0, 100, 30, 20});
    // The same text and width as in the passing test, but 14 of height instead of 120: here the
    // wrapped lines run out of height.
    auto* wrapped = Add<QLabel>("Wrapped", "Dlouhý text, který se zalomí na více řádků.", {0, 160, 120, 14});
    wrapped->setWordWrap(true);
    // Far too small at 5 x 5, yet absent from the expected lines because it is hidden.
    auto* hidden = Add<QLabel>("Hidden", "Nikdo mě nevidí", {0, 200, 5, 5});
    hidden->hide();

    // ElementsAre wants exactly these five lines, in the order the controls were added. The sizes
    // the text needs depend on the font's metrics, so only the parts around them are compared.
    EXPECT_THAT(Check(),
                ElementsAre(AllOf(StartsWith("Window Narrow (QLabel \"Změna velikosti:\"): needs "),
                                  EndsWith(", has 20 x 20")),
                            StartsWith("Window Low (QLabel \"Sféra\"): needs "),
                            AllOf(StartsWith("Window Button25 (QPushButton \"Modifikuj\"): caption "),
                                  EndsWith(" of 17")),
                            StartsWith("Window Tick (QCheckBox \"Jednosměrná +3\"): needs "),
                            StartsWith("Window Wrapped (QLabel \"Dlouhý text")));
}

// Only an opaque control stacked above the label and over its glyphs hides
// text; overlapping the label's empty room or lying below it does not.
TEST_F(ClipCheckTest, ListsLabelsWhoseGlyphsLieUnderAControlAboveThem)
{
    Add<QLabel>("Under", "Rysy a Modifikátory:", {0, 0, 200, 24});
    // Qt stacks a later sibling above an earlier one, so the order of creation decides which
    // control covers which. This one starts 40 from the label's left edge and reaches from y -8 to
    // 13, across its text.
    auto* above = new QLineEdit(&window);
    above->setObjectName(QStringLiteral("Edit6"));
    above->setGeometry(40, -8, 25, 21);

    Add<QLabel>("Roomy", "Sféra", {0, 40, 200, 20});
    auto* besideText = new QLineEdit(&window);
    besideText->setObjectName(QStringLiteral("Edit7"));
    // Starts at x 150 of a label 200 wide, beyond the end of its short text.
    besideText->setGeometry(150, 40, 25, 21);

    // Created before the label that shares its place, so it lies below and hides nothing.
    auto* below = new QLineEdit(&window);
    below->setObjectName(QStringLiteral("Edit8"));
    below->setGeometry(0, 80, 25, 21);
    Add<QLabel>("Over", "Náklonnost", {0, 80, 100, 20});

    EXPECT_THAT(Check(), ElementsAre("Window Under (QLabel \"Rysy a Modifikátory:\"): partly hidden under Edit6"));
}

} // namespace
} // namespace runovnik::screenshots
