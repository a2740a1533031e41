#include "ui/startup/FontPreparation.h"

#include <clocale>

#ifdef RUNOVNIK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <array>
#include <filesystem>

namespace runovnik {

namespace {

#ifdef RUNOVNIK_HAVE_FONTCONFIG

// The family of the first face fontconfig lists whose `object` (a file,
// a family) reads `value`; empty when it lists none.
std::string FirstFamilyListed(const char* object, const char* value)
{
    std::string family;
    FcPattern* pattern = FcPatternBuild(nullptr, object, FcTypeString, reinterpret_cast<const FcChar8*>(value),
                                        static_cast<char*>(nullptr));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects)) {
        FcChar8* name = nullptr;
        if (fonts->nfont > 0 && FcPatternGetString(fonts->fonts[0], FC_FAMILY, 0, &name) == FcResultMatch)
            family = reinterpret_cast<const char*>(name);
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return family;
}

// fontconfig does not scan every folder, so a face may need its file added.
std::string RegisteredFamilyOfFile(const char* path)
{
    std::string family = FirstFamilyListed(FC_FILE, path);
    if (family.empty() && std::filesystem::exists(path)
        && FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path)))
        family = FirstFamilyListed(FC_FILE, path);
    return family;
}

FontFacts Prepare()
{
    FontFacts facts;
    if (!FcInit())
        return facts;
    facts.Prepared = true;
    facts.BitmapSansFamily = RegisteredFamilyOfFile(RUNOVNIK_SANS_FONT_FILE);
    facts.BlackletterFamily = RegisteredFamilyOfFile(RUNOVNIK_BLACKLETTER_FONT_FILE);
    for (const char* family : kOutlineSansFamilies) {
        if (!FirstFamilyListed(FC_FAMILY, family).empty()) {
            facts.OutlineSansFamily = family;
            break;
        }
    }
    return facts;
}

#else

FontFacts Prepare() { return {}; }

#endif

// fontconfig reads numbers by the locale, which the application object sets
// from the environment as it starts, by then beside this thread. In a locale
// of its own the thread never reads the process's one, whenever that
// changes; fontconfig reads its files the same in any locale.
FontFacts PrepareInCLocale()
{
    const locale_t own = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // Without one, Qt does the work later on the main thread.
    if (own == static_cast<locale_t>(nullptr))
        return {};
    const locale_t before = uselocale(own);
    FontFacts facts = Prepare();
    uselocale(before);
    freelocale(own);
    return facts;
}

} // namespace

FontPreparation::FontPreparation() : worker_([this] { facts_ = PrepareInCLocale(); }) {}

FontPreparation::~FontPreparation() { Wait(); }

void FontPreparation::Wait()
{
    if (worker_.joinable())
        worker_.join();
}

FontFacts FontPreparation::Facts()
{
    Wait();
    return facts_;
}

} // namespace runovnik
