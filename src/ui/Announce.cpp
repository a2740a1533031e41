#include "ui/Announce.h"

#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaSheet.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <utility>

namespace runovnik {

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, &Announcer::FocusMoved);
}

void Announcer::After(QAbstractButton* control, std::vector<SpokenValue> values)
{
    connect(control, &QAbstractButton::clicked, this, [this, values = std::move(values)] { Announce(values); });
}

void Announcer::After(QAction* item, std::vector<SpokenValue> values)
{
    connect(item, &QAction::triggered, this, [this, values = std::move(values)] { Announce(values); });
}

QString Describe(const std::vector<SpokenValue>& values)
{
    QStringList parts;
    for (const SpokenValue& value : values) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(value.Control))
            text = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(value.Control))
            text = edit->text();
        if (!text.isEmpty())
            parts << (value.Name.isEmpty() ? text : value.Name + u' ' + text);
    }
    return parts.join(QStringLiteral(", "));
}

void Announcer::Announce(const std::vector<SpokenValue>& values)
{
    QWidget* focused = window_.focusWidget();
    if (!focused)
        focused = &window_;
    if (focused != described_) {
        FocusMoved(described_, focused);
        described_ = focused;
        ownDescription_ = focused->accessibleDescription();
    }
    // Qt sends the description change itself, also for a text that has not changed.
    focused->setAccessibleDescription(Describe(values));
}

void Announcer::FocusMoved(QWidget* from, QWidget* to)
{
    // A window that merely loses the focus keeps what it said for its return.
    if (!described_ || from != described_ || !to || to->window() != described_->window())
        return;
    described_->setAccessibleDescription(ownDescription_);
    described_.clear();
}

namespace {

QString Numbered(const char* kind, int number) { return QString::fromLatin1(kind) + QString::number(number); }

template <typename Control = QWidget>
Control* Named(QWidget& window, const QString& name)
{
    return window.findChild<Control*>(name);
}

// A value said after its control's accessible name, the way its caption reads.
SpokenValue AsNamed(QWidget& window, const QString& name)
{
    QWidget* control = Named(window, name);
    return {control->accessibleName(), control};
}

struct Conversion {
    int Button;
    std::vector<int> Writes; // EditN, in the order the window shows them
};

} // namespace

void AnnounceMainWindowResults(QWidget& form1)
{
    auto* announcer = new Announcer(form1);
    const SpokenValue difficulty{QStringLiteral("náročnost"), Named(form1, QStringLiteral("Label15"))};
    const SpokenValue sphere{QStringLiteral("sféra"), Named(form1, QStringLiteral("Label17"))};

    for (const RowControls& row : kRowControls) {
        const std::vector<SpokenValue> step{AsNamed(form1, Numbered("Edit", row.ValueEdit)), difficulty, sphere};
        for (int button : {row.MinusButton, row.PlusButton})
            announcer->After(Named<QAbstractButton>(form1, Numbered("Button", button)), step);
    }

    const std::vector<Conversion> conversions{
        {19, {12}}, {20, {11}}, {21, {14}}, {22, {13}}, {23, {21, 20, 19, 18, 17, 16}}, {24, {15}},
    };
    for (const Conversion& conversion : conversions) {
        std::vector<SpokenValue> written;
        for (int edit : conversion.Writes)
            written.push_back(AsNamed(form1, Numbered("Edit", edit)));
        announcer->After(Named<QAbstractButton>(form1, Numbered("Button", conversion.Button)), written);
    }

    const std::vector<SpokenValue> chosen{{QString(), Named(form1, QStringLiteral("Label1"))}, difficulty, sphere};
    for (QAction* item : Named<QMenu>(form1, QStringLiteral("Npovda1"))->actions())
        announcer->After(item, chosen);
}

void AnnounceModifierResults(QWidget& form4)
{
    auto* announcer = new Announcer(form4);
    const std::vector<SpokenValue> totals{
        {QStringLiteral("náročnost"), Named(form4, QStringLiteral("Label18"))},
        {QStringLiteral("celková náročnost"), Named(form4, QStringLiteral("Label23"))},
        {QStringLiteral("celková sféra"), Named(form4, QStringLiteral("Label24"))},
    };
    const auto after = [&totals](SpokenValue first) {
        std::vector<SpokenValue> values{std::move(first)};
        values.insert(values.end(), totals.begin(), totals.end());
        return values;
    };

    for (const ModifierRowControls& row : kModifierRowControls) {
        const std::vector<SpokenValue> step = after(AsNamed(form4, Numbered("Edit", row.ValueEdit)));
        for (int button : {row.MinusButton, row.PlusButton})
            announcer->After(Named<QAbstractButton>(form4, Numbered("Button", button)), step);
    }
    for (int box = 1; box <= static_cast<int>(kBarrierBoxes); ++box)
        announcer->After(Named<QAbstractButton>(form4, Numbered("CheckBox", box)), totals);

    const std::vector<SpokenValue> chosen = after({QString(), Named(form4, QStringLiteral("Label1"))});
    for (QAction* item : Named<QMenu>(form4, QStringLiteral("Modifiktor1"))->actions())
        announcer->After(item, chosen);
}

} // namespace runovnik
