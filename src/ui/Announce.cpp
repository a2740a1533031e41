#include "ui/Announce.h"

#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaSheet.h"
#include "ui/Controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMultiHash>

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

QString Numbered(std::string_view kind, int number) { return ToQString(NumberedName(kind, number)); }

// The window's controls by name, found in one walk over its children.
class ControlIndex {
public:
    explicit ControlIndex(QWidget& window)
    {
        for (QObject* child : window.findChildren<QObject*>())
            if (!child->objectName().isEmpty())
                byName_.insert(child->objectName(), child);
    }

    // A menu and its action share a name, so the kind decides.
    template <typename Control = QWidget>
    Control* Named(const QString& name) const
    {
        for (auto [it, end] = byName_.equal_range(name); it != end; ++it)
            if (auto* control = qobject_cast<Control*>(*it))
                return control;
        return nullptr;
    }

    // A value said after its control's accessible name, the way its caption reads.
    SpokenValue AsNamed(const QString& name) const
    {
        QWidget* control = Named(name);
        return {control->accessibleName(), control};
    }

private:
    QMultiHash<QString, QObject*> byName_;
};

struct Conversion {
    int Button;
    std::vector<int> Writes; // EditN, in the order the window shows them
};

} // namespace

void AnnounceMainWindowResults(QWidget& form1)
{
    auto* announcer = new Announcer(form1);
    const ControlIndex controls(form1);
    const SpokenValue difficulty{QStringLiteral("náročnost"), controls.Named(QStringLiteral("Label15"))};
    const SpokenValue sphere{QStringLiteral("sféra"), controls.Named(QStringLiteral("Label17"))};

    for (const RowControls& row : kRowControls) {
        const std::vector<SpokenValue> step{controls.AsNamed(Numbered("Edit", row.ValueEdit)), difficulty, sphere};
        for (int button : {row.MinusButton, row.PlusButton})
            announcer->After(controls.Named<QAbstractButton>(Numbered("Button", button)), step);
    }

    const std::vector<Conversion> conversions{
        {19, {12}}, {20, {11}}, {21, {14}}, {22, {13}}, {23, {21, 20, 19, 18, 17, 16}}, {24, {15}},
    };
    for (const Conversion& conversion : conversions) {
        std::vector<SpokenValue> written;
        for (int edit : conversion.Writes)
            written.push_back(controls.AsNamed(Numbered("Edit", edit)));
        announcer->After(controls.Named<QAbstractButton>(Numbered("Button", conversion.Button)), written);
    }

    const std::vector<SpokenValue> chosen{{QString(), controls.Named(QStringLiteral("Label1"))}, difficulty, sphere};
    for (QAction* item : controls.Named<QMenu>(QStringLiteral("Npovda1"))->actions())
        announcer->After(item, chosen);
}

void AnnounceModifierResults(QWidget& form4)
{
    auto* announcer = new Announcer(form4);
    const ControlIndex controls(form4);
    const std::vector<SpokenValue> totals{
        {QStringLiteral("náročnost"), controls.Named(QStringLiteral("Label18"))},
        {QStringLiteral("celková náročnost"), controls.Named(QStringLiteral("Label23"))},
        {QStringLiteral("celková sféra"), controls.Named(QStringLiteral("Label24"))},
    };
    const auto after = [&totals](SpokenValue first) {
        std::vector<SpokenValue> values{std::move(first)};
        values.insert(values.end(), totals.begin(), totals.end());
        return values;
    };

    for (const ModifierRowControls& row : kModifierRowControls) {
        const std::vector<SpokenValue> step = after(controls.AsNamed(Numbered("Edit", row.ValueEdit)));
        for (int button : {row.MinusButton, row.PlusButton})
            announcer->After(controls.Named<QAbstractButton>(Numbered("Button", button)), step);
    }
    for (int box = 1; box <= static_cast<int>(kBarrierBoxes); ++box)
        announcer->After(controls.Named<QAbstractButton>(Numbered("CheckBox", box)), totals);

    const std::vector<SpokenValue> chosen = after({QString(), controls.Named(QStringLiteral("Label1"))});
    for (QAction* item : controls.Named<QMenu>(QStringLiteral("Modifiktor1"))->actions())
        announcer->After(item, chosen);
}

} // namespace runovnik
