#pragma once

class QLocale;
class QTranslator;

namespace runovnik {

// Qt's own words (the edit boxes' and logs' context menus) in Czech when the
// locale is Czech, as the program's texts are; any other locale loads
// nothing. The program's texts are not Qt's to translate and stay as they
// are. Returns the translator installed, owned by the application, or null.
QTranslator* InstallQtTranslation(const QLocale& locale);

} // namespace runovnik
