#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace runovnik {

// The one kind of failure a user action can meet. Its what() is the exact
// message the user sees, before CompleteMessage adds the full stop.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
