/*
 * Chooses and installs the program's language. A choice is checked against AvailableLanguages both
 * when it is read and when it is written, so any other value becomes "system". ResolveLanguage
 * turns a choice into a language code. Translations installs the matching QTranslators into
 * QCoreApplication and removes them when it is replaced or destroyed.
 */
#include "app/shell/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace orva::app {

QStringList AvailableLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("it"),
            QStringLiteral("es")};
}

QString StoredLanguageChoice(const QSettings& settings) {
    QString stored = settings.value(QLatin1String(kLanguageKey)).toString();
    if (AvailableLanguages().contains(stored))
        return stored;
    return QString::fromLatin1(kSystemLanguage);
}

void StoreLanguageChoice(QSettings& settings, const QString& choice) {
    settings.setValue(QLatin1String(kLanguageKey), AvailableLanguages().contains(choice)
                                                       ? choice
                                                       : QString::fromLatin1(kSystemLanguage));
}

QString ResolveLanguage(const QString& choice, const QLocale& system) {
    const QStringList available = AvailableLanguages();
    // A choice that is a known code is used as it stands; "system" and any other value go by the
    // system's languages.
    if (available.contains(choice))
        return choice;
    // "de-AT", "fr_CH", "es-419": the language part decides.
    for (const QString& name : system.uiLanguages()) {
        // "fr_CH" is cut to "fr" at the underscore and "es-419" to "es" at the hyphen; "pt-BR"
        // gives "pt", which is not spoken, so the next preferred language is tried.
        QString language =
            name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (available.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

Translations::Translations() = default;

Translations::~Translations() {
    remove();
}

void Translations::remove() {
    for (const auto& t : installed_)
        QCoreApplication::removeTranslator(t.get());
    installed_.clear();
    qtLoaded_ = false;
}

bool Translations::install(const QString& language) {
    remove();
    // English and unknown codes install nothing; only English counts as success.
    if (language == QLatin1String("en") || !AvailableLanguages().contains(language))
        return language == QLatin1String("en");

    // The program's texts are built into it; Qt's come from the system.
    auto own = std::make_unique<QTranslator>();
    // Without the program's own translation nothing is installed, not even Qt's, and remove has
    // already taken out the old translators.
    if (!own->load(QStringLiteral(":/i18n/orva_%1.qm").arg(language)))
        return false;
    auto qt = std::make_unique<QTranslator>();
    qtLoaded_ = qt->load(QStringLiteral("qtbase_%1").arg(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt's translator is installed first when it is found, then the program's; the translator
    // installed last is searched first.
    if (qtLoaded_) {
        QCoreApplication::installTranslator(qt.get());
        // The vector owns the translators, so they stay alive while installed.
        installed_.push_back(std::move(qt));
    }
    QCoreApplication::installTranslator(own.get());
    installed_.push_back(std::move(own));
    return true;
}

} // namespace orva::app
