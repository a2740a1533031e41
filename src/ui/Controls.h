#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QMenuBar;
class QPainter;

namespace runovnik {

[[nodiscard]] QString ToQString(std::string_view text);

// The object name of a numbered control of the designs: ("Button", 25) is "Button25".
[[nodiscard]] std::string NumberedName(std::string_view kind, int number);

// Place and size of a control in its window's client area, as designed.
struct Box {
    int Left, Top, Width, Height;
};

struct LabelDesign {
    std::string_view Name;
    std::string_view Caption;
    Box Place;
    int PixelHeight = 11;
    bool Bold = false;
    bool FixedSize = false; // otherwise the label grows with its text
};

struct ButtonDesign {
    std::string_view Name;
    std::string_view Caption;
    Box Place;
};

QLabel* MakeLabel(QWidget* parent, const LabelDesign& design);
QLineEdit* MakeEdit(QWidget* parent, std::string_view name, Box place, bool enabled);
QPushButton* MakeButton(QWidget* parent, const ButtonDesign& design, bool enabled);
QCheckBox* MakeCheckBox(QWidget* parent, std::string_view name, std::string_view caption, Box place);

// Shows a label's text and lets an automatically sized label follow it.
void ShowText(QLabel* label, const QString& text);
// Shows an edit box's text from its start, and leaves the caret alone when
// the text is unchanged.
void ShowText(QLineEdit* edit, const QString& text);

// Gives `first`, the first control of the window's tab order, the focus at
// every opening of the window.
void FocusOnOpening(QWidget* window, QWidget* first);

// The client area of a window, with the window's own drawing under the
// controls (the separating lines of the designs).
class PaintedArea : public QWidget {
public:
    using Painter = std::function<void(QPainter&)>;
    PaintedArea(QWidget* parent, Painter painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
};

// Fills a dialog with its client area, below its menu bar when it has one,
// with no margin. A fixed size keeps the controls in their places however the
// window is sized; without one the area follows the window. No painter: the
// area draws nothing of its own.
PaintedArea* MakeClientArea(QWidget* window, PaintedArea::Painter painter, QMenuBar* bar = nullptr,
                            QSize fixedSize = {});

// Draws a line in the rules' colour, of the given width, from one point to another.
void DrawLine(QPainter& painter, int width, QPoint from, QPoint to);

} // namespace runovnik
