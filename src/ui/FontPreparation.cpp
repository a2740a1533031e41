#include "ui/FontPreparation.h"

#ifdef RUNOVNIK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <array>
#include <filesystem>

namespace runovnik {

namespace {

#ifdef RUNOVNIK_HAVE_FONTCONFIG

// The family that fontconfig lists for a font file, if it lists the file.
std::string FamilyOfFile(const char* path)
{
    std::string family;
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FILE, FcTypeString, reinterpret_cast<const FcChar8*>(path),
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
    std::string family = FamilyOfFile(path);
    if (family.empty() && std::filesystem::exists(path)
        && FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path)))
        family = FamilyOfFile(path);
    return family;
}

bool IsInstalled(const char* family)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(family),
                                        static_cast<char*>(nullptr));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    bool installed = false;
    if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects)) {
        installed = fonts->nfont > 0;
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return installed;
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
        if (IsInstalled(family)) {
            facts.OutlineSansFamily = family;
            break;
        }
    }
    return facts;
}

#else

FontFacts Prepare() { return {}; }

#endif

} // namespace

FontPreparation::FontPreparation() : worker_([this] { facts_ = Prepare(); }) {}

FontPreparation::~FontPreparation()
{
    if (worker_.joinable())
        worker_.join();
}

FontFacts FontPreparation::Facts()
{
    if (worker_.joinable())
        worker_.join();
    return facts_;
}

} // namespace runovnik
