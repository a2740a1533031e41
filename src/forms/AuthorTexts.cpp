/*
 * Assembles the texts that depend on the author's details, which the build supplies as macros and
 * callers pass in as a record.
 */
#include "forms/AuthorTexts.h"

#include "forms/HelpWindowDesign.h"

namespace runovnik {

const AuthorDetails& AuthorOfBuild()
{
    // Static storage keeps the returned reference valid after the call.
    static constexpr AuthorDetails kTexts{
        RUNOVNIK_AUTHOR_NAME, RUNOVNIK_AUTHOR_NICKNAME, RUNOVNIK_AUTHOR_EMAIL, RUNOVNIK_THANKED, RUNOVNIK_GROUP_URL,
    };
    return kTexts;
}

std::string AuthorLine(const AuthorDetails& author)
{
    std::string line(author.Name);
    line += " \"";
    line += author.Nickname;
    line += "\", ";
    line += author.Email;
    return line;
}

std::string ThanksLine(const AuthorDetails& author)
{
    return std::string(author.Thanked) + ":  Za rady o programování";
}

std::string_view WithoutScheme(std::string_view address)
{
    const std::size_t separator = address.find("://");
    return separator == std::string_view::npos ? address : address.substr(separator + 3);
}

std::string HelpText(const AuthorDetails& author)
{
    std::string text;
    for (std::string_view line : kHelpText) {
        text += line;
        text += '\n';
    }
    text += kHelpClosingLine;
    text += author.Email;
    return text;
}

} // namespace runovnik
