/*
 * Converts the build's author texts to QString on the first call and returns that same object from
 * then on.
 */
#include "ui/AuthorTexts.h"

#include "forms/AuthorTexts.h"
#include "ui/Controls.h"

namespace runovnik {

const AuthorTexts& Author()
{
    static const AuthorTexts texts{
        ToQString(AuthorOfBuild().Name),    ToQString(AuthorOfBuild().Nickname), ToQString(AuthorOfBuild().Email),
        ToQString(AuthorOfBuild().Thanked), ToQString(AuthorOfBuild().GroupUrl),
    };
    return texts;
}

} // namespace runovnik
