/*
 * Builds the whole About window in its constructor: labels from the design table with the author's
 * and the thanks lines filled in, an "OK" button that closes it, and a link. A click on the link
 * hands its address to opener_, which is looked up at that moment, so an opener set later through
 * SetUrlOpener() is used from the next click on.
 */
#include "ui/Unit2.h"

#include "forms/AboutWindowDesign.h"
#include "forms/AuthorTexts.h"
#include "ui/AuthorTexts.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace runovnik {

TForm2::TForm2(UrlOpener opener, QWidget* parent) : QDialog(parent), opener_(std::move(opener))
{
    setObjectName(ToQString(kAboutWindow.Name));
    setWindowTitle(ToQString(kAboutWindow.Title));
    // Replaces the whole set of flags, so each wanted part of the frame is named: a title and a
    // close button, but none to minimise or maximise.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(SansFont(kAboutWindow.FontPixelHeight));

    const std::vector<QWidget*> controls = MakeControls(this, kAboutControls);
    ShowText(ControlNamed<QLabel>(controls, kAboutControls, "Label4"), ToQString(AuthorLine(AuthorOfBuild())));
    ShowText(ControlNamed<QLabel>(controls, kAboutControls, "Label13"), ToQString(ThanksLine(AuthorOfBuild())));
    for (const ReadTogether& pair : kAboutReadTogether)
        ReadAfterCaption(ControlNamed<QLabel>(controls, kAboutControls, pair.Text.View()),
                         ControlNamed<QLabel>(controls, kAboutControls, pair.Caption.View()));

    auto* ok = ControlNamed<QPushButton>(controls, kAboutControls, "Button1");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    FocusOnOpening(this, ok);

    // Made after "OK" to come after it in the tab order, which Qt 6.4's
    // setTabOrder() cannot do for the last two widgets of a window.
    const ControlDesign& linkDesign = Named(kAboutControls, "Label12");
    auto* link = new LinkLabel(Author().GroupUrl, this);
    link->setObjectName(ToQString(linkDesign.Name.View()));
    const Box& linkPlace = linkDesign.Place;
    link->move(linkPlace.Left, linkPlace.Top);
    // The width follows the text, and the height is the larger of the two: a hint of 17 against a
    // design of 13 gives 17, so the letters are not cut off.
    link->resize(link->sizeHint().width(), std::max(link->sizeHint().height(), linkPlace.Height));
    connect(link, &LinkLabel::clicked, this, [this, link] { Label12Click(*link); });

    move(kAboutWindow.Position.X, kAboutWindow.Position.Y);
    ApplyAccessibleTexts(*this, kAboutAccessibleTexts);
    setFixedSize(kAboutWindow.Client.Width, kAboutWindow.Client.Height);
}

void TForm2::Label12Click(const LinkLabel& link)
{
    // Whether a browser came up is the desktop's business: the window says nothing.
    (void)opener_(link.Address());
}

} // namespace runovnik
