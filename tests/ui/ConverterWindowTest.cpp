#include "ui/Unit1.h"
#include "ui/WindowFixture.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>

namespace runovnik {
namespace {

// The converter on the main window of a user with the given locale, which
// the program takes at start-up as Qt's default locale.
class ConverterWindow : public WindowFixture {
protected:
    explicit ConverterWindow(QLocale locale) : locale_(std::move(locale)) {}

    void SetUp() override
    {
        QLocale::setDefault(locale_);
        WindowFixture::SetUp();
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        QLocale::setDefault(QLocale::system());
    }

    TForm1& form() { return program().Form1(); }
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
    EXPECT_EQ(Text("Edit12"), QStringLiteral("1,12"));
    Type("Edit13", QStringLiteral("-66"));
    Click("Button21");
    EXPECT_EQ(Text("Edit14"), QStringLiteral("0,01"));

    Type("Edit12", QStringLiteral("0,5"));
    Click("Button20");
    EXPECT_EQ(Text("Edit11"), QStringLiteral("-6"));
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
    for (const QString& bonus : {QStringLiteral("340"), QStringLiteral("98656"), QStringLiteral("1 "), QString()}) {
        Type("Edit11", bonus);
        Click("Button19");
        EXPECT_EQ(Text("Edit12"), QStringLiteral("10")) << bonus.toStdString();
        EXPECT_EQ(Text("Edit11"), bonus);
    }
    Type("Edit13", QStringLiteral("320"));
    Click("Button21");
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
    EXPECT_EQ(TimeCells(), (QStringList{{}, {}, {}, QStringLiteral("1"), QStringLiteral("6"), {}}));
    Type("Edit15", QStringLiteral("200"));
    Click("Button23");
    EXPECT_EQ(TimeCells(), (QStringList{QStringLiteral("6866"), QStringLiteral("8"), {}, {}, {}, {}}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(CzechConverter, FailedTimeForwardLeavesTheUnitsEmpty)
{
    const QStringList empty{{}, {}, {}, {}, {}, {}};
    for (const QString& bonus : {QStringLiteral("abc"), QStringLiteral("380"), QStringLiteral("-98656")}) {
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
    Type("Edit17", QStringLiteral("-5"));
    Click("Button24");
    EXPECT_EQ(Text("Edit15"), QStringLiteral("50"));

    Type("Edit19", QStringLiteral(" "));
    Click("Button24");
    EXPECT_EQ(Text("Edit15"), QStringLiteral("50"));
    Type("Edit19", QString());
    Type("Edit18", QStringLiteral("-1"));
    Click("Button24");
    EXPECT_EQ(Text("Edit15"), QStringLiteral("50"));
    Type("Edit18", QString());
    Type("Edit17", QString());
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
    for (int n = 11; n <= 21; ++n)
        EXPECT_EQ(WindowFixture::Text(form(), QStringLiteral("Edit%1").arg(n)), QString()) << n;
}

TEST_F(CzechConverter, ALocaleChangeRereadsTheSystemSymbol)
{
    const QString system = QLocale::system().decimalPoint();
    if (system == QStringLiteral(","))
        GTEST_SKIP() << "the system locale has a decimal comma too";
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    Type("Edit11", QStringLiteral("1"));
    Click("Button19");
    EXPECT_EQ(Text("Edit12"), QStringLiteral("1") + system + QStringLiteral("12"));
}

TEST_F(EnglishConverter, DistanceWithADecimalPoint)
{
    Type("Edit11", QStringLiteral("301"));
    Click("Button19");
    EXPECT_EQ(Text("Edit12"), QStringLiteral("1.11647739115205E15"));
    Type("Edit12", QStringLiteral("1.12"));
    Click("Button20");
    EXPECT_EQ(Text("Edit11"), QStringLiteral("1"));
    Type("Edit12", QStringLiteral("1,12"));
    Click("Button20");
    EXPECT_EQ(Text("Edit11"), QStringLiteral("1"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("'1,12' is not a valid floating point value.")});
}

} // namespace
} // namespace runovnik
