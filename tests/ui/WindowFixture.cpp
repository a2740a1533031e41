#include "ui/WindowFixture.h"

#include "ui/Unit1.h"

#include <QApplication>
#include <QMenu>
#include <QKeyEvent>
#include <QTest>

namespace runovnik {

void WindowFixture::SetUp()
{
    program_ = std::make_unique<Program>();
    program_->Actions().SetErrorDisplay([this](const QString& text) { errors << text; });
    program_->Form1().show();
}

void WindowFixture::TearDown()
{
    QCoreApplication::processEvents();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a modal window was left open: " << modal->objectName().toStdString();
    }
    program_.reset();
    QCoreApplication::processEvents();
}

QString TextOf(QObject* control, const QString& name)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    ADD_FAILURE() << name.toStdString() << " holds no text";
    return {};
}

QString WindowFixture::Text(QWidget& window, const QString& name)
{
    return TextOf(Find(window, name), name);
}

bool WindowFixture::Enabled(QWidget& window, const QString& name)
{
    if (auto* action = window.findChild<QAction*>(name))
        return action->isEnabled();
    QWidget* control = Find(window, name);
    return control && control->isEnabled();
}

void WindowFixture::Click(QWidget& window, const QString& name)
{
    if (QWidget* control = Find(window, name))
        QTest::mouseClick(control, Qt::LeftButton);
}

void WindowFixture::Trigger(QWidget& window, const QString& name)
{
    auto* action = window.findChild<QAction*>(name);
    if (!action) {
        ADD_FAILURE() << "no menu item " << name.toStdString();
        return;
    }
    // A disabled item cannot be chosen, as in a real menu.
    if (action->isEnabled())
        action->trigger();
}

void WindowFixture::Type(QWidget& window, const QString& name, const QString& text)
{
    auto* edit = Find<QLineEdit>(window, name);
    if (!edit)
        return;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeKeys(edit, text);
}

void TypeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // QTest knows only ASCII keys; a Czech letter arrives as a key with text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace runovnik
