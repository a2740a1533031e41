#include "ui/Unit3.h"

#include "ui/AuthorTexts.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Monogram.h"
#include "ui/WindowFrame.h"

#include <QPainter>
#include <QStringList>
#include <QPlainTextEdit>

namespace runovnik {

namespace {

// Some lines end in a space where the text was broken by hand; they keep it.
// clang-format off
constexpr std::string_view kHelpText[] = {
    "FORMULE",
    "  Formule se vybere kliknutím na levé menu, jinak snad není co dodat.",
    "PŘEVODNÍK",
    "  Povolené hodnoty bonusu jsou všechna celá čísla, při pokusu zadat něco ",
    "jiného program napíše chybu.",
    "  Povolené vstupy pro hodnoty jsou všechna kladná reálná čísla",
    "  Tabulka pro čas neukazuje výpis v různých hodnotách tak jak tabulka v ",
    "knize, ale hodnoty platí zároveň. Např.: 1 hodina plus pět minut",
    "  Převodník nepracuje s knižní tabulkou, ale s matematickým modelem ",
    "(Logaritmus o základu 1,122), takže některé výsledky se mohou mírně ",
    "rozcházet s tabulkou v pravidlech.",
    "  Nevím proč, ale v oficiální tabulce času se bere, že den má 12 hodin, což ",
    "jsem zachoval.",
    "MODIFIKÁTORY",
    " Otevírají se v samostatném okně kliknutím na tlačítko \"Modifikuj\" vpravo ",
    "dole. ",
    "nahoře.",
    "RYSY",
    " Program ještě neumí rys Více smyslů u iluze. Bohužel jdou vybrat i rysy k jiným ",
    "formulím a modifikátorům, než těm které se zrovna editují.",
    "ZÁVĚR",
};
constexpr std::string_view kClosingLine = "  Veškeré připomínky posílejte na ";

constexpr LabelDesign kHeading = {"Label1", "Nápověda:", {32, 24, 145, 26}, 23, false, true};
constexpr AccessibleText kAccessibleTexts[] = {
    {"Memo1",   "Text nápovědy", ""},
    {"Button1", "Zpět do hlavního okna", ""},
};

constexpr ButtonDesign kZpet = {"Button1", "Zpět", {192, 240, 75, 25}};
// clang-format on

constexpr QSize kClientSize = DesignedClientSize(441, 293, false);

QString HelpText()
{
    QStringList lines;
    for (std::string_view line : kHelpText)
        lines << ToQString(line);
    lines << ToQString(kClosingLine) + Author().Email;
    return lines.join(u'\n');
}

} // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Nápověda programu Runovník"));
    setFont(SansFont(11));
    // An ordinary window, with the frame buttons of the main window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    QWidget* client = MakeClientArea(this, &TForm3::FormPaint);

    MakeLabel(client, kHeading);
    MakeMonogram(client, 224, 14);

    auto* memo = new QPlainTextEdit(client);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(24, 80, 393, 145);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setTabChangesFocus(true);
    memo->setPlainText(HelpText());

    QPushButton* zpet = MakeButton(client, kZpet, true);
    connect(zpet, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(memo, zpet);
    FocusOnOpening(this, memo);

    move(165, 170);
    ApplyAccessibleTexts(*this, kAccessibleTexts);
    resize(kClientSize);
}

void TForm3::FormPaint(QPainter& painter)
{
    DrawLine(painter, 3, {31, 61}, {181, 61});
}

} // namespace runovnik
