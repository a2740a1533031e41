#include "Stage.h"

#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAbstractButton>

namespace runovnik::screenshots {

void Settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Stage::Stage() : program_(std::make_unique<Program>())
{
    program_->Actions().SetErrorDisplay([this](const QString& text) { errors << text; });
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
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
    Settle();
}

void Stage::Trigger(const QString& item)
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = &program_->Form1();
    auto* action = window->findChild<QAction*>(item);
    if (!action) {
        problems << QStringLiteral("no menu item %1 in %2").arg(item, window->objectName());
        return;
    }
    if (action->isEnabled())
        action->trigger();
    else
        problems << QStringLiteral("menu item %1 is disabled").arg(item);
    Settle();
}

QWidget* Stage::Control(const QString& name)
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = &program_->Form1();
    auto* control = window->findChild<QWidget*>(name);
    if (!control)
        problems << QStringLiteral("no control %1 in %2").arg(name, window->objectName());
    return control;
}

void Stage::Click(const QString& button)
{
    auto* control = qobject_cast<QAbstractButton*>(Control(button));
    if (!control)
        return;
    if (control->isEnabled())
        control->click();
    else
        problems << QStringLiteral("%1 is disabled").arg(button);
    Settle();
}

void Stage::Type(const QString& edit, const QString& text)
{
    auto* control = qobject_cast<QLineEdit*>(Control(edit));
    if (!control)
        return;
    control->setFocus();
    control->selectAll();
    // Key events with text, so the window sees typing and not a set text.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &del);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(control, &press);
        QCoreApplication::sendEvent(control, &release);
    }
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
