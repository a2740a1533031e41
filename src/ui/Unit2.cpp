#include "ui/Unit2.h"

#include "ui/AuthorTexts.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Monogram.h"

#include <QPushButton>

#include <algorithm>

namespace runovnik {

namespace {

// clang-format off
constexpr LabelDesign kLabels[] = {
    // name       caption                                left top  w    h   px  bold
    {"Label2",  "v 1.5",                               { 88,  56,  45, 24}, 19, true},
    {"Label3",  "Autor:",                              {  8,  88,  50, 24}, 19},
    {"Label10", "Podle Theurga v 1.0 B",               {104,  88, 107, 13}},
    {"Label4",  "",                                    {  8, 112, 220, 13}},
    {"Label9",  "Naše družinka:",                      {  8, 128,  71, 13}},
    {"Label6",  "Změny:",                              {  8, 152,  64, 24}, 19},
    {"Label7",  "Odstraněna chyba v počítání času.",   { 16, 176, 167, 13}},
    {"Label8",  "Přidáno modifikování formulí.",       { 16, 192, 137, 13}},
    {"Label14", "Přidány rysy formulí",                { 16, 208,  91, 13}},
    {"Label11", "Poděkování:",                         {  8, 224, 104, 24}, 19},
    {"Label13", "",                                    { 16, 248, 192, 13}},
};

constexpr LabelDesign kTitle = {"Label1", "Runovník", {8, 24, 142, 31}};
constexpr Box kLinkPlace = {88, 128, 135, 13};
constexpr ButtonDesign kOk = {"Button1", "OK", {72, 264, 75, 25}};
// clang-format on

constexpr AccessibleText kAccessibleTexts[] = {
    {"Label12", "", "Odkaz na stránku družinky, otevře se v prohlížeči"},
    {"Button1", "OK, zavřít okno O programu", ""},
};

// The short captions and what each of them stands for.
struct ReadTogether { const char* Caption; const char* Text; };
constexpr ReadTogether kReadTogether[] = {
    {"Label1", "Label2"},  // "Runovník" "v 1.5"
    {"Label3", "Label4"},  // "Autor:" and the author line
    {"Label6", "Label7"},  // "Změny:" and the first change
    {"Label11", "Label13"}, // "Poděkování:" and the thanks line
};

QString AuthorLine(const AuthorTexts& author)
{
    return QStringLiteral("%1 \"%2\", %3").arg(author.Name, author.Nickname, author.Email);
}

QString ThanksLine(const AuthorTexts& author)
{
    return author.Thanked + QStringLiteral(":  Za rady o programování");
}

} // namespace

TForm2::TForm2(UrlOpener opener, QWidget* parent) : QDialog(parent), opener_(std::move(opener))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("O programu"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(SansFont(11));

    QLabel* title = MakeLabel(this, kTitle);
    title->setFont(BlackletterFont(27));
    ShowText(title, title->text());
    MakeMonogram(this, 160, 22);
    for (const LabelDesign& design : kLabels)
        MakeLabel(this, design);
    const auto label = [this](const char* name) { return findChild<QLabel*>(QLatin1String(name)); };
    ShowText(label("Label4"), AuthorLine(Author()));
    ShowText(label("Label13"), ThanksLine(Author()));
    for (const ReadTogether& pair : kReadTogether)
        ReadAfterCaption(label(pair.Text), label(pair.Caption));

    QPushButton* ok = MakeButton(this, kOk, true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    FocusOnOpening(this, ok);

    // Made after "OK" to come after it in the tab order, which Qt 6.4's
    // setTabOrder() cannot do for the last two widgets of a window.
    auto* link = new LinkLabel(Author().GroupUrl, this);
    link->setObjectName(QStringLiteral("Label12"));
    link->move(kLinkPlace.Left, kLinkPlace.Top);
    link->resize(link->sizeHint().width(), std::max(link->sizeHint().height(), kLinkPlace.Height));
    connect(link, &LinkLabel::clicked, this, [this, link] { Label12Click(*link); });

    move(325, 168);
    ApplyAccessibleTexts(*this, kAccessibleTexts);
    setFixedSize(232, 301);
}

void TForm2::Label12Click(const LinkLabel& link)
{
    // Whether a browser came up is the desktop's business: the window says nothing.
    (void)opener_(link.Address());
}

} // namespace runovnik
