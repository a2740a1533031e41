#include "ui/ActionRunner.h"

#include <QApplication>
#include <QMessageBox>

namespace runovnik {

ActionRunner::ActionRunner(QObject* parent)
    : QObject(parent),
      errorDisplay_([this](const QString& text) { ShowQuotingErrorBox(text, quoteBegin_, quoteSize_); })
{
}

void ShowErrorBox(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Critical, kApplicationTitle, text,
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("ErrorBox"));
    // The message quotes what the user typed, which must not read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void ShowQuotingErrorBox(const QString& text, qsizetype quoteBegin, qsizetype quoteSize)
{
    if (quoteSize <= 0 || quoteBegin + quoteSize > text.size()) {
        ShowErrorBox(text);
        return;
    }
    constexpr QChar kFirstStrongIsolate(0x2068);
    constexpr QChar kPopDirectionalIsolate(0x2069);
    ShowErrorBox(text.left(quoteBegin) + kFirstStrongIsolate + text.mid(quoteBegin, quoteSize) + kPopDirectionalIsolate
                 + text.mid(quoteBegin + quoteSize));
}

} // namespace runovnik
