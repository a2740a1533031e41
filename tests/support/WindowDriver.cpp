#include "support/WindowDriver.h"

#include "ui/widgets/Fonts.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace runovnik {

namespace {

// Returns argc so that the call fits into the initializer of app_ and runs before QApplication is
// constructed. It passes the reference on because QApplication keeps it.
int& OffscreenUnlessChosen(int& argc)
{
    // Read when the application object is made, so it has to be set first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace

OffscreenApplication::OffscreenApplication(int& argc, char** argv) : app_(OffscreenUnlessChosen(argc), argv)
{
    LoadFonts();
}

std::optional<QString> ControlText(const QObject* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    // Also the result for a null control, as qobject_cast passes null through.
    return std::nullopt;
}

QString WindowDriver::Text(QWidget& window, const QString& name) const
{
    QWidget* control = Find(window, name);
    if (!control)
        return {};
    std::optional<QString> text = ControlText(control);
    if (!text)
        report_(QStringLiteral("%1 holds no text").arg(name));
    // A control without text has been reported by now; the caller gets an empty string.
    return text.value_or(QString());
}

bool WindowDriver::Enabled(QWidget& window, const QString& name) const
{
    // Menu items are looked up first because a QAction is not a QWidget: Find would miss it and
    // report a problem.
    if (auto* action = window.findChild<QAction*>(name))
        return action->isEnabled();
    QWidget* control = Find(window, name);
    return control && control->isEnabled();
}

void WindowDriver::Click(QWidget& window, const QString& name) const
{
    if (QWidget* control = Find(window, name))
        ClickWidget(control);
}

void WindowDriver::Trigger(QWidget& window, const QString& name) const
{
    auto* action = window.findChild<QAction*>(name);
    if (!action) {
        report_(QStringLiteral("no menu item %1 in %2").arg(name, window.objectName()));
        return;
    }
    // A disabled item cannot be chosen, as in a real menu.
    if (action->isEnabled())
        action->trigger();
}

void WindowDriver::Type(QWidget& window, const QString& name, const QString& text) const
{
    auto* edit = Find<QLineEdit>(window, name);
    if (!edit)
        return;
    // Clears the box by key press, as a user would, so an empty text leaves an editable box empty.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeKeys(edit, text);
}

void ClickWidget(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

void TypeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // Goes by UTF-16 unit; below 0x80 the conversion to Latin-1 loses nothing.
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // QTest knows only ASCII keys; a Czech letter arrives as a key with text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        // sendEvent delivers before it returns and takes no ownership, so events on the stack are
        // enough.
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace runovnik
