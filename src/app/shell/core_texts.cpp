/*
 * Translates the fixed English texts of the rules into the user's language at run time. A list of
 * marked literals lets the translation tool collect every text. CoreText first looks a text up
 * whole. Texts that embed a number or a reason are matched by pattern and rebuilt from a
 * translated template with the captured parts filled in. A text with no translation and no
 * matching pattern comes back exactly as given.
 */
#include "app/shell/core_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace orva::app {

namespace {

// Must equal the context of every QT_TRANSLATE_NOOP mark and translate call in this file, or
// lookups miss the collected entries.
constexpr char kContext[] = "orva::app::CoreText";

// Every fixed text of the rules that the desktop program shows. lupdate reads
// them from here; CoreText looks them up at run time.
[[maybe_unused]] const char* const kCoreTexts[] = {
    // Field labels and units of the data dialogs.
    QT_TRANSLATE_NOOP("orva::app::CoreText", "Alcohol"),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "Tartaric"),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "Tartaric Acid"),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "Malic Acid"),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "Ionic Strength"),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "% v/v"),
    // The checks of the Initial Data dialog.
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Wine Name field is blank; please enter a name for this wine."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Alcohol is out of Range. Please enter a value between 0 and 20."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Tartaric is out of Range. Please enter a value between 0 and 20."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Ionic Strength is out of Range. Please enter a value between 0 and 300."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "pH is out of Range. Please enter a value between 1 and 5."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "TA is out of Range. Please enter a value between 1 and 20."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Malic is out of Range. Please enter a value between 0 and 20."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "K+ is out of Range. Please enter a value between 0 and 10."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Buf Cpy is out of Range. Please enter a value between 10 and 200."),
    // Set Default Values.
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Ionic Strength is out of Range. Please enter a value between 0 and 500."),
    // The BC/TA and Tartaric/K+ calculators.
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Tartaric Acid is out of Range. Please enter a value between 0 and 20."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Malic Acid is out of Range. Please enter a value between 0 and 20."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Malic Acid is out of Range. Please enter a value between 0 and 10."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Ionic Strength is out of Range. Please enter a value between 0 and 200."),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "Calculation Results"),
    // The target dialogs and the treatment commands.
    QT_TRANSLATE_NOOP("orva::app::CoreText", "Please enter a value between 1 and 14."),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "Please enter a value between 0 and 10."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "Please enter a value greater than 0 and less than 15."),
    // One sentence split over two lines, not two entries.
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "This wine has reached the maximum number of treatments already. Another "
                      "can not be added."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "The ending concentration can't be greater than the starting. Please "
                      "reenter."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "The ending pH can't be less than the starting. Please reenter."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "The ending TA can't be greater than the starting. Please reenter."),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "There are no treatments to delete."),
    // The buffer capacity regression.
    QT_TRANSLATE_NOOP("orva::app::CoreText", "The number of data points must be between 4 and 8."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "The volume of the wine sample is not a number. Please correct the buffer "
                      "capacity constants."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "The volume of water is not a number. Please correct the buffer capacity "
                      "constants."),
    QT_TRANSLATE_NOOP("orva::app::CoreText",
                      "The molarity of the titrant is not a number. Please correct the buffer "
                      "capacity constants."),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "the volume of the wine sample is 0."),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "all pH values are equal."),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "all buret readings are equal."),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "the molarity of the titrant is 0."),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "the volumes of wine, water and titrant add up to 0."),
    QT_TRANSLATE_NOOP("orva::app::CoreText", "these numbers do not define a line."),
};

// Looks up a whole text in this file's context; when there is no entry, Qt returns the text
// itself, and CoreText uses that to detect a miss.
QString Translate(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

} // namespace

QString CoreText(std::string_view english) {
    // The view need not end in a zero byte, so it is copied into a QString and back into a byte
    // array, whose constData is zero-terminated.
    QString source = QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    const QByteArray key = source.toUtf8();
    QString direct = Translate(key.constData());
    // A result equal to the source counts as no translation. So a text whose translation is
    // identical, as in English, also goes on to the patterns, and then comes back unchanged if
    // none of them matches.
    if (direct != source)
        return direct;

    // The texts that carry a number or a reason of their own.
    static const QRegularExpression cannot(
        QStringLiteral("^The buffer capacity cannot be calculated: (.*)$"));
    // Like the other patterns, this one is built on the first call and then reused. "pH 3 is not a
    // number." matches with group 1 "pH" and group 2 "3", and the number is kept as written.
    static const QRegularExpression notNumber(
        QStringLiteral("^(pH|Buret reading) (\\d+) is not a number\\.$"));
    // A minus sign is allowed in both numbers, so "There is no treatment number -1; there are only
    // 4 treatments. Please reenter." matches with "-1" and "4".
    static const QRegularExpression noTreatment(QStringLiteral(
        "^There is no treatment number (-?\\d+); there are only (-?\\d+) treatments\\. Please "
        "reenter\\.$"));
    // The reason after the colon is translated on its own by a recursive call: "The buffer
    // capacity cannot be calculated: all pH values are equal." translates both the frame and "all
    // pH values are equal.". Each call works on a shorter string, so the recursion ends.
    if (const auto m = cannot.match(source); m.hasMatch())
        return QCoreApplication::translate("orva::app::CoreText",
                                           "The buffer capacity cannot be calculated: %1")
            .arg(CoreText(m.captured(1).toStdString()));
    // Each kind of reading has a whole template of its own, so the words "pH" or "Buret reading"
    // are translated along with their sentence instead of being inserted into it.
    if (const auto m = notNumber.match(source); m.hasMatch())
        return (m.captured(1) == QLatin1String("pH")
                    ? QCoreApplication::translate("orva::app::CoreText", "pH %1 is not a number.")
                    : QCoreApplication::translate("orva::app::CoreText",
                                                  "Buret reading %1 is not a number."))
            .arg(m.captured(2));
    // The two-argument arg fills %1 and %2 in one pass, so the first captured number is not
    // scanned again for a placeholder.
    if (const auto m = noTreatment.match(source); m.hasMatch())
        return QCoreApplication::translate(
                   "orva::app::CoreText",
                   "There is no treatment number %1; there are only %2 treatments. Please "
                   "reenter.")
            .arg(m.captured(1), m.captured(2));
    // When there is neither a direct translation nor a matching pattern, the English text is shown
    // as it came.
    return source;
}

// A fixed hint for number fields, looked up in the same context as the texts of the rules.
QString NumberFieldHint() {
    return QCoreApplication::translate(
        "orva::app::CoreText",
        "Type numbers with a point as the decimal separator, for example 3.50.");
}

} // namespace orva::app
