// The About window, Form2.
#include "ui/windows/Unit2.h"

#include "forms/AboutWindowDesign.h"
#include "forms/AuthorTexts.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace runovnik {

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(ToQString(kAboutWindow.Name));
    setWindowTitle(ToQString(kAboutWindow.Title));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(SansFont(kAboutWindow.FontPixelHeight));

    const std::vector<QWidget*> controls = MakeControls(this, kAboutControls);
    FocusOnOpening(this, ControlNamed<QPushButton>(controls, kAboutControls, "Button1"));

    // Made after "OK" to come after it in the tab order, which Qt 6.4's
    // setTabOrder() cannot do for the last two widgets of a window.
    const ControlDesign& linkDesign = Named(kAboutControls, "Label12");
    auto* link = new LinkLabel(ToQString(AuthorOfBuild().GroupUrl), this);
    link->setObjectName(ToQString(linkDesign.Name.View()));
    const Box& linkPlace = linkDesign.Place;
    link->move(linkPlace.Left, linkPlace.Top);
    link->resize(link->sizeHint().width(), std::max(link->sizeHint().height(), linkPlace.Height));

    move(kAboutWindow.Position.X, kAboutWindow.Position.Y);
    ApplyAccessibleTexts(*this, kAboutAccessibleTexts);
    setFixedSize(kAboutWindow.Client.Width, kAboutWindow.Client.Height);
}

void TForm2::NameTextsAfterCaptions()
{
    for (const ReadTogether& pair : kAboutReadTogether)
        ReadAfterCaption(findChild<QLabel*>(ToQString(pair.Text.View())),
                         findChild<QLabel*>(ToQString(pair.Caption.View())));
}

} // namespace runovnik
