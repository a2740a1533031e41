#pragma once

#include <string>
#include <string_view>

namespace runovnik {

// Who wrote and maintains the program, as set when it was built.
struct AuthorDetails {
    std::string_view Name;
    std::string_view Nickname;
    std::string_view Email;
    std::string_view Thanked;  // the person or community thanked in the About window
    std::string_view GroupUrl; // full address, scheme included
};

[[nodiscard]] const AuthorDetails& AuthorOfBuild();

// The About window's Label4: the name, the nickname in double quotes, the address.
[[nodiscard]] std::string AuthorLine(const AuthorDetails& author);
// Its Label13: whom it thanks, and for what.
[[nodiscard]] std::string ThanksLine(const AuthorDetails& author);
// What a link shows of its address.
[[nodiscard]] std::string_view WithoutScheme(std::string_view address);
// The Help window's text, its lines joined by '\n', closing with the address for remarks.
[[nodiscard]] std::string HelpText(const AuthorDetails& author);

} // namespace runovnik
