#include "ui/startup/ErrorBox.h"

#include "forms/MainWindowDesign.h"
#include "ui/widgets/Controls.h"

#include <QApplication>
#include <QMessageBox>

namespace runovnik {

void ShowErrorBox(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Critical, ToQString(kProgramTitle), text, QMessageBox::Ok,
                                QApplication::activeWindow());
    box->setObjectName(QStringLiteral("ErrorBox"));
    // The message quotes what the user typed, which must not read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

} // namespace runovnik
