// The program in German, French, Italian and Spanish: the choice of language,
// the program starting in each language with its menus and Qt's own texts
// translated, access keys unique in every menu and shortcuts unchanged, the
// messages of the checks translated, and every main dialog grown to its
// translated texts (a picture of each per language is written into the build
// folder for review).

#include "support/test_shell.h"

#include "app/dialogs/bc_dialogs.h"
#include "app/dialogs/calculator_dialogs.h"
#include "app/dialogs/calibrate_dialog.h"
#include "app/dialogs/default_data_dialog.h"
#include "app/dialogs/edit_treatment_dialog.h"
#include "app/dialogs/explorer_dialog.h"
#include "app/dialogs/findings_page.h"
#include "app/dialogs/initial_data_dialog.h"
#include "app/dialogs/language_page.h"
#include "app/dialogs/preferences_dialog.h"
#include "app/dialogs/result_window.h"
#include "app/dialogs/target_dialogs.h"
#include "app/dialogs/wine_details_dialog.h"
#include "app/print/work_order.h"
#include "app/shell/boxes.h"
#include "app/shell/core_texts.h"
#include "app/shell/language.h"
#include "app/shell/plan_views.h"
#include "app/shell/recovery.h"
#include "app/shell/tools_menu.h"
#include "app/wine/plan_view.h"
#include "calculators/bc_regression.h"
#include "calculators/bc_ta_estimate.h"
#include "calculators/tartaric_k_estimate.h"
#include "plan/details_block.h"
#include "rules/initial_data_check.h"
#include "rules/treatment_checks.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;

namespace {

// The four languages that have translations. English is the source language and is not included.
const QStringList kTranslated{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("it"),
                              QStringLiteral("es")};

// The access key of a caption, upper case, or nothing.
QChar AccessKey(const QString& text) {
    // Finds the first single '&' that has a character after it. A doubled "&&" is skipped as a
    // plain ampersand: "Fish && &Chips" gives 'C'. A trailing '&', or none at all, gives a null
    // QChar.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

// Captions in one menu (or the menu bar) that share an access key.
QStringList SharedAccessKeys(const QList<QAction*>& actions) {
    // Separators, hidden actions and captions without a key are skipped. A caption whose key was
    // already seen is reported together with the latest caption holding that key. For example,
    // "&Open" and "&Options" give "&Open / &Options".
    QHash<QChar, QString> seen;
    QStringList clashes;
    for (const QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QChar key = AccessKey(a->text());
        if (key.isNull())
            continue;
        if (seen.contains(key))
            clashes << seen[key] + QStringLiteral(" / ") + a->text();
        seen.insert(key, a->text());
    }
    return clashes;
}

// Texts of a dialog that do not fit the room their layout gave them.
QStringList ClippedTexts(QWidget* dialog) {
    // A word-wrapped label fits when its height covers heightForWidth at its width. Other labels
    // must be as wide as their minimum size hint. Buttons are compared with their size hint, and
    // group boxes and the dialog itself with their minimum size hint. Hidden widgets and empty
    // texts are skipped.
    QStringList clipped;
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const bool fits = l->wordWrap() ? l->height() >= l->heightForWidth(l->width())
                                        : l->width() >= l->minimumSizeHint().width();
        if (!fits)
            clipped << QStringLiteral("label \"%1\" %2x%3")
                           .arg(l->text())
                           .arg(l->width())
                           .arg(l->height());
    }
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty() && b->width() < b->sizeHint().width())
            clipped << QStringLiteral("button \"%1\" %2 < %3")
                           .arg(b->text())
                           .arg(b->width())
                           .arg(b->sizeHint().width());
    for (QGroupBox* g : dialog->findChildren<QGroupBox*>())
        if (g->isVisible() && g->width() < g->minimumSizeHint().width())
            clipped << QStringLiteral("group \"%1\"").arg(g->title());
    if (dialog->width() < dialog->minimumSizeHint().width())
        clipped << QStringLiteral("dialog narrower than its texts");
    return clipped;
}

QString PictureFolder(const QString& language) {
    // One folder per language under the test program's own folder, created when missing.
    QString folder = QCoreApplication::applicationDirPath() +
                     QStringLiteral("/translation-pictures/") + language;
    QDir().mkpath(folder);
    return folder;
}

