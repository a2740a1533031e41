#include "Stage.h"

#include "ui/windows/Unit1.h"

#include <QAction>
#include <QApplication>

namespace runovnik::screenshots {

void Settle()
{
    // processEvents leaves deferred deletions alone, so they are sent explicitly; further rounds
    // serve events that the earlier ones queued.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Stage::Stage()
    : program_(std::make_unique<Program>()), driver_([this](const QString& problem) { problems << problem; })
{
    program_->SetErrorDisplay([this](const QString& text) { errors << text; });
    program_->Form1().show();
    // As under a user's hand; the error display parents its box to the active window.
    program_->Form1().activateWindow();
    Settle();
    if (QApplication::activeWindow() != &program_->Form1())
        problems << QStringLiteral("the main window could not be made active");
}

Stage::~Stage()
{
    // Closing a modal window can open none other, but a refusing one is hidden.
    for (int i = 0; i < 8; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (!modal->close())
            modal->hide();
        Settle();
    }
    program_.reset();
    // The program's own windows are gone by now. Any other one left visible could be found by the
    // next stage, because Window searches all top-level widgets.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
    Settle();
}

QWidget& Stage::OnTop()
{
    QWidget* window = QApplication::activeModalWidget();
    return window ? *window : program_->Form1();
}

void Stage::Trigger(const QString& item)
{
    QWidget& window = OnTop();
    auto* action = window.findChild<QAction*>(item);
    // Only an item that exists but is disabled is reported here; a missing one is left to the
    // driver.
    if (action && !action->isEnabled())
        problems << QStringLiteral("menu item %1 is disabled").arg(item);
    else
        driver_.Trigger(window, item);
    Settle();
}

void Stage::Click(const QString& button)
{
    QWidget& window = OnTop();
    if (!driver_.Enabled(window, button)) {
        if (window.findChild<QWidget*>(button))
            problems << QStringLiteral("%1 is disabled").arg(button);
        return;
    }
    driver_.Click(window, button);
    Settle();
}

void Stage::Type(const QString& edit, const QString& text)
{
    driver_.Type(OnTop(), edit, text);
    Settle();
}

QWidget* Stage::Window(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace runovnik::screenshots
