#include "forms/MemoText.h"

namespace runovnik {

void MemoText::Clear()
{
    if (!text_.empty())
        ++rewrites_;
    text_.clear();
    lastLineLoggedEmpty_ = false;
}

void MemoText::Edit(std::string_view text)
{
    if (text_ != text) {
        ++rewrites_;
        text_ = text;
    }
    lastLineLoggedEmpty_ = false;
}

void MemoText::AppendLine(std::string_view line)
{
    const bool lastLineOpen = (text_.empty() || text_.back() == '\n') && !lastLineLoggedEmpty_;
    bool keepEmptyFirstLine = lastLineLoggedEmpty_;
    if (lastLineOpen && !text_.empty()) {
        // The open line's break stays where it was, so the text still grows at its end.
        text_.pop_back();
        keepEmptyFirstLine = true;
    }
    // An empty box takes the first line in place of its own empty one,
    // unless that empty line is one to keep.
    if (!text_.empty() || keepEmptyFirstLine)
        text_ += '\n';
    text_ += line;
    lastLineLoggedEmpty_ = line.empty();
}

} // namespace runovnik
