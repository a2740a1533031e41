#include "ui/Controls.h"

#include "ui/Colours.h"
#include "ui/Fonts.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

namespace runovnik {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

void Place(QWidget* widget, std::string_view name, Box place)
{
    widget->setObjectName(ToQString(name));
    widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
}

constexpr char kAutoSize[] = "autoSize";

} // namespace

QLabel* MakeLabel(QWidget* parent, const LabelDesign& design)
{
    auto* label = new QLabel(ToQString(design.Caption), parent);
    Place(label, design.Name, design.Place);
    label->setFont(SansFont(design.PixelHeight, design.Bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setProperty(kAutoSize, !design.FixedSize);
    if (!design.FixedSize)
        ShowText(label, label->text());
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, std::string_view name, Box place, bool enabled)
{
    auto* edit = new QLineEdit(parent);
    Place(edit, name, place);
    edit->setEnabled(enabled);
    if (!enabled)
        KeepReadableWhenDisabled(edit);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const ButtonDesign& design, bool enabled)
{
    auto* button = new QPushButton(ToQString(design.Caption), parent);
    Place(button, design.Name, design.Place);
    button->setEnabled(enabled);
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, std::string_view name, std::string_view caption, Box place)
{
    auto* box = new QCheckBox(ToQString(caption), parent);
    Place(box, name, place);
    return box;
}

namespace {

constexpr char kFitPending[] = "fitPending";

void FitToText(QLabel* label)
{
    // An empty label keeps its designed width so that it stays a target.
    const QSize hint = label->sizeHint();
    const int minimumWidth = 4;
    label->resize(std::max(hint.width(), minimumWidth), std::max(hint.height(), label->height()));
    label->setProperty(kFitPending, false);
}

// Measuring a text loads its font, which a window that start-up creates
// hidden does not need until it is first shown.
class FitLabelsOnShow final : public QObject {
public:
    explicit FitLabelsOnShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            // The main window's children include the dialogs, shown later.
            for (QLabel* label : window->findChildren<QLabel*>())
                if (label->window() == window && label->property(kFitPending).toBool())
                    FitToText(label);
        }
        return false;
    }
};

} // namespace

void ShowText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
    if (!label->property(kAutoSize).toBool())
        return;
    QWidget* window = label->window();
    if (window->isVisible()) {
        FitToText(label);
        return;
    }
    label->setProperty(kFitPending, true);
    if (!window->property(kFitPending).toBool()) {
        window->setProperty(kFitPending, true);
        new FitLabelsOnShow(window);
    }
}

void ShowText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

PaintedArea::PaintedArea(QWidget* parent, Painter painter) : QWidget(parent), painter_(std::move(painter)) {}

void PaintedArea::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter_(painter);
}

void DrawLine(QPainter& painter, int width, QPoint from, QPoint to)
{
    painter.setPen(QPen(RuleColour(painter), width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

} // namespace runovnik
