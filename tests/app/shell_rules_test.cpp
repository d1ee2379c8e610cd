// The plain rules of the shell: wine file names, window placement and
// tiling, the command table.

#include "app/shell/command_table.h"
#include "app/shell/shell_rules.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace orva::app;

// Tests the pure helpers of the shell one by one, with no main window: the extension given to a
// chosen wine file name, name and folder splitting, FileExists, the offset of each new wine
// window, the tiling of window frames and the splitting of hint text. commandTable then checks
// each of the twenty-four actions built by CreateActions, checking name, category, caption,
// shortcut, starting state and tips, and that CreateActions builds no others.
class ShellRulesTest : public QObject {
    Q_OBJECT

private slots:
    void wineExtension_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        // Only the last point of the file name counts as the start of an extension. ".orv" and
        // ".ORV" are kept as typed, while a mixed-case ".Orv" is replaced like any other
        // extension.
        QTest::newRow("none") << "/w/dry white"
                              << "/w/dry white.orv";
        QTest::newRow("lower") << "/w/dry.orv"
                               << "/w/dry.orv";
        QTest::newRow("upper") << "/w/dry.ORV"
                               << "/w/dry.ORV";
        QTest::newRow("mixed") << "/w/dry.Orv"
                               << "/w/dry.orv";
        QTest::newRow("txt") << "/w/dry.txt"
                             << "/w/dry.orv";
        QTest::newRow("two points") << "/w/dry.2023.txt"
                                    << "/w/dry.2023.orv";
        // A point in a folder name is not an extension, so ".orv" is added to the bare name "dry".
        QTest::newRow("point in folder") << "/w/cellar.v2/dry"
                                         << "/w/cellar.v2/dry.orv";
        // A trailing point counts as an empty extension and is replaced, giving "dry.orv" and not
        // "dry..orv".
        QTest::newRow("trailing point") << "/w/dry."
                                        << "/w/dry.orv";
    }
    void wineExtension() {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(ApplyWineExtension(chosen), saved);
    }

    void namesAndFolders() {
        QCOMPARE(FileNameOf(QStringLiteral("/cellar/2023/dry white.orv")),
                 QStringLiteral("dry white.orv"));
        QCOMPARE(FolderOf(QStringLiteral("/cellar/2023/dry white.orv")),
                 QStringLiteral("/cellar/2023"));
        QCOMPARE(WineFileFilter(), QStringLiteral("ORVA files (*.orv)"));
    }

    void fileExistsIsFalseForFolders() {
        QTemporaryDir dir;
        // FileExists is false both for a folder and for a path that doesn't exist, and true only
        // once a regular file has been created.
        QVERIFY(!FileExists(dir.path()));
        QVERIFY(!FileExists(dir.filePath(QStringLiteral("missing.orv"))));
        QFile f(dir.filePath(QStringLiteral("a.orv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(FileExists(f.fileName()));
    }

    void placement_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("edge");
        // The expected offsets rise 30 per open window and start over after eight: 7 open gives
        // 210, 8 gives 0, 11 gives 3 × 30 = 90, and so do 19 and 3.
        for (auto [n, e] :
             {std::pair{0, 0}, {1, 30}, {3, 90}, {7, 210}, {8, 0}, {11, 90}, {19, 90}, {16, 0}})
            QTest::addRow("%d open", n) << n << e;
    }
    void placement() {
        QFETCH(int, before);
        QFETCH(int, edge);
        QCOMPARE(WineWindowPlacement(before), QPoint(edge, edge));
    }

    void tiling() {
        const QRect area(0, 0, 900, 400);
        // With the flag true, frames are stacked top to bottom across the full width (two frames
        // of 900 × 200); with it false, they stand side by side at full height (three of 300 ×
        // 400). Zero frames gives an empty list.
        QCOMPARE(TileFrames(2, area, true),
                 (QList<QRect>{QRect(0, 0, 900, 200), QRect(0, 200, 900, 200)}));
        QCOMPARE(TileFrames(3, area, false),
                 (QList<QRect>{QRect(0, 0, 300, 400), QRect(300, 0, 300, 400),
                               QRect(600, 0, 300, 400)}));
        QVERIFY(TileFrames(0, area, true).isEmpty());
        // Uneven sizes still cover the area without gaps.
        const auto three = TileFrames(3, QRect(0, 0, 100, 100), true);
        // 100 pixels don't split evenly into three, yet the last frame still ends on row 99 and
        // each frame starts on the row after the one above ends.
        QCOMPARE(three.last().bottom(), 99);
        QCOMPARE(three[1].top(), three[0].bottom() + 1);
    }

    void hints() {
        // The text before '|' is the short hint and the text after it is the long one; text
        // without '|' serves as both.
        QCOMPARE(ShortHint(QStringLiteral("Save As|Save current file with different name")),
                 QStringLiteral("Save As"));
        QCOMPARE(LongHint(QStringLiteral("Save As|Save current file with different name")),
                 QStringLiteral("Save current file with different name"));
        QCOMPARE(ShortHint(QStringLiteral("Cascade")), QStringLiteral("Cascade"));
        QCOMPARE(LongHint(QStringLiteral("Cascade")), QStringLiteral("Cascade"));
    }

    // The command table as the user meets it: every command with its
    // category, caption, shortcut, starting state and hints.
    void commandTable() {
        QObject owner;
        // The owner QObject is given to CreateActions, which returns the actions by object name.
        const auto actions = CreateActions(&owner);
        struct Row {
            const char *name, *category, *caption, *shortcut;
            bool enabled;
            const char *tip, *status;
        };
        const Row rows[] = {
            {"FileNew", "File", "&New", "Ctrl+N", true, "New", "Create a new file"},
            {"FileOpen", "File", "&Open", "Ctrl+O", true, "Open", "Open a file"},
            {"FileClose", "FileDone", "&Close", "", false, "Close", "Close active window"},
            {"FileSaveAs", "FileDone", "Save &As...", "", false, "Save As",
             "Save current file with different name"},
            {"FileSave", "FileDone", "&Save", "Ctrl+S", false, "Save", "Save current file"},
            {"FileExit", "File", "E&xit", "", true, "Exit", "Exit application"},
            {"WindowCascade", "Window", "&Cascade", "", true, "Cascade", "Cascade"},
            {"WindowTileHorizontal", "Window", "Tile &Horizontally", "", true, "Tile Horizontally",
             "Tile Horizontally"},
            {"WindowTileVertical", "Window", "Tile &Vertically", "", true, "Tile Vertically",
             "Tile Vertically"},
            {"TartaricAddn", "Treatments", "Tartaric Addition", "Ctrl+T", false, "", ""},
            {"MalicAddn", "Treatments", "Malic Addition", "Ctrl+M", false, "", ""},
            {"LMalicAddn", "Treatments", "L-Malic Addition", "Ctrl+L", false, "", ""},
            {"MLF", "Treatments", "Malolactic &Ferment", "Ctrl+F", false, "", ""},
            {"KHTa", "Treatments", "Potassium Bitartrate &Precipitate", "Ctrl+P", false, "", ""},
            {"K2CO3Addn", "Treatments", "Potassium Carbonate Addition", "", false, "", ""},
            {"K2CO3H2OAddn", "Treatments", "Hydrated Potassium Carbonate Addition", "", false, "",
             ""},
            {"EditTreatment", "Treatments", "&Edit", "Ctrl+E", false, "", ""},
            {"DeleteTreatment", "Treatments", "&Delete", "", false, "", ""},
            {"SetDefaults", "Calculations", "Set Default &Values", "Ctrl+V", true, "", ""},
            {"BufferCapacityRegression", "Calculations", "Buffer Capacity &Regression", "Ctrl+R",
             true, "", ""},
            {"SetBCConstants", "Calculations", "Set Buffer Capacity &Constants", "Ctrl+C", true, "",
             ""},
            {"BCTACalc", "Calculations", "BC/TA", "", true, "", ""},
            {"TartaricKCalc", "Calculations", "Tartaric/K+", "", true, "", ""},
            {"HelpAbout", "Help", "&About...", "", true, "About",
             "Displays program information, version number, and copyright"},
        };
        // The count check means no action may exist beyond the rows listed.
        QCOMPARE(actions.size(), qsizetype(std::size(rows)));
        for (const Row& r : rows) {
            const QString name = QString::fromLatin1(r.name);
            QAction* a = actions.value(name);
            QVERIFY2(a != nullptr, r.name);
            QCOMPARE(a->objectName(), name);
            QCOMPARE(ActionCategory(a), QString::fromLatin1(r.category));
            QCOMPARE(a->text(), QString::fromLatin1(r.caption));
            // An empty shortcut string yields an empty QKeySequence, so rows with "" require the
            // action to have no shortcut.
            QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(r.shortcut)));
            QCOMPARE(a->isEnabled(), r.enabled);
            // The status tip is always compared, so an empty entry requires an empty status tip.
            QCOMPARE(a->statusTip(), QString::fromLatin1(r.status));
            // The tooltip is compared only when the row gives one.
            if (*r.tip != '\0')
                QCOMPARE(a->toolTip(), QString::fromLatin1(r.tip));
        }
    }
};

QTEST_MAIN(ShellRulesTest)
#include "shell_rules_test.moc"
