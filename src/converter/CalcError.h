#pragma once

#include <cstddef>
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
    // A message that quotes a cell's text, which takes `quoteSize` bytes from `quoteBegin`.
    CalcError(const std::string& message, std::size_t quoteBegin, std::size_t quoteSize)
        : std::runtime_error(message), message_(message), quoteBegin_(quoteBegin), quoteSize_(quoteSize)
    {
    }

    [[nodiscard]] const std::string& Message() const noexcept { return message_; }
    // Where the message quotes a cell's text; both 0 when it quotes none.
    [[nodiscard]] std::size_t QuoteBegin() const noexcept { return quoteBegin_; }
    [[nodiscard]] std::size_t QuoteSize() const noexcept { return quoteSize_; }

private:
    std::string message_;
    std::size_t quoteBegin_ = 0;
    std::size_t quoteSize_ = 0;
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
