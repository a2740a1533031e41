#include "ui/startup/ErrorBox.h"
#include "ui/startup/QtTranslation.h"
#include "ui/windows/Unit1.h"
#include "ui/WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTranslator>

#include <memory>

namespace runovnik {
namespace {

struct LocaleCase {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* undo; // the first item of an edit box's context menu
};

void PrintTo(const LocaleCase& row, std::ostream* out) { *out << row.name; }

class QtTranslation : public WindowFixture, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void TearDown() override
    {
        if (translator_) {
            // Taken out of the application before it is destroyed, and only when the locale got
            // one.
            QCoreApplication::removeTranslator(translator_.get());
            translator_.reset();
        }
        WindowFixture::TearDown();
    }

    std::unique_ptr<QTranslator> translator_;
};

// Takes over the menu, which createStandardContextMenu() leaves to its caller, and deletes it once
// the texts are copied.
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    // Separators have no words, and a shortcut follows the text after a tab: "&Undo\tCtrl+Z" gives
    // "&Undo".
    for (QAction* item : menu->actions())
        if (!item->isSeparator())
            texts << item->text().section(u'\t', 0, 0);
    delete menu;
    return texts;
}

TEST_P(QtTranslation, QtsOwnWordsFollowACzechLocaleOnlyAndTheProgramsStay)
{
    const LocaleCase& c = GetParam();
    // Has to come before the menus are made, since their words are looked up while they are built.
    translator_.reset(InstallQtTranslation(QLocale(c.language, c.territory)));
    EXPECT_EQ(translator_ != nullptr, c.language == QLocale::Czech);

    TForm1& main = program().Form1();
    const QStringList edit = MenuTexts(Find<QLineEdit>(main, QStringLiteral("Edit11"))->createStandardContextMenu());
    const QStringList log = MenuTexts(Find<QPlainTextEdit>(main, QStringLiteral("Memo1"))->createStandardContextMenu());
    ASSERT_FALSE(edit.isEmpty());
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(edit.front().toStdString(), c.undo);
    EXPECT_EQ(log.front().toStdString(), c.undo);

    // The program's own words are not Qt's: the menus, and the error box's single "OK".
    EXPECT_EQ(main.findChild<QAction*>(QStringLiteral("Npovda2"))->text(), QStringLiteral("Nápověda"));
    ShowErrorBox(QStringLiteral("'x' is not a valid integer value."));
    // ShowErrorBox() returns with its box still open, so the box is picked up here as the active
    // modal widget.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("OK"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Runovník"));
    box->close();
}

INSTANTIATE_TEST_SUITE_P(Locales, QtTranslation, ::testing::Values(
    LocaleCase{"Czech", QLocale::Czech, QLocale::Czechia, "&Zpět"},
    LocaleCase{"English", QLocale::English, QLocale::UnitedStates, "&Undo"},
    LocaleCase{"Slovak", QLocale::Slovak, QLocale::Slovakia, "&Undo"}
), [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace runovnik
