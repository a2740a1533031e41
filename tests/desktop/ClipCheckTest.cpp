#include "ClipCheck.h"

#include "ui/Fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace runovnik::screenshots {
namespace {

// A window with one control of each kind that the check looks at, each
// either roomy or far too small for its text.
class ClipCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setObjectName(QStringLiteral("Window"));
        window.resize(400, 300);
    }

    template <typename Control>
    Control* Add(const char* name, const char* text, QRect place)
    {
        auto* control = new Control(QString::fromUtf8(text), &window);
        control->setObjectName(QString::fromUtf8(name));
        control->setFont(SansFont(11));
        control->setGeometry(place);
        return control;
    }

    QStringList Check()
    {
        window.show();
        return FindClippedText(window);
    }

    QWidget window;
};

TEST_F(ClipCheckTest, PassesControlsWithRoomForTheirText)
{
    Add<QLabel>("Roomy", "Náročnost", {0, 0, 200, 40});
    Add<QPushButton>("Plus", "+", {0, 50, 17, 17});
    Add<QPushButton>("Wide", "Smaž vše", {0, 70, 150, 25});
    Add<QCheckBox>("Tick", "Jednosměrná +3", {0, 100, 250, 20});
    Add<QLabel>("Empty", "", {0, 130, 4, 20});
    auto* wrapped = Add<QLabel>("Wrapped", "Dlouhý text, který se zalomí na více řádků.", {0, 160, 120, 120});
    wrapped->setWordWrap(true);
    EXPECT_EQ(Check(), QStringList{});
}

TEST_F(ClipCheckTest, ListsEachControlTooSmallForItsText)
{
    Add<QLabel>("Narrow", "Změna velikosti:", {0, 0, 20, 20});
    Add<QLabel>("Low", "Sféra", {0, 30, 200, 4});
    Add<QPushButton>("Button25", "Modifikuj", {0, 50, 17, 17});
    Add<QCheckBox>("Tick", "Jednosměrná +3", {0, 100, 30, 20});
    auto* wrapped = Add<QLabel>("Wrapped", "Dlouhý text, který se zalomí na více řádků.", {0, 160, 120, 14});
    wrapped->setWordWrap(true);
    auto* hidden = Add<QLabel>("Hidden", "Nikdo mě nevidí", {0, 200, 5, 5});
    hidden->hide();

    const QStringList found = Check();
    ASSERT_EQ(found.size(), 5) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found[0].startsWith(QStringLiteral("Window Narrow (QLabel \"Změna velikosti:\"): needs ")));
    EXPECT_TRUE(found[0].endsWith(QStringLiteral(", has 20 x 20")));
    EXPECT_TRUE(found[1].startsWith(QStringLiteral("Window Low (QLabel \"Sféra\")")));
    EXPECT_TRUE(found[2].startsWith(QStringLiteral("Window Button25 (QPushButton \"Modifikuj\"): caption ")));
    EXPECT_TRUE(found[2].endsWith(QStringLiteral(" of 17")));
    EXPECT_TRUE(found[3].startsWith(QStringLiteral("Window Tick (QCheckBox \"Jednosměrná +3\")")));
    EXPECT_TRUE(found[4].startsWith(QStringLiteral("Window Wrapped (QLabel")));
}

} // namespace
} // namespace runovnik::screenshots
