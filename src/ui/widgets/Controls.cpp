#include "ui/widgets/Controls.h"

#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Monogram.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPen>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <limits>

namespace runovnik {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string NumberedName(std::string_view kind, int number)
{
    return std::string(kind) + std::to_string(number);
}

namespace {

void Place(QWidget* widget, std::string_view name, Box place)
{
    widget->setObjectName(ToQString(name));
    widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
}

constexpr char kAutoSize[] = "autoSize";

QFont FontOf(const FontDesign& font)
{
    return font.Face == FontFace::Blackletter ? BlackletterFont(font.PixelHeight)
                                              : SansFont(font.PixelHeight, font.Bold);
}

// Return presses the focused button, as Space does. Outside a dialog Qt
// leaves Return to default buttons, and making these default would let
// Return in an edit box press one.
class PushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (isReturn && modifiers == Qt::NoModifier) {
            if (!event->isAutoRepeat())
                click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

QLabel* MakeLabel(QWidget* parent, const ControlDesign& design)
{
    auto* label = new QLabel(ToQString(design.Caption), parent);
    Place(label, design.Name.View(), design.Place);
    label->setFont(FontOf(design.Font));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setProperty(kAutoSize, !design.FixedSize);
    if (!design.FixedSize)
        ShowText(label, label->text());
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const ControlDesign& design)
{
    auto* edit = new QLineEdit(parent);
    Place(edit, design.Name.View(), design.Place);
    edit->setEnabled(design.Enabled);
    // Qt would cut a long paste at 32,767 characters, and what is left may
    // read as another number.
    edit->setMaxLength(std::numeric_limits<int>::max());
    if (!design.Enabled)
        KeepReadableWhenDisabled(edit);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const ControlDesign& design)
{
    auto* button = new PushButton(ToQString(design.Caption), parent);
    Place(button, design.Name.View(), design.Place);
    button->setEnabled(design.Enabled);
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const ControlDesign& design)
{
    auto* box = new QCheckBox(ToQString(design.Caption), parent);
    Place(box, design.Name.View(), design.Place);
    if (!design.Enabled)
        box->setEnabled(false);
    return box;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const ControlDesign& design)
{
    auto* memo = new QPlainTextEdit(parent);
    Place(memo, design.Name.View(), design.Place);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setTabChangesFocus(true);
    return memo;
}

std::vector<QWidget*> MakeControls(QWidget* parent, std::span<const ControlDesign> designs)
{
    std::vector<QWidget*> controls;
    controls.reserve(designs.size());
    for (const ControlDesign& design : designs) {
        QWidget* control = nullptr;
        switch (design.Kind) {
        case ControlKind::Label: control = MakeLabel(parent, design); break;
        case ControlKind::Edit: control = MakeEdit(parent, design); break;
        case ControlKind::Button: control = MakeButton(parent, design); break;
        case ControlKind::CheckBox: control = MakeCheckBox(parent, design); break;
        case ControlKind::Memo: control = MakeMemo(parent, design); break;
        case ControlKind::Monogram: control = MakeMonogram(parent, design); break;
        case ControlKind::Link: break;
        }
        controls.push_back(control);
    }
    return controls;
}

void SetTabOrder(QWidget& window, std::span<const ControlName> order)
{
    QWidget* previous = nullptr;
    for (const ControlName& name : order) {
        auto* widget = window.findChild<QWidget*>(ToQString(name.View()));
        if (previous && widget)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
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
    if (edit->text() == text)
        return;
    edit->setText(text);
    // A number too long for its box shows its most significant digits.
    edit->setCursorPosition(0);
}

namespace {

class FocusFirstOnShow final : public QObject {
public:
    FocusFirstOnShow(QWidget* window, QWidget* first) : QObject(window), first_(first)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // A window restored by the desktop is no new opening.
        if (event->type() == QEvent::Show && !event->spontaneous())
            first_->setFocus(Qt::TabFocusReason);
        return false;
    }

private:
    QWidget* first_;
};

} // namespace

void FocusOnOpening(QWidget* window, QWidget* first)
{
    new FocusFirstOnShow(window, first);
}

PaintedArea::PaintedArea(QWidget* parent, Painter painter) : QWidget(parent), painter_(std::move(painter)) {}

void PaintedArea::paintEvent(QPaintEvent* /*event*/)
{
    if (!painter_)
        return;
    QPainter painter(this);
    painter_(painter);
}

PaintedArea* MakeClientArea(QWidget* window, PaintedArea::Painter painter, QMenuBar* bar, QSize fixedSize)
{
    auto* client = new PaintedArea(window, std::move(painter));
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (bar)
        layout->setMenuBar(bar);
    if (fixedSize.isValid()) {
        client->setFixedSize(fixedSize);
        layout->addWidget(client, 0, Qt::AlignLeft | Qt::AlignTop);
    } else {
        layout->addWidget(client);
    }
    return client;
}

void DrawLine(QPainter& painter, int width, QPoint from, QPoint to)
{
    // Wide pens on the old desktops had round ends, which close the corners
    // where two rules meet. In whole pixels a 3-pixel round end is the 3 x 3
    // square around the end point; Qt's aliased round cap drops a corner
    // pixel of it, and its square cap draws it whole.
    painter.setPen(QPen(RuleColour(painter), width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from, to);
}

void DrawLine(QPainter& painter, const LineDesign& line)
{
    DrawLine(painter, line.Width, {line.From.X, line.From.Y}, {line.To.X, line.To.Y});
}

} // namespace runovnik
