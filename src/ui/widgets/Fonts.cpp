#include "ui/widgets/Fonts.h"

#include "ui/startup/FontPreparation.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace runovnik {

namespace {

// Debian's "MS Sans Serif" is a bitmap face, and Qt offers only its strike
// for the 11-pixel character height that is the windows' default font. The
// larger and the bold texts fall back to a metric look-alike, as the old
// desktops themselves did once a size had no bitmap.
constexpr int kBitmapPixelHeight = 11;
QString bitmapSansFamily;
QStringList outlineSansFamilies;
QString blackletterFamily = QStringLiteral("Blankenburg");

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// Qt's own way, where Qt does not take its fonts from fontconfig.
QString LoadFirst(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    return families.isEmpty() ? QString() : families.front();
}

// Whether Qt lists the families that fontconfig was asked for, which it
// does when it takes its fonts from fontconfig.
bool QtSeesFontconfig(const FontFacts& facts)
{
    if (!facts.Prepared)
        return false;
    const QStringList known = QFontDatabase::families();
    const std::string asked[] = {facts.BitmapSansFamily, facts.BlackletterFamily, facts.OutlineSansFamily};
    return std::ranges::all_of(asked, [&known](const std::string& family) {
        return family.empty() || known.contains(FromStd(family));
    });
}

} // namespace

void LoadFonts()
{
    FontPreparation preparation;
    LoadFonts(preparation.Facts());
}

void LoadFonts(const FontFacts& facts)
{
    QString bitmap;
    if (QtSeesFontconfig(facts)) {
        bitmap = FromStd(facts.BitmapSansFamily);
        if (!facts.BlackletterFamily.empty())
            blackletterFamily = FromStd(facts.BlackletterFamily);
        // One family, not a list: Qt would look each one up on every font.
        if (!facts.OutlineSansFamily.empty())
            outlineSansFamilies = QStringList{FromStd(facts.OutlineSansFamily)};
    } else {
        bitmap = LoadFirst(QStringLiteral(RUNOVNIK_SANS_FONT_FILE));
        const QString blackletter = LoadFirst(QStringLiteral(RUNOVNIK_BLACKLETTER_FONT_FILE));
        if (!blackletter.isEmpty())
            blackletterFamily = blackletter;
    }
    if (outlineSansFamilies.isEmpty())
        for (const char* family : kOutlineSansFamilies)
            outlineSansFamilies << QString::fromLatin1(family);
    // Qt draws a bitmap strike at its own pixel size whatever the screen's
    // scale, which would leave the texts tiny on a high-density screen.
    bitmapSansFamily = qApp->devicePixelRatio() <= 1.0 ? bitmap : QString();
    // Windows of their own, such as the message boxes, start from this font.
    QApplication::setFont(SansFont(kBitmapPixelHeight));
}

QFont SansFont(int pixelHeight, bool bold)
{
    QFont font;
    if (pixelHeight == kBitmapPixelHeight && !bold && !bitmapSansFamily.isEmpty())
        font.setFamily(bitmapSansFamily);
    else
        font.setFamilies(outlineSansFamilies);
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
