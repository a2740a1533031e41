#pragma once

#include <QString>

namespace runovnik {

// Who wrote and maintains the program, as set when it was built.
struct AuthorTexts {
    QString Name;
    QString Nickname;
    QString Email;
    QString Thanked;  // the person or community thanked in the About window
    QString GroupUrl; // full address, scheme included
};

[[nodiscard]] const AuthorTexts& Author();

} // namespace runovnik
