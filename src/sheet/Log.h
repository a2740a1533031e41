#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runovnik {

// The log on the main window. The user may edit it, so the model only ever
// empties it or appends to it and never reads it back.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Clear() = 0;
    virtual void AppendLine(std::string_view line) = 0;
};

// A log kept in memory, for running the rules without a window.
class LineLog final : public LogSink {
public:
    void Clear() override { lines_.clear(); }
    void AppendLine(std::string_view line) override { lines_.emplace_back(line); }
    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

} // namespace runovnik
