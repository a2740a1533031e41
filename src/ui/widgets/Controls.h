#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "forms/Design.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QMenuBar;
class QPainter;
class QPlainTextEdit;

namespace runovnik {

[[nodiscard]] QString ToQString(std::string_view text);

// The object name of a numbered control of the designs: ("Button", 25) is "Button25".
[[nodiscard]] std::string NumberedName(std::string_view kind, int number);

QLabel* MakeLabel(QWidget* parent, const ControlDesign& design);
QLineEdit* MakeEdit(QWidget* parent, const ControlDesign& design);
QPushButton* MakeButton(QWidget* parent, const ControlDesign& design);
QCheckBox* MakeCheckBox(QWidget* parent, const ControlDesign& design);
QPlainTextEdit* MakeMemo(QWidget* parent, const ControlDesign& design);

// Makes a window's controls in the order of its design, which is the order
// they stack in; the window makes its link itself, which stays null here.
[[nodiscard]] std::vector<QWidget*> MakeControls(QWidget* parent, std::span<const ControlDesign> designs);

// The control of that name among those MakeControls made from `designs`.
template <typename Widget>
[[nodiscard]] Widget* ControlNamed(const std::vector<QWidget*>& controls, std::span<const ControlDesign> designs,
                                   std::string_view name)
{
    return static_cast<Widget*>(controls.at(IndexOf(designs, name)));
}

// Links the named controls in the design's tab order.
void SetTabOrder(QWidget& window, std::span<const ControlName> order);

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
void DrawLine(QPainter& painter, const LineDesign& line);

} // namespace runovnik
