#include "ui/widgets/Colours.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace runovnik {

QColor RuleColour(const QPainter& painter)
{
    if (const auto* widget = dynamic_cast<const QWidget*>(painter.device()))
        return widget->palette().color(QPalette::WindowText);
    return Qt::black;
}

namespace {

double Luminance(const QColor& colour)
{
    const auto linear = [](float channel) {
        const auto c = static_cast<double>(channel);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// 1 to 21, as the accessibility guidelines for the web measure it.
double ContrastRatio(const QColor& one, const QColor& other)
{
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The least contrast that text read at a glance needs.
constexpr double kReadableContrast = 4.5;

// The palette's own text colour when it reads well on the box, else black
// or white, one of which always does.
QColor ReadableTextOn(const QColor& box, const QColor& text)
{
    if (ContrastRatio(text, box) >= kReadableContrast)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, box) >= ContrastRatio(white, box) ? black : white;
}

void ShowReadable(QLineEdit* edit)
{
    const QPalette& inherited = edit->palette();
    const QColor readable = ReadableTextOn(inherited.color(QPalette::Disabled, QPalette::Base),
                                           inherited.color(QPalette::Active, QPalette::Text));
    if (inherited.color(QPalette::Disabled, QPalette::Text) == readable)
        return;
    // Only this role is the edit's own; every other one stays inherited.
    QPalette own;
    own.setColor(QPalette::Disabled, QPalette::Text, readable);
    edit->setPalette(own);
}

class ReadableWhenDisabled final : public QObject {
public:
    explicit ReadableWhenDisabled(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Setting the colour sends a palette change too, which then finds nothing to do.
        if (event->type() == QEvent::PaletteChange)
            ShowReadable(static_cast<QLineEdit*>(watched));
        return false;
    }
};

} // namespace

void KeepReadableWhenDisabled(QLineEdit* edit)
{
    ShowReadable(edit);
    new ReadableWhenDisabled(edit);
}

} // namespace runovnik
