#include "ui/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace runovnik {

namespace {

// Debian's "MS Sans Serif" is a bitmap face, and Qt offers only its strike
// for the 11-pixel character height that is the windows' default font. The
// larger and the bold texts fall back to a metric look-alike, as the old
// desktops themselves did once a size had no bitmap.
constexpr int kBitmapPixelHeight = 11;
QString bitmapSansFamily;
const QStringList kOutlineSansFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                          QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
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
    // Qt draws a bitmap strike at its own pixel size whatever the screen's
    // scale, which would leave the texts tiny on a high-density screen.
    if (qApp->devicePixelRatio() <= 1.0)
        bitmapSansFamily = LoadFirst({QStringLiteral(RUNOVNIK_SANS_FONT_FILE)});
    const QString blackletter = LoadFirst({QStringLiteral(RUNOVNIK_BLACKLETTER_FONT_FILE)});
    if (!blackletter.isEmpty())
        blackletterFamily = blackletter;
    // Windows of their own, such as the message boxes, start from this font.
    QApplication::setFont(SansFont(kBitmapPixelHeight));
}

QFont SansFont(int pixelHeight, bool bold)
{
    QFont font;
    if (pixelHeight == kBitmapPixelHeight && !bold && !bitmapSansFamily.isEmpty())
        font.setFamily(bitmapSansFamily);
    else
        font.setFamilies(kOutlineSansFamilies);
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
