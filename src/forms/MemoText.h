#pragma once

#include "sheet/Log.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace runovnik {

// The main window's log as the text of a multi-line edit box that the user
// may edit: lines end in '\n' between them, not after the last. A line is
// appended below the last one, or on the open line the user's break left at
// the end, as the desktop's memo does.
class MemoText final : public LogSink {
public:
    void Clear() override;
    void AppendLine(std::string_view line) override;

    // What the user left in the box after editing it.
    void Edit(std::string_view text);
    [[nodiscard]] const std::string& Text() const { return text_; }
    // How often the text changed other than by growing at its end: while
    // this stays, a longer text is the shorter one with more appended.
    [[nodiscard]] std::uint64_t Rewrites() const { return rewrites_; }

private:
    std::string text_;
    // The last line is an empty one that was logged, not the open line after
    // a break the user typed; any edit of the user's ends that.
    bool lastLineLoggedEmpty_ = false;
    std::uint64_t rewrites_ = 0;
};

} // namespace runovnik
