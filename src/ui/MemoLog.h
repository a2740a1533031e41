#pragma once

#include "sheet/Log.h"

class QPlainTextEdit;

namespace runovnik {

// The log kept in the main window's memo, where the user may edit it.
class MemoLog final : public LogSink {
public:
    void Attach(QPlainTextEdit* memo) { memo_ = memo; }
    void Clear() override;
    void AppendLine(std::string_view line) override;

private:
    QPlainTextEdit* memo_ = nullptr;
    bool emptyFirstLine_ = false; // an empty line was logged into the empty memo

};

} // namespace runovnik
