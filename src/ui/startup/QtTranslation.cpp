#include "ui/startup/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace runovnik {

QTranslator* InstallQtTranslation(const QLocale& locale)
{
    if (locale.language() != QLocale::Czech)
        return nullptr;
    // qtbase alone: the catalogue of all Qt modules would load files the program never reads from.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

} // namespace runovnik
