#pragma once

#include "sheet/Log.h"

#include <QObject>

#include <string>

class QPlainTextEdit;

namespace runovnik {

// The log kept in the main window's memo, where the user may edit it.
class MemoLog final : public LogSink {
public:
    void Attach(QPlainTextEdit* memo);
    void Clear() override;
    void AppendLine(std::string_view line) override;
    // The line appended last, as it was logged, whatever the user did since.
    [[nodiscard]] const std::string& LastLogged() const { return lastLogged_; }

private:
    QPlainTextEdit* memo_ = nullptr;
    // The memo's last line is an empty one that was logged, not the open
    // line after a break the user typed; any edit of the user's ends that.
    bool lastLineLoggedEmpty_ = false;
    QMetaObject::Connection userEdits_;
    std::string lastLogged_;
};

} // namespace runovnik