// Every message the checks of the plain rules can show.
QList<std::string> CoreMessages() {
    QList<std::string> messages;
    // good passes every check. Each case below breaks one field of a copy, so each check returns
    // one of its messages.
    InitialDataFields good{"Merlot", "13.5", "2.50", "50", "3.65", "5.20", "2.10", "1.45", "45.0"};
    InitialDataFields blank = good;
    blank.WineName.clear();
    // A blank wine name gives the name's message.
    messages << InitialDataRangeCheck(blank);
    for (std::string InitialDataFields::*field :
         {&InitialDataFields::Alcohol, &InitialDataFields::Tartaric,
          &InitialDataFields::IonicStrength, &InitialDataFields::pH, &InitialDataFields::TA,
          &InitialDataFields::Malic, &InitialDataFields::K, &InitialDataFields::BufCpy}) {
        InitialDataFields f = good;
        // Each numeric field in turn gets the same bad text while the others stay good.
        f.*field = "3,5e9";
        messages << InitialDataRangeCheck(f);
    }
    // For each box in turn, a copy with only that box set to "x". The check's result is
    // dereferenced, so each case must give a message.
    for (int i = 0; i < 3; ++i) {
        DefaultDataTexts t{"13.0", "3.00", "50"};
        std::string* boxes[] = {&t.Alcohol, &t.Tartaric, &t.IonicStrength};
        *boxes[i] = "x";
        messages << DefaultDataRangeCheck(t)->Message;
    }
    // The same scheme over the six boxes of the buffer capacity from TA calculation.
    for (int i = 0; i < 6; ++i) {
        orva::calculators::BCTAData d{"3.50", "6.50", "2.50", "2.00", "13.0", "50.0"};
        std::string* boxes[] = {&d.pH, &d.TA, &d.Tartaric, &d.Malic, &d.Alcohol, &d.IonicStrength};
        *boxes[i] = "x";
        messages << orva::calculators::BCTACalcRangeCheck(d)->Message;
    }
    // The same scheme over the five boxes of the tartaric and K calculation.
    for (int i = 0; i < 5; ++i) {
        orva::calculators::TartaricKData d{"3.50", "6.50", "2.00", "13.0", "50.0"};
        std::string* boxes[] = {&d.pH, &d.TA, &d.Malic, &d.Alcohol, &d.IonicStrength};
        *boxes[i] = "x";
        messages << orva::calculators::TartaricKCalcRangeCheck(d)->Message;
    }
    // The refusal text of every treatment command, then the fixed messages and one formatted
    // message with the numbers 5 and 3.
    for (TreatmentCommand c : kTreatmentCommands)
        messages << std::string(SpecOf(c).Bounds.Refusal);
    messages << std::string(kMaximumTreatmentsMessage) << std::string(kEndingConcentrationMessage)
             << std::string(kEndingpHMessage) << std::string(kEndingTAMessage)
             << std::string(kNothingToDeleteMessage) << NoSuchTreatmentMessage(5, 3);

    // The buffer capacity regression: each constant and box not a number,
    // and each way the numbers leave the result undefined.
    const auto regression = [](const std::function<void(orva::calculators::BCRegressionData&)>& f) {
        // A baseline of four pH and buret readings in the eight slots. Each call below changes one
        // thing in a copy of it and keeps the resulting Error.
        orva::calculators::BCRegressionData d;
        d.WineVolume = "25";
        d.WaterVolume = "25";
        d.Molarity = "0.1";
        d.n = 4;
        d.pH = {"3.0", "3.3", "3.7", "4.0", "", "", "", ""};
        d.Buret = {"10", "11", "12.6", "13.5", "", "", "", ""};
        f(d);
        return orva::calculators::BCRegression(d).Error;
    };
    using Data = orva::calculators::BCRegressionData;
    // n = 9 is one more than the eight slots. Other cases put text where a number goes, set a
    // volume or the molarity to zero, make all pH or all buret readings equal, or give a negative
    // water volume.
    messages << regression([](Data& d) { d.n = 9; })
             << regression([](Data& d) { d.WineVolume = "x"; })
             << regression([](Data& d) { d.WaterVolume = "x"; })
             << regression([](Data& d) { d.Molarity = "x"; })
             << regression([](Data& d) { d.pH[2] = "x"; })
             << regression([](Data& d) { d.Buret[3] = "x"; })
             << regression([](Data& d) { d.WineVolume = "0"; })
             << regression([](Data& d) { d.pH = {"3", "3", "3", "3", "", "", "", ""}; })
             << regression([](Data& d) { d.Buret = {"1", "1", "1", "1", "", "", "", ""}; })
             << regression([](Data& d) { d.Molarity = "0"; }) << regression([](Data& d) {
                    d.WineVolume = "10";
                    d.WaterVolume = "-11";
                });
    return messages;
}

