#include "ui/MemoLog.h"

#include "ui/Controls.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace runovnik {

void MemoLog::Attach(QPlainTextEdit* memo)
{
    QObject::disconnect(userEdits_);
    memo_ = memo;
    lastLineLoggedEmpty_ = false;
    if (memo_)
        userEdits_ = QObject::connect(memo_->document(), &QTextDocument::contentsChanged, memo_,
                                      [this] { lastLineLoggedEmpty_ = false; });
}

void MemoLog::Clear()
{
    if (memo_)
        memo_->clear();
    lastLineLoggedEmpty_ = false;
    lastLogged_.clear();
}

void MemoLog::AppendLine(std::string_view line)
{
    lastLogged_ = line;
    if (!memo_)
        return;
    QTextDocument* document = memo_->document();
    const bool lastLineOpen = document->lastBlock().text().isEmpty() && !lastLineLoggedEmpty_;
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    bool keepEmptyFirstLine = lastLineLoggedEmpty_;
    if (lastLineOpen && !document->isEmpty()) {
        // The line goes on the open line after the user's break, not below it.
        end.deletePreviousChar();
        keepEmptyFirstLine = true;
    }
    if (document->isEmpty() && keepEmptyFirstLine) {
        // Qt appends to an empty memo by filling its first line.
        end.insertBlock();
        end.insertText(ToQString(line));
    } else {
        memo_->appendPlainText(ToQString(line));
    }
    lastLineLoggedEmpty_ = line.empty();
}

} // namespace runovnik
