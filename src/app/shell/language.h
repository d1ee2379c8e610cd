#pragma once
// The language of the desktop program: the user's choice kept in the
// settings ("system" or a language code), and the translators of the
// program's own texts and of Qt's texts for that language. A choice takes
// effect at the next start. orva-cli always speaks English.

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QSettings;
class QTranslator;

namespace orva::app {

// The settings key of the language choice.
inline constexpr char kLanguageKey[] = "ui/language";
// The value that follows the system's language.
inline constexpr char kSystemLanguage[] = "system";

// The languages the program speaks: "en" first, then the translations.
QStringList AvailableLanguages();

// The language choice stored in `settings`: "system" when none is stored or
// the stored value is not one of "system" and the available languages.
QString StoredLanguageChoice(const QSettings& settings);
void StoreLanguageChoice(QSettings& settings, const QString& choice);

// The language to speak for a choice: the choice itself, or for "system" the
// first language of the system's preferred languages that the program speaks
// (English when none is).
QString ResolveLanguage(const QString& choice, const QLocale& system = QLocale::system());

// The translators of one language, installed into the application for as
// long as this object lives. English installs nothing.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Removes what was installed and installs the program's translation of
    // `language` and Qt's own for it. False when the program's translation
    // could not be loaded (the program then speaks English); Qt's own texts
    // are optional and stay English where no translation is installed.
    bool install(const QString& language);
    void remove();

    // Whether Qt's own texts (standard buttons, file dialogs) were loaded.
    bool qtTextsLoaded() const { return qtLoaded_; }

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
    bool qtLoaded_ = false;
};

} // namespace orva::app
