#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace runovnik {

// The one kind of failure a user action can meet. Message() is the exact
// text the user sees, before CompleteMessage adds the full stop; what() would
// stop at a NUL character that a pasted cell text may hold.
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& message) : std::runtime_error(message), message_(message) {}

    [[nodiscard]] const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

[[nodiscard]] CalcError NotAnInteger(std::string_view text);
[[nodiscard]] CalcError NotAFloat(std::string_view text);
[[nodiscard]] CalcError InvalidFloatOperation();
[[nodiscard]] CalcError FloatDivisionByZero();
[[nodiscard]] CalcError FloatOverflow();

// The text of the error box: a full stop is added when the last character
// sorts after '.', so "... value'" keeps its quote as the final mark.
[[nodiscard]] std::string CompleteMessage(std::string_view message);

} // namespace runovnik
