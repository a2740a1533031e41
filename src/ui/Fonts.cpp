#include "ui/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace runovnik {

namespace {

QString sansFamily = QStringLiteral("MS Sans Serif");
QString blackletterFamily = QStringLiteral("Blankenburg");

// fontconfig does not scan these folders, so the files are loaded directly.
QString LoadFirst(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!QFile::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.front();
    }
    return {};
}

} // namespace

void LoadFonts()
{
    const QString sans = LoadFirst({QStringLiteral(RUNOVNIK_SANS_FONT_FILE)});
    if (!sans.isEmpty())
        sansFamily = sans;
    const QString blackletter = LoadFirst({QStringLiteral(RUNOVNIK_BLACKLETTER_FONT_FILE)});
    if (!blackletter.isEmpty())
        blackletterFamily = blackletter;
}

QFont SansFont(int pixelHeight, bool bold)
{
    QFont font(sansFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont BlackletterFont(int pixelHeight)
{
    QFont font(blackletterFamily);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace runovnik
