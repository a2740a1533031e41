#include "converter/CalcError.h"

namespace runovnik {

namespace {

CalcError Quoting(std::string_view text, std::string_view what)
{
    std::string message;
    message.reserve(text.size() + what.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += what;
    return CalcError(message, 1, text.size());
}

} // namespace

CalcError NotAnInteger(std::string_view text)
{
    return Quoting(text, " is not a valid integer value");
}

CalcError NotAFloat(std::string_view text)
{
    return Quoting(text, " is not a valid floating point value");
}

CalcError InvalidFloatOperation() { return CalcError("Invalid floating point operation"); }
CalcError FloatDivisionByZero() { return CalcError("Floating point division by zero"); }
CalcError FloatOverflow() { return CalcError("Floating point overflow"); }

std::string CompleteMessage(std::string_view message)
{
    std::string text(message);
    // Byte order equals code point order in UTF-8, and every byte of a
    // multi-byte character sorts after '.', as the character itself does.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

} // namespace runovnik