// Every message the checks of the wine details can give, made by the checks
// themselves from bad input.
QList<std::string> WineDetailsMessages() {
    // Each case changes a default WineDetails. value_or turns a passing check into an empty
    // string, which the feature test rejects with its non-empty check.
    const auto check = [](const std::function<void(orva::plan::WineDetails&)>& f) {
        orva::plan::WineDetails input, out;
        f(input);
        return orva::plan::CheckWineDetails(input, out).value_or(std::string());
    };
    using Details = orva::plan::WineDetails;
    return {check([](Details& d) { d.volume = "3,5"; }),
            check([](Details& d) {
                d.volume = "5";
                d.volumeUnit = orva::plan::VolumeUnit::USGallon;
                d.volume = "9999999";
            }),
            check([](Details& d) { d.volume = "1.0000001"; }),
            check([](Details& d) { d.label = "\xff"; }),
            check([](Details& d) { d.label = "Tank\n12"; }),
            check([](Details& d) { d.label = std::string(41, 'x'); }),
            check([](Details& d) { d.analysisDate = "15.03.2024"; }),
            check([](Details& d) { d.notes = "\xc0"; }),
            check([](Details& d) { d.notes = std::string(2001, 'x'); })};
}

// Every warning an opened file can give about the details after its record,
// made by the reader from damaged blocks.
QList<std::string> DetailsWarnings() {
    // Encodes a good block, then damages copies of it: byte 4 set to 7, the last byte inverted, or
    // one zero byte appended. Also passed are a foreign six-byte block and the first six bytes of
    // the good one.
    orva::plan::WineDetails details;
    details.volume = "12000";
    details.label = "Tank 12";
    const std::vector<std::uint8_t> good = orva::plan::EncodeDetailsBlock(details);
    const auto warning = [](std::vector<std::uint8_t> tail) {
        return orva::plan::DecodeDetailsBlock(tail).warning;
    };
    std::vector<std::uint8_t> later = good, damaged = good, longer = good;
    later[4] = 7;
    damaged.back() ^= 0xFF;
    longer.push_back(0);
    return {warning({'J', 'U', 'N', 'K', 0, 0}),
            warning(std::vector<std::uint8_t>(good.begin(), good.begin() + 6)), warning(later),
            warning(damaged), warning(longer)};
}

