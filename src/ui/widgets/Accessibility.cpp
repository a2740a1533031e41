#include "ui/widgets/Accessibility.h"

#include "forms/Spoken.h"
#include "ui/widgets/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace runovnik {

void ApplyAccessibleTexts(QWidget& window, std::span<const AccessibleText> texts)
{
    for (const AccessibleText& text : texts) {
        auto* control = window.findChild<QWidget*>(ToQString(text.Control.View()));
        if (!control)
            continue;
        if (!text.Name.empty())
            control->setAccessibleName(ToQString(text.Name));
        if (!text.Description.empty())
            control->setAccessibleDescription(ToQString(text.Description));
    }
}

void SayWhenEmpty(QLineEdit* cell)
{
    const QString name = cell->accessibleName();
    const auto follow = [cell, name] {
        cell->setAccessibleName(cell->text().isEmpty() ? ToQString(kEmptyCellName) : name);
    };
    follow();
    QObject::connect(cell, &QLineEdit::textChanged, cell, follow);
}

void ForgetAccessibleFace(QObject* object)
{
    // Setting a text may already have made Qt describe the object; made
    // anew, the description is the one of its current factory.
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

namespace {

class FacesAfreshOnFirstShow final : public QObject {
public:
    explicit FacesAfreshOnFirstShow(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || watched != parent())
            return false;
        // Shown before the window itself, the controls report themselves
        // visible by now.
        for (QWidget* control : static_cast<QWidget*>(watched)->findChildren<QWidget*>())
            if (!control->isWindow())
                ForgetAccessibleFace(control);
        watched->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

void ReadAfreshOnFirstShow(QWidget& window)
{
    new FacesAfreshOnFirstShow(window);
}

namespace {

constexpr char kHeading[] = "runovnikHeading";

class HeadingFace final : public QAccessibleWidget {
public:
    explicit HeadingFace(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = static_cast<QLabel*>(widget())->text();
        return text;
    }
};

QAccessibleInterface* HeadingFaceOf(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object->property(kHeading).toBool())
        return nullptr;
    return new HeadingFace(static_cast<QLabel*>(object));
}

} // namespace

void ReadAsHeading(QLabel* label)
{
    static const bool installed = [] {
        QAccessible::installFactory(&HeadingFaceOf);
        return true;
    }();
    (void)installed;
    label->setProperty(kHeading, true);
    ForgetAccessibleFace(label);
}

void ReadAfterCaption(QLabel* label, const QLabel* caption)
{
    const std::string name = runovnik::ReadAfterCaption(caption->text().toStdString(), label->text().toStdString());
    label->setAccessibleName(QString::fromStdString(name));
}

} // namespace runovnik
