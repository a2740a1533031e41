#include "ui/Unit5.h"

#include "traits/ApplyTraits.h"
#include "ui/ActionRunner.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/WindowFrame.h"

#include <QCheckBox>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <string>

namespace runovnik {

namespace {

// clang-format off
constexpr LabelDesign kHeadings[] = {
    // name       caption                 left top  w    h   px  bold
    {"Label1",  "Bariéra",              {  8,   8,  52, 16}, 13, true},
    {"Label2",  "Dým",                  {  8,  40,  32, 16}, 13, true},
    {"Label3",  "Iluze",                {  8,  72,  33, 16}, 13, true},
    {"Label4",  "Metamorfóza",          {  8, 104,  90, 16}, 13, true},
    {"Label5",  "Oheň",                 {184,  16,  37, 16}, 13, true},
    {"Label6",  "Portál",               {184,  48,  42, 16}, 13, true},
    {"Label7",  "Světlo",               {184,  96,  45, 16}, 13, true},
    {"Label8",  "Zamčení",              {184, 128,  60, 16}, 13, true},
    {"Label9",  "Brána",                {  8, 184,  42, 16}, 13, true},
    {"Label10", "Interaktivní iluze",   {  8, 216, 112, 16}, 13, true},
    {"Label13", "Uvolnění",             {  8, 248,  62, 16}, 13, true},
    {"Label11", "Pohyb",                {144, 184,  45, 16}, 13, true},
    {"Label12", "Schod do minulosti",   {144, 216, 132, 16}, 13, true},
};

// Places of CheckBox1 ... CheckBox16; their captions come with the traits.
constexpr std::array<Box, kTraitCount> kBoxPlaces{{
    { 16,  24,  97, 17}, { 16,  56,  97, 17}, { 16,  88,  97, 17}, { 16, 120,  97, 17},
    { 16, 136, 129, 17}, { 16, 152, 137, 17}, {192,  32,  97, 17}, {192,  64,  97, 17},
    {192,  80,  97, 17}, {192, 112, 121, 17}, {192, 144,  97, 17}, { 16, 200,  97, 17},
    { 16, 232,  97, 17}, { 16, 264,  97, 17}, {152, 200,  97, 17}, {152, 232,  97, 17},
}};

constexpr ButtonDesign kStorno  = {"Button1", "Storno", {176, 264, 75, 25}};
constexpr ButtonDesign kPouzit  = {"Button2", "Použít", {256, 264, 75, 25}};
// clang-format on

constexpr AccessibleText kAccessibleTexts[] = {
    {"Button1", "Storno, zavřít bez přidání rysů", ""},
    {"Button2", "Použít zaškrtnuté rysy", ""},
};

constexpr int kSeparatorTop = 173;
constexpr QSize kClientSize = DesignedClientSize(344, 321, false);

} // namespace

TForm5::TForm5(FormulaSheet& sheet, ActionRunner& actions, QWidget* parent)
    : QDialog(parent), sheet_(sheet), actions_(actions)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Rysy"));
    setFont(SansFont(11));

    QWidget* client = MakeClientArea(this, &TForm5::FormPaint);

    for (const LabelDesign& design : kHeadings)
        ReadAsHeading(MakeLabel(client, design));
    for (std::size_t i = 0; i < kTraitCount; ++i) {
        const TraitEntry& trait = TraitCatalogue[i];
        QCheckBox* box = MakeCheckBox(client, NumberedName("CheckBox", trait.CheckBox), trait.Caption, kBoxPlaces[i]);
        // Qt's indicator takes more room than the design allowed for, and a
        // cost cut off at the right edge would hide what the trait adds.
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        // The heading says whose trait it is, which the box's own text does not.
        box->setAccessibleDescription(ToQString(trait.Heading));
        boxes_[i] = box;
    }
    QPushButton* storno = MakeButton(client, kStorno, true);
    QPushButton* pouzit = MakeButton(client, kPouzit, true);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(pouzit, &QPushButton::clicked, this, &TForm5::Button2Click);

    setTabOrder(storno, pouzit);
    FocusOnOpening(this, storno);
    QWidget* previous = pouzit;
    for (QCheckBox* box : boxes_) {
        setTabOrder(previous, box);
        previous = box;
    }

    move(196, 129);
    ApplyAccessibleTexts(*this, kAccessibleTexts);
    resize(kClientSize);
}

void TForm5::showEvent(QShowEvent* event)
{
    // A window restored by the desktop is not a new opening.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void TForm5::FormActivate()
{
    for (QCheckBox* box : boxes_)
        box->setChecked(false);
}

void TForm5::Button2Click()
{
    TraitTicks ticks{};
    for (std::size_t i = 0; i < kTraitCount; ++i)
        ticks[i] = boxes_[i]->isChecked();
    bool applied = false;
    actions_.Run([&] {
        ApplyTraits(ticks, sheet_);
        applied = true;
    });
    // A failed "Použít" keeps the window open, with the ticks as they were.
    if (applied)
        accept();
}

void TForm5::FormPaint(QPainter& painter)
{
    const int width = painter.device()->width();
    DrawLine(painter, 3, {0, kSeparatorTop}, {width, kSeparatorTop});
}

} // namespace runovnik
