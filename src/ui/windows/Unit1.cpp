// The main window, Form1.
#include "ui/windows/Unit1.h"

#include "forms/MainWindowDesign.h"
#include "forms/Spoken.h"
#include "sheet/FormulaCatalogue.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/MenuStyle.h"
#include "ui/windows/WindowFrame.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>

#include <vector>

namespace runovnik {

namespace {

constexpr QSize kClientSize = ClientSizeOf(kMainWindow);

void AddCommand(QMenuBar* bar, const MenuItemDesign& design)
{
    QAction* item = bar->addAction(ToQString(design.Caption));
    item->setObjectName(ToQString(design.Name.View()));
}

} // namespace

TForm1::TForm1()
{
    setObjectName(ToQString(kMainWindow.Name));
    setWindowTitle(ToQString(kMainWindow.Title));
    setFont(SansFont(kMainWindow.FontPixelHeight));

    auto* client = new PaintedArea(this, &TForm1::FormPaint);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The frame may shrink below the design: what no longer fits is cut off.
    client->setMinimumSize(0, 0);
    setCentralWidget(client);

    BuildMenu(menuBar());
    const std::vector<QWidget*> controls = MakeControls(client, kMainControls);
    SetTabOrder(*this, kMainTabOrder);
    ApplyAccessibleTexts(*this, kMainAccessibleTexts);
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (NamedEmptyWhileEmpty(kMainControls[i]))
            SayWhenEmpty(static_cast<QLineEdit*>(controls[i]));
    // The log's heading starts inside the last row's edit box, which would
    // hide the tops of its letters; raised, it covers the last row's buttons
    // by a pixel, so clicks go through it.
    auto* logHeading = ControlNamed<QLabel>(controls, kMainControls, "Label32");
    logHeading->raise();
    logHeading->setAttribute(Qt::WA_TransparentForMouseEvents);

    move(kMainWindow.Position.X, kMainWindow.Position.Y);
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
}

void TForm1::BuildMenu(QMenuBar* bar)
{
    bar->setObjectName(ToQString(kMainMenuBar));
    QMenu* formulas = bar->addMenu(ToQString(kFormulaMenu.Caption));
    formulas->setObjectName(ToQString(kFormulaMenu.Name.View()));
    formulas->menuAction()->setObjectName(ToQString(kFormulaMenu.Name.View()));
    for (const FormulaEntry& entry : FormulaCatalogue) {
        // Captions hold no '&', so Qt makes no accelerator of them.
        QAction* item = formulas->addAction(ToQString(entry.Caption));
        item->setObjectName(ToQString(entry.MenuItem));
    }
    AddCommand(bar, kTraitsItem);
    AddCommand(bar, kAboutItem);
    AddCommand(bar, kHelpItem);
    LetKeysReachUnavailableItems(*bar);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        Q_EMIT LocaleChanged();
    QMainWindow::changeEvent(event);
}

void TForm1::FormPaint(QPainter& painter)
{
    for (const LineDesign& line : kMainLines)
        DrawLine(painter, line);
}

} // namespace runovnik
