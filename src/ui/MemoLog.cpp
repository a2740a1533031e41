#include "ui/MemoLog.h"

#include "ui/Controls.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace runovnik {

void MemoLog::Clear()
{
    emptyFirstLine_ = false;
    if (memo_)
        memo_->clear();
}

void MemoLog::AppendLine(std::string_view line)
{
    if (!memo_)
        return;
    QTextDocument* document = memo_->document();
    // Qt appends to an empty memo by filling its first line, so an empty line
    // logged there would vanish under the next one unless it is kept apart.
    if (document->isEmpty() && emptyFirstLine_) {
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(ToQString(line));
        emptyFirstLine_ = false;
        return;
    }
    emptyFirstLine_ = document->isEmpty() && line.empty();
    memo_->appendPlainText(ToQString(line));
}

} // namespace runovnik
