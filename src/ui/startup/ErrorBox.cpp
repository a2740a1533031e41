#include "ui/startup/ErrorBox.h"

#include "converter/ErrorBoxText.h"
#include "forms/MainWindowDesign.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QString>

#include <string_view>

namespace runovnik {

void ShowErrorBox(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Critical, ToQString(kProgramTitle), text, QMessageBox::Ok,
                                QApplication::activeWindow());
    box->setObjectName(QStringLiteral("ErrorBox"));
    // The message quotes what the user typed, which must not read as markup.
    box->setTextFormat(Qt::PlainText);
    // Tab from OK reaches the message, so that a reader says it again: text
    // the keyboard selects takes the focus only from a click on its own. The
    // box still opens on OK.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (auto* message = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        message->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(ok, message);
    }
    ok->setFocus();
    ReadAfreshOnFirstShow(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void ShowQuotingErrorBox(std::string_view text, std::size_t quoteBegin, std::size_t quoteSize)
{
    const std::string_view quote = quoteBegin <= text.size() ? text.substr(quoteBegin, quoteSize) : std::string_view();
    if (quote.empty() || !TurnsDirection(quote)) {
        ShowErrorBox(ToQString(text));
        return;
    }
    constexpr QChar kFirstStrongIsolate(0x2068);
    constexpr QChar kPopDirectionalIsolate(0x2069);
    ShowErrorBox(ToQString(text.substr(0, quoteBegin)) + kFirstStrongIsolate + ToQString(quote) + kPopDirectionalIsolate
                 + ToQString(text.substr(quoteBegin + quote.size())));
}

} // namespace runovnik
