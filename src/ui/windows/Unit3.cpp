// The Help window, Form3.
#include "ui/windows/Unit3.h"

#include "forms/HelpWindowDesign.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/windows/WindowFrame.h"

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

void TForm3::FormPaint(QPainter& painter)
{
    for (const LineDesign& line : kHelpLines)
        DrawLine(painter, line);
}

} // namespace runovnik
