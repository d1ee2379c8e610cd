// The translations cover the program: lupdate is run over src/app into a
// temporary copy of every translations/orva_<language>.ts, and each copy must
// then hold a finished translation of every source text, and nothing that
// the program no longer says. When the program gains texts, this test names
// each one that still needs translating; scripts/update-translations brings
// the files up to date for the translator.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The repository root, reached from the test's source folder.
const QString kRoot = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../..");

// Qt's own binaries folder is tried first, then a fixed system path. An empty string means neither
// is executable, and the test fails rather than skips.
QString Lupdate() {
    const QStringList candidates{QLibraryInfo::path(QLibraryInfo::BinariesPath) +
                                     QStringLiteral("/lupdate"),
                                 QStringLiteral("/usr/lib/qt6/bin/lupdate")};
    for (const QString& c : candidates)
        if (QFileInfo(c).isExecutable())
            return c;
    return {};
}

// Only %1 to %9 are collected, as a set, so order and repetition do not matter: "%1 of %2" and "%2
// von %1" match. %n and %0 are not counted.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// The number of access keys marked in a text ("&&" is a plain ampersand).
int AccessKeys(QString text) {
    // Removing the doubled ampersands first leaves only the markers. For example, "Save && &Quit"
    // becomes "Save  &Quit", which gives 1.
    text.remove(QStringLiteral("&&"));
    return static_cast<int>(text.count(QLatin1Char('&')));
}

struct Entry {
    QString context, source, translation, type;
};

// Streams the .ts XML. The latest name element is the context. A message element starts a fresh
// entry, and the entry is appended only when its translation element is read, so a message without
// one is not listed. On an unreadable file or an XML error the error text is set, and the entries
// read so far are returned.
QList<Entry> ReadEntries(const QString& path, QString& error) {
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            entry = Entry{context, {}, {}, {}};
        else if (name == QLatin1String("source"))
            entry.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // IncludeChildElements also takes the text inside child elements, such as the plural
            // forms of a numerus message, joined together.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries << entry;
        }
    }
    if (xml.hasError())
        error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

} // namespace

class TranslationCoverageTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        // One row for each language that has a translation file.
        for (const char* language : {"de", "fr", "it", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void everyTextIsTranslated() {
        QFETCH(QString, language);
        const QString lupdate = Lupdate();
        if (lupdate.isEmpty())
            QFAIL("lupdate of Qt 6 not found (Debian: qt6-l10n-tools)");
        const QString original = kRoot + QStringLiteral("/translations/orva_%1.ts").arg(language);
        QVERIFY2(QFileInfo::exists(original), qPrintable(original));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QFileInfo(original).fileName());
        // lupdate runs on a copy, so the file in the source tree is never changed. The copy is
        // made writable for its owner, since it may keep a read-only mode from the original.
        QVERIFY(QFile::copy(original, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        // The same options as scripts/update-translations.
        QProcess run;
        // Merged channels make lupdate's whole output the failure message when it does not exit
        // cleanly. It is given two minutes.
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(lupdate,
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-ui-lines"), QStringLiteral("-extensions"),
                   QStringLiteral("cpp,h"), QStringLiteral("-I"), kRoot + QStringLiteral("/src"),
                   kRoot + QStringLiteral("/src/app"), QStringLiteral("-ts"), copy});
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 run.readAll().constData());

        QString error;
        const QList<Entry> entries = ReadEntries(copy, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty list would let the loop below pass without checking anything.
        QVERIFY(!entries.isEmpty());

        QStringList problems;
        for (const Entry& e : entries) {
            const QString where = QStringLiteral("[%1] \"%2\"").arg(e.context, e.source);
            // The checks run in this order, and each entry reports at most its first problem. A
            // vanished or obsolete entry counts as something the program no longer says.
            if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
                problems << QStringLiteral("no longer in the program: ") + where;
            else if (e.type == QLatin1String("unfinished"))
                problems << QStringLiteral("not translated: ") + where;
            else if (e.translation.isEmpty())
                problems << QStringLiteral("empty translation: ") + where;
            else if (Placeholders(e.source) != Placeholders(e.translation))
                problems << QStringLiteral("placeholders differ: ") + where +
                                QStringLiteral(" -> ") + e.translation;
            else if (AccessKeys(e.source) != AccessKeys(e.translation))
                problems << QStringLiteral("access keys differ: ") + where +
                                QStringLiteral(" -> ") + e.translation;
        }
        // Every problem is listed in one failure, one per indented line, with the command that
        // brings the file up to date.
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("translations/orva_%1.ts needs work (run "
                                           "scripts/update-translations, then translate):\n  ")
                                .arg(language) +
                            problems.join(QStringLiteral("\n  "))));
    }
};

QTEST_GUILESS_MAIN(TranslationCoverageTest)
#include "translation_coverage_test.moc"