// Caption and status tip of the commands the desktop features added, by
// name, in the language installed now.
QMap<QString, std::pair<QString, QString>> NewCommandTexts() {
    // The shell is not shown. InstallPlanViews adds commands that are looked up below. A missing
    // action stores an empty pair, and startsInEachLanguage later fails on it.
    TestShell shell(false);
    InstallPlanViews(*shell.form);
    QMap<QString, std::pair<QString, QString>> texts;
    for (const char* name : {"EditUndo", "EditRedo", "ViewStatusBar", "ViewChart", "ExploreTargets",
                             "CalibrateFromBenchTrial", "WineDetails", "PrintWorkOrder",
                             "ExportPdf", "CopyWorkOrder", "Preferences"}) {
        const auto* a = shell.form->findChild<QAction*>(QString::fromLatin1(name));
        texts.insert(QString::fromLatin1(name), a != nullptr ? std::pair{a->text(), a->statusTip()}
                                                             : std::pair<QString, QString>{});
    }
    return texts;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // Settings of this run (the chart shown, units) stay in a folder of its own.
    void initTestCase() {
        // Redirects the default INI settings of the user scope into the temporary folder for the
        // whole run.
        QVERIFY(settingsDir_.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    }

    // Nothing installed: every text is the English one, to the character.
    void englishByDefault() {
        for (const std::string& m : CoreMessages()) {
            QVERIFY(!m.empty());
            // With nothing installed, CoreText must return each message unchanged.
            QCOMPARE(CoreText(m), QString::fromStdString(m));
        }
        TestShell shell;
        QCOMPARE(shell.form->menuBar()->actions().first()->text(), QStringLiteral("&Wine"));
        // In English, the report's tool tip is empty. The translated column names appear there
        // only in another language.
        QVERIFY(shell.addWine(TestShell::makeWine())->Memo->toolTip().isEmpty());
    }

    void languageChoice_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("language");
        // A system locale whose language has a translation selects it, whatever its country.
        // Portuguese has none and falls back to English. An explicit choice wins over the system.
        QTest::newRow("system German") << "system"
                                       << "de_AT"
                                       << "de";
        QTest::newRow("system Swiss French") << "system"
                                             << "fr_CH"
                                             << "fr";
        QTest::newRow("system Italian") << "system"
                                        << "it_IT"
                                        << "it";
        QTest::newRow("system Latin-American Spanish") << "system"
                                                       << "es_MX"
                                                       << "es";
        QTest::newRow("system Portuguese falls back to English") << "system"
                                                                 << "pt_BR"
                                                                 << "en";
        QTest::newRow("system English") << "system"
                                        << "en_US"
                                        << "en";
        QTest::newRow("explicit beats the system") << "fr"
                                                   << "de_DE"
                                                   << "fr";
        QTest::newRow("explicit English in Germany") << "en"
                                                     << "de_DE"
                                                     << "en";
    }

    void languageChoice() {
        QFETCH(QString, choice);
        QFETCH(QString, system);
        QFETCH(QString, language);
        QCOMPARE(ResolveLanguage(choice, QLocale(system)), language);
    }

    void languageIsKeptInTheSettings() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("orva.ini")), QSettings::IniFormat);
        // A missing key and an unknown value both read back as "system".
        QCOMPARE(StoredLanguageChoice(settings), QStringLiteral("system"));
        settings.setValue(QLatin1String(kLanguageKey), QStringLiteral("klingon"));
        QCOMPARE(StoredLanguageChoice(settings), QStringLiteral("system"));

        // The page of the preferences reads and writes the same key.
        TPreferencesDlg dialog;
        dialog.load(settings);
        QCOMPARE(dialog.Language->choice(), QStringLiteral("system"));
        QCOMPARE(dialog.Language->Language->count(), 6);
        dialog.Language->setChoice(QStringLiteral("it"));
        dialog.save(settings);
        QCOMPARE(settings.value(QLatin1String(kLanguageKey)).toString(), QStringLiteral("it"));
        QCOMPARE(StoredLanguageChoice(settings), QStringLiteral("it"));

        // Through the dialog as a user picks it: Español, OK.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<TPreferencesDlg*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->Language->Language->setCurrentIndex(
                d->Language->Language->findText(QStringLiteral("Espa\u00f1ol")));
            QTest::mouseClick(d->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QVERIFY(PreferencesExecute(nullptr, settings));
        QCOMPARE(StoredLanguageChoice(settings), QStringLiteral("es"));
    }

    void startsInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("cancel"); // Qt's own Cancel button
        // The eight menu captions, with their access keys, and Qt's own Cancel text for each
        // language.
        QTest::newRow("de") << "de" << QStringList{"&Wein",         "Bearbei&ten",   "&Ansicht",
                                                   "&Behandlungen", "Be&rechnungen", "E&xtras",
                                                   "&Fenster",      "&Hilfe"}
                            << "Abbrechen";
        QTest::newRow("fr") << "fr" << QStringList{"&Vin",          "&\u00c9dition", "Affic&hage",
                                                   "&Traitements",  "&Calculs",      "&Outils",
                                                   "Fe&n\u00eatre", "&Aide"}
                            << "Annuler";
        QTest::newRow("it") << "it"
                            << QStringList{"&Vino",    "&Modifica",  "V&isualizza", "&Trattamenti",
                                           "&Calcoli", "St&rumenti", "&Finestra",   "&Guida"}
                            << "Annulla";
        QTest::newRow("es") << "es"
                            << QStringList{"&Vino",         "E&dici\u00f3n",  "Ve&r",
                                           "&Tratamientos", "&C\u00e1lculos", "&Herramientas",
                                           "V&entana",      "Ay&uda"}
                            << "Cancelar";
    }

    void startsInEachLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, menus);
        QFETCH(QString, cancel);
        // Taken first because NewCommandTexts reads the texts in whatever language is installed
        // when it runs.
        const auto english = NewCommandTexts(); // before the language is installed
        Translations translations;
        QVERIFY(translations.install(language));
        // Without Qt's own translations, the standard buttons would stay English.
        QVERIFY2(translations.qtTextsLoaded(), "Qt's own translations (qt6-translations-l10n)");

        TestShell shell;
        InstallPlanViews(*shell.form);
        InstallToolsMenu(*shell.form);
        QStringList titles;
        for (QAction* a : shell.form->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, menus);
        // The window title is the same in every language.
        QCOMPARE(shell.form->windowTitle(), QStringLiteral("QRM - ORVA Professional"));

        // Access keys unique in the menu bar and in every menu; the
        // shortcuts are those of the English program.
        QVERIFY2(SharedAccessKeys(shell.form->menuBar()->actions()).isEmpty(),
                 qPrintable(SharedAccessKeys(shell.form->menuBar()->actions()).join(u", ")));
        for (QAction* top : shell.form->menuBar()->actions()) {
            const QStringList clashes = SharedAccessKeys(top->menu()->actions());
            QVERIFY2(clashes.isEmpty(),
                     qPrintable(top->text() + QStringLiteral(": ") + clashes.join(u", ")));
        }
        // The shortcuts must not follow the translated captions: every one keeps its English keys.
        const std::pair<const char*, const char*> shortcuts[] = {
            {"FileNew", "Ctrl+N"},
            {"FileOpen", "Ctrl+O"},
            {"FileSave", "Ctrl+S"},
            {"TartaricAddn", "Ctrl+T"},
            {"MalicAddn", "Ctrl+M"},
            {"LMalicAddn", "Ctrl+L"},
            {"MLF", "Ctrl+F"},
            {"KHTa", "Ctrl+P"},
            {"EditTreatment", "Ctrl+E"},
            {"SetDefaults", "Ctrl+V"},
            {"BufferCapacityRegression", "Ctrl+R"},
            {"SetBCConstants", "Ctrl+C"}};
        for (const auto& [name, keys] : shortcuts)
            QCOMPARE(shell.form->action(QString::fromLatin1(name))->shortcut(),
                     QKeySequence(QString::fromLatin1(keys)));
        // The commands that came with the desktop features speak it too:
        // caption and hint differ from the English ones.
        for (const auto& [name, texts] : english.asKeyValueRange()) {
            const QAction* a = shell.form->findChild<QAction*>(name);
            QVERIFY2(a, qPrintable(name));
            // The caption must always differ. The status tip is compared only when the English one
            // is not empty.
            QVERIFY2(a->text() != texts.first &&
                         (texts.second.isEmpty() || a->statusTip() != texts.second),
                     qPrintable(language + QLatin1Char(' ') + a->text()));
        }
        // A hint keeps its two parts.
        QAction* open = shell.form->action(QStringLiteral("FileOpen"));
        // The tool tip must be set and must not be the English "Open". The status tip must carry
        // no '|' left over from a translated hint.
        QVERIFY(!open->toolTip().isEmpty() && open->toolTip() != QStringLiteral("Open"));
        QVERIFY(!open->statusTip().contains(QLatin1Char('|')));

        // Qt's standard buttons speak the language too.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("t"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        // The box is never shown; only its button text is read.
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);

        // A new wine carries the translated caption, its report stays English.
        TMDIChild* w = shell.newWine();
        QVERIFY(w);
        // The report keeps its English column header in every language, while the caption changes.
        QVERIFY(w->Memo->toPlainText().contains(
            QStringLiteral("treatment          target     pH      TA    malic   tartaric")));
        QVERIFY(!w->windowTitle().startsWith(QStringLiteral("Unsaved Wine")));
        // Its columns are named in the language in a tool tip.
        QVERIFY(w->Memo->toolTip().contains(QStringLiteral("BC")));
    }

    void messagesInEachLanguage() {
        const QList<std::string> messages = CoreMessages();
        for (const QString& language : kTranslated) {
            Translations translations;
            QVERIFY(translations.install(language));
            for (const std::string& m : messages) {
                // Each message must change, and no '%' may be left unfilled.
                const QString shown = CoreText(m);
                QVERIFY2(shown != QString::fromStdString(m),
                         qPrintable(language + QStringLiteral(": ") + QString::fromStdString(m)));
                QVERIFY2(!shown.contains(QLatin1Char('%')), qPrintable(shown));
            }
            // Numbers and the number of a treatment go into their places.
            const QString noSuch = CoreText(NoSuchTreatmentMessage(5, 3));
            QVERIFY2(noSuch.contains(QLatin1Char('5')) && noSuch.contains(QLatin1Char('3')),
                     qPrintable(noSuch));
        }
    }

    // The messages of the desktop features: the checks of the wine details,
    // what an opened file says about its details, the restore question; each
    // translated with its numbers in place.
    void featureMessagesInEachLanguage() {
        const QList<std::string> checks = WineDetailsMessages();
        const QList<std::string> warnings = DetailsWarnings();
        for (const std::string& m : checks + warnings)
            QVERIFY(!m.empty());
        // English as it comes from the rules while nothing is installed.
        for (const std::string& m : checks)
            QCOMPARE(WineDetailsMessage(m), QString::fromStdString(m));
        for (const std::string& m : warnings)
            QCOMPARE(DetailsWarningText(m), QString::fromStdString(m));
        // In English, %n takes the count 2 directly.
        QCOMPARE(RecoveryKeeper::tr("Restore %n unsaved wines?", nullptr, 2),
                 QStringLiteral("Restore 2 unsaved wines?"));

        // A digit, followed by digits and spaces and an optional decimal part. For example, "12
        // 000 litres" yields "12 000 ", which is trimmed before the search.
        static const QRegularExpression number(QStringLiteral("\\d[\\d ]*(\\.\\d+)?"));
        const auto numbers = [](const QString& text) {
            QStringList found;
            for (auto it = number.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            return found;
        };
        for (const QString& language : kTranslated) {
            Translations translations;
            QVERIFY(translations.install(language));
            // Each translated text must differ from the English one, contain no '%', and contain
            // every number of the English text.
            const auto shown = [&](const std::string& m, const QString& text) {
                const QString english = QString::fromStdString(m);
                QVERIFY2(text != english, qPrintable(language + QStringLiteral(": ") + english));
                QVERIFY2(!text.contains(QLatin1Char('%')), qPrintable(text));
                // Limits, counts, dates and versions keep their digits.
                for (const QString& n : numbers(english))
                    QVERIFY2(text.contains(n.trimmed()),
                             qPrintable(text + QStringLiteral(" / ") + n));
            };
            for (const std::string& m : checks)
                shown(m, WineDetailsMessage(m));
            for (const std::string& m : warnings)
                shown(m, DetailsWarningText(m));
            // One wine and several take their own forms.
            const QString one = RecoveryKeeper::tr("Restore %n unsaved wines?", nullptr, 1);
            const QString two = RecoveryKeeper::tr("Restore %n unsaved wines?", nullptr, 2);
            // The singular with its '1' changed to '2' must not equal the plural, so the two forms
            // differ in words and not only in the number.
            QVERIFY2(one.contains(QLatin1Char('1')) && two.contains(QLatin1Char('2')) &&
                         QString(one).replace(QLatin1Char('1'), QLatin1Char('2')) != two,
                     qPrintable(one + QStringLiteral(" / ") + two));
        }
    }

    // The printed work order is for the cellar: its own words in the user's
    // language, the report and the plan on it as the wine window shows them.
    // A picture of the page per language is written for review.
    void workOrderPageInEachLanguage() {
        plan::WineDetails details;
        details.volume = "12000";
        details.label = "Tank 12";
        details.analysisDate = "2024-03-15";
        details.notes = "Taste before bottling.";
        TestShell shell(false);
        TMDIChild* w = shell.openWine(QStringLiteral(ORVA_EXAMPLES_DIR "/merlot-2023.orv"));
        QVERIFY(w);
        // The example must hold treatments, so the page has lines to fill in.
        QVERIFY(wine::TreatmentCount(w->WineClass) > 0); // the lines to fill in are there
        const WorkOrder order =
            MakeWorkOrder(w->WineClass, details, plan::PlanUnits{}, 7, QDate(2024, 3, 20));
        const QString english = WorkOrderHtml(order);
        QVERIFY(english.contains(QStringLiteral("Cellar work order")) &&
                english.contains(QStringLiteral("Done in the cellar")));
        for (const QString& language : kTranslated) {
            Translations translations;
            QVERIFY(translations.install(language));
            const QString html = WorkOrderHtml(order);
            // None of the page's own English words may be left.
            for (const char* word : {"Cellar work order", "Lot or vessel:", "Analysis date:",
                                     "Done in the cellar", "Measured pH", "Done by"})
                QVERIFY2(!html.contains(QLatin1String(word)),
                         qPrintable(language + QLatin1Char(' ') + QLatin1String(word)));
            // The report and plan lines appear unchanged, HTML-escaped, in every language.
            for (const QString& line : order.report + order.plan)
                QVERIFY2(html.contains(line.toHtmlEscaped()), qPrintable(line));
            QTextDocument page;
            page.setHtml(html);
            // The page is laid out 760 pixels wide and gets the height its text needs, then it is
            // painted onto white.
            page.setTextWidth(760);
            QImage picture(page.size().toSize(), QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            page.drawContents(&painter);
            painter.end();
            QVERIFY(
                picture.save(PictureFolder(language) + QStringLiteral("/work-order.png"), "PNG"));
        }
    }

    // The explorer, the bench-trial calibration and the Findings page of the
    // preferences in every language: nothing left in English where the
    // translation differs, no clipped label; a picture of each for review.
    void newDialogsInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        // English is included, so clipping is checked for the source texts too.
        for (const char* language : {"en", "de", "fr", "it", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void newDialogsInEachLanguage() {
        QFETCH(QString, language);
        Translations translations;
        QVERIFY(translations.install(language));
        TestShell shell(false);
        TMDIChild* w = shell.openWine(QStringLiteral(ORVA_EXAMPLES_DIR "/merlot-2023.orv"));
        QVERIFY(w);
        const QString folder = PictureFolder(language);
        QStringList problems;
        const auto look = [&](QWidget& dialog, const QString& name) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCoreApplication::processEvents();
            for (const QString& c : ClippedTexts(&dialog))
                problems << name + QStringLiteral(": ") + c;
            QVERIFY(dialog.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"),
                                       "PNG"));
        };

        ExplorerDialog explorer(*shell.form, *w);
        explorer.resize(760, 560);
        // The exploration runs in the background. The test waits up to a minute for it to finish
        // before looking.
        QVERIFY(explorer.run());
        QTRY_VERIFY_WITH_TIMEOUT(!explorer.isRunning(), 60000);
        look(explorer, QStringLiteral("explorer"));
        // The series are found by their translated names, so the chart's names must use tr too.
        const QString added = ExplorerDialog::tr("added");
        QVERIFY(explorer.series(added) != nullptr);
        QVERIFY(explorer.series(ExplorerDialog::tr("pH after last")) != nullptr);
        explorer.hide();

        CalibrateDialog calibrate(*shell.form, *w);
        calibrate.Dose->setText(QStringLiteral("1.00"));
        calibrate.MeasuredpH->setText(QStringLiteral("3.62"));
        QVERIFY(calibrate.calibrate());
        look(calibrate, QStringLiteral("calibrate"));
        calibrate.hide();

        TPreferencesDlg preferences;
        preferences.Tabs->setCurrentWidget(preferences.Findings);
        look(preferences, QStringLiteral("preferences-findings"));
        preferences.hide();

        // In English the titles are the English texts, so the comparisons apply only to the other
        // languages.
        if (language != QLatin1String("en")) {
            QVERIFY(explorer.windowTitle() != QStringLiteral("Explore – ") + w->windowTitle());
            QVERIFY(calibrate.windowTitle() != QStringLiteral("Calibrate from Bench Trial"));
            QVERIFY(added != QStringLiteral("added"));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n")));
    }

    // A decimal comma is refused in every language, with the field's own
    // message, and the field says how to type a number.
    void decimalCommaIsRefusedInEveryLanguage() {
        for (const QString& language : kTranslated) {
            Translations translations;
            QVERIFY(translations.install(language));
            ScriptedPrompter prompter;
            RecordingPauser pauser;
            TInitialDataDlg dialog(prompter, pauser);
            FillInitialDataDialog(&dialog, InitialFields{});
            dialog.Alcohol->setText(QStringLiteral("13,5"));
            // The check is called directly, without pressing OK.
            dialog.InitialDataRangeCheck();
            // The only message must be the translated Alcohol range message. The field keeps the
            // typed text, the dialog is not accepted, and the field's tool tip shows how to type a
            // number.
            QCOMPARE(prompter.texts(),
                     QStringList{CoreText(
                         "Alcohol is out of Range. Please enter a value between 0 and 20.")});
            QCOMPARE(dialog.Alcohol->text(), QStringLiteral("13,5"));
            QVERIFY(dialog.result() != QDialog::Accepted);
            QVERIFY(dialog.Alcohol->toolTip().contains(QStringLiteral("3.50")));
            QCOMPARE(dialog.Alcohol->toolTip(), NumberFieldHint());
        }
    }

    void dialogsGrowWithTheirTexts_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "it", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void dialogsGrowWithTheirTexts() {
        QFETCH(QString, language);
        Translations translations;
        QVERIFY(translations.install(language));
        ScriptedPrompter prompter;
        RecordingPauser pauser;
        QWidget parent;

        // dialogs is declared after parent, so it is destroyed first and each dialog is deleted
        // before its parent.
        std::vector<std::pair<QString, std::unique_ptr<QWidget>>> dialogs;
        auto initial = std::make_unique<TInitialDataDlg>(prompter, pauser, &parent);
        FillInitialDataDialog(initial.get(), InitialFields{});
        dialogs.emplace_back(QStringLiteral("initial-data"), std::move(initial));
        const std::pair<TreatmentCommand, const char*> targets[] = {
            {TreatmentCommand::Tartaric, "tartaric"},
            {TreatmentCommand::Malic, "malic"},
            {TreatmentCommand::LMalic, "l-malic"},
            {TreatmentCommand::Malolactic, "malolactic"},
            {TreatmentCommand::Bitartrate, "bitartrate"},
            {TreatmentCommand::K2CO3, "k2co3"},
            {TreatmentCommand::K2CO3Hydrated, "k2co3-hydrated"}};
        for (const auto& [command, name] : targets)
            dialogs.emplace_back(QStringLiteral("target-") + QString::fromLatin1(name),
                                 MakeTargetDialog(command, prompter, pauser, &parent));
        dialogs.emplace_back(QStringLiteral("edit-treatment"),
                             std::make_unique<TEditTreatmentDlg>(&parent));
        dialogs.emplace_back(QStringLiteral("default-values"),
                             std::make_unique<TDefaultDataDlg>(prompter, pauser, &parent));
        dialogs.emplace_back(QStringLiteral("bc-constants"),
                             std::make_unique<TBCConstantDlg>(&parent));
        dialogs.emplace_back(QStringLiteral("bc-titration"),
                             std::make_unique<TBCTitrationDlg>(&parent));
        dialogs.emplace_back(QStringLiteral("bc-ta"),
                             std::make_unique<TBCTACalcDlg>(prompter, pauser, &parent));
        dialogs.emplace_back(QStringLiteral("tartaric-k"),
                             std::make_unique<TTartaricKCalcDlg>(prompter, pauser, &parent));
        auto results = std::make_unique<TQRMMessage1>(&parent);
        // Given a translated title and one line, so the results box has content to measure.
        results->setWindowTitle(CoreText("Calculation Results"));
        results->addLine("   The buffer capacity is 30.7");
        dialogs.emplace_back(QStringLiteral("results"), std::move(results));
        dialogs.emplace_back(QStringLiteral("about"), std::make_unique<TAboutBox>(&parent));
        dialogs.emplace_back(QStringLiteral("welcome"), std::make_unique<TWelcomeBox>(&parent));
        dialogs.emplace_back(QStringLiteral("preferences"),
                             std::make_unique<TPreferencesDlg>(&parent));
        plan::WineDetails details;
        details.volume = "12000";
        details.label = "Tank 12";
        details.analysisDate = "2024-03-15";
        details.notes = "Taste before bottling.";
        dialogs.emplace_back(
            QStringLiteral("wine-details"),
            std::make_unique<TWineDetailsDlg>(prompter, details, plan::VolumeUnit::Litre, &parent));

        const QString folder = PictureFolder(language);
        QStringList problems;
        // One dialog at a time is shown, exposed, measured, grabbed and hidden. The problems of
        // all dialogs are reported together at the end.
        for (auto& [name, dialog] : dialogs) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            QCoreApplication::processEvents();
            for (const QString& c : ClippedTexts(dialog.get()))
                problems << name + QStringLiteral(": ") + c;
            QVERIFY(dialog->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"),
                                        "PNG"));
            dialog->hide();
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n")));
    }

    // The README's picture of the German program: a sample wine with its
    // chart and cellar plan, its Wine Details dialog in front. Taken on a real display only:
    // scripts/screenshot runs this under xvfb-run with ORVA_GERMAN_SCREENSHOT
    // naming the picture.
    void germanScreenshot() {
        const QString target = qEnvironmentVariable("ORVA_GERMAN_SCREENSHOT");
        if (target.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("set ORVA_GERMAN_SCREENSHOT and run on a display (xvfb-run) to take the picture");
        Translations translations;
        QVERIFY(translations.install(QStringLiteral("de")));
        TestShell shell;
        InstallPlanViews(*shell.form);
        InstallToolsMenu(*shell.form);
        shell.form->move(0, 0);
        shell.form->resize(1000, 720);
        const QString examples = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../examples/");
        TMDIChild* w = shell.openWine(examples + QStringLiteral("merlot-2023.orv"));
        QVERIFY(w);
        shell.form->action(QStringLiteral("WindowTileHorizontal"))->trigger();
        // The status bar shows the Wine Details command's translated hint.
        shell.form->statusBar()->showMessage(
            shell.form->findChild<QAction*>(QStringLiteral("WineDetails"))->statusTip());
        QTest::qWait(200);
        // The main window is grabbed first, and the dialog is painted onto that picture
        // afterwards.
        QPixmap picture = shell.form->grab();

        // The Wine Details dialog of the wine, drawn where it opens.
        plan::WineDetails details;
        details.volume = "12000";
        details.label = "Tank 12";
        details.analysisDate = "2024-03-15";
        details.notes = "Vor der Abf\u00fcllung verkosten.";
        TWineDetailsDlg dialog(shell.prompter, details, plan::VolumeUnit::Litre, shell.form.get());
        dialog.resize(440, 280);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(100);
        const QPixmap front = dialog.grab();
        QPainter painter(&picture);
        // 40 pixels from the right edge, and 60 pixels below the vertical centre. For example, a
        // 1000×720 picture and a 440×280 dialog put it at (520, 280).
        const QPoint at(picture.width() - front.width() - 40,
                        (picture.height() - front.height()) / 2 + 60);
        // Filling a rectangle one pixel larger on each side, before the dialog is drawn, leaves a
        // dark grey border.
        painter.fillRect(QRect(at, front.size()).adjusted(-1, -1, 1, 1), Qt::darkGray);
        painter.drawPixmap(at, front);
        painter.end();
        QVERIFY(picture.save(target, "PNG"));
    }

private:
    // Lives as long as the test object, so the settings path set in initTestCase stays valid for
    // every test.
    QTemporaryDir settingsDir_;
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
