#include "ui/MemoLog.h"

#include "ui/Controls.h"

#include <QPlainTextEdit>

namespace runovnik {

void MemoLog::Clear()
{
    if (memo_)
        memo_->clear();
}

void MemoLog::AppendLine(std::string_view line)
{
    if (memo_)
        memo_->appendPlainText(ToQString(line));
}

} // namespace runovnik
