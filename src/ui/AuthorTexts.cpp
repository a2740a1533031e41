#include "ui/AuthorTexts.h"

namespace runovnik {

const AuthorTexts& Author()
{
    static const AuthorTexts texts{
        QString::fromUtf8(RUNOVNIK_AUTHOR_NAME),  QString::fromUtf8(RUNOVNIK_AUTHOR_NICKNAME),
        QString::fromUtf8(RUNOVNIK_AUTHOR_EMAIL), QString::fromUtf8(RUNOVNIK_THANKED),
        QString::fromUtf8(RUNOVNIK_GROUP_URL),
    };
    return texts;
}

} // namespace runovnik
