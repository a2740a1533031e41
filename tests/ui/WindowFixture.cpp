#include "ui/WindowFixture.h"

#include "ui/windows/Unit1.h"

#include <QApplication>

namespace runovnik {

void WindowFixture::SetUp()
{
    program_ = std::make_unique<Program>();
    program_->SetErrorDisplay([this](const QString& text) { errors << text; });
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
    std::optional<QString> text = ControlText(control);
    if (!text)
        ADD_FAILURE() << name.toStdString() << " holds no text";
    // ADD_FAILURE does not leave the function, so the test runs on with an empty string here.
    return text.value_or(QString());
}

} // namespace runovnik
