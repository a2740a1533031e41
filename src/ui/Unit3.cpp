// The Help window, Form3.
#include "ui/Unit3.h"

#include "forms/HelpWindowDesign.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/WindowFrame.h"

#include <QPainter>
#include <QPlainTextEdit>

#include <vector>

namespace runovnik {

namespace {

constexpr QSize kClientSize = ClientSizeOf(kHelpWindow);

} // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName(ToQString(kHelpWindow.Name));
    setWindowTitle(ToQString(kHelpWindow.Title));
    setFont(SansFont(kHelpWindow.FontPixelHeight));
    // An ordinary window, with the frame buttons of the main window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    QWidget* client = MakeClientArea(this, &TForm3::FormPaint);
    const std::vector<QWidget*> controls = MakeControls(client, kHelpControls);
    SetTabOrder(*this, kHelpTabOrder);
    FocusOnOpening(this, ControlNamed<QPlainTextEdit>(controls, kHelpControls, "Memo1"));

    move(kHelpWindow.Position.X, kHelpWindow.Position.Y);
    ApplyAccessibleTexts(*this, kHelpAccessibleTexts);
    resize(kClientSize);
}

// Static, because it needs nothing but the painter and the design's lines, so it can be passed on
// without a window object.
void TForm3::FormPaint(QPainter& painter)
{
    for (const LineDesign& line : kHelpLines)
        DrawLine(painter, line);
}

} // namespace runovnik
