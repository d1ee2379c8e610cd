/*
 * Builds and runs a wine window: a read-only report view in a fixed-pitch font, the findings strip
 * and the cellar plan, stacked in one pane. FillLinesPro is the redraw that refreshes the report,
 * then the findings, then the plan, then signals. Calculate keeps a copy of the wine with its row
 * statuses. RefreshFindings reuses those statuses only while the wine still matches that copy cell
 * for cell. Closing runs through closeEvent, which asks FormQuery unless CloseWithoutQuery set
 * skipQuery_, and emits wineWindowClosed once.
 */
#include "app/wine/wine_window.h"

#include "app/shell/command_host.h"
#include "app/shell/command_table.h"
#include "app/shell/icons.h"
#include "app/shell/main_window.h"
#include "app/shell/shell_rules.h"
#include "app/wine/findings_strip.h"
#include "app/wine/plan_view.h"
#include "forecast/calculate.h"
#include "plan/details_block.h"
#include "report/wine_report.h"
#include "text/codepage.h"
#include "wine/wine_file.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orva::app {

namespace {

// Whether every character of the report (digits, letters, blanks, points and
// the em dashes of the rule) takes the same width in a font.
bool LinesUp(const QFont& font) {
    const QFontMetricsF metrics(font);
    // A font without the em dash fails at once. Otherwise each listed character must have exactly
    // the advance of '0'.
    if (!metrics.inFontUcs4(0x2014))
        return false;
    const qreal width = metrics.horizontalAdvance(QLatin1Char('0'));
    for (const QChar c : QStringView(u" aW.+-:%\u2014"))
        if (metrics.horizontalAdvance(c) != width)
            return false;
    return true;
}

// The report's font: Courier New 10 pt where it is installed, else the
// system's fixed-pitch font (or another installed one whose columns line up).
QFont ReportFont() {
    // Candidates are tried in this order. The system fixed font (index 1) is tried even if
    // families() does not list its name; every other family is tried only when installed.
    QStringList families{QStringLiteral("Courier New"),
                         QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                         QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                         QStringLiteral("Noto Mono")};
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (family != families[1] && !installed.contains(family))
            continue;
        QFont font(family);
        font.setStyleHint(QFont::TypeWriter);
        font.setPointSize(10);
        if (LinesUp(font))
            return font;
    }
    // When no candidate lines up, the system fixed font is used anyway at 10 pt.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

// Lets the command shortcuts (Ctrl+C, Ctrl+V among them) reach the
// commands while the report view has the focus.
class CommandKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Filtering out ShortcutOverride keeps the view from claiming the key, so the matching
        // command shortcut fires. Keys with no shortcut in CommandTable, and entries with an empty
        // shortcut, pass on as usual.
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(key->keyCombination());
            for (const CommandSpec& c : CommandTable())
                if (*c.shortcut != '\0' && QKeySequence(QString::fromLatin1(c.shortcut)) == pressed)
                    return true; // not taken by the view: the shortcut fires
        }
        return QObject::eventFilter(watched, event);
    }
};

QString Number(int n) {
    return QString::number(n);
}

// Whether two wines hold the same cells: then a recalculation of one gives
// the row statuses of the other (the forecast depends on the cells alone).
bool SameForecast(const wine::TWineClass& a, const wine::TWineClass& b) {
    // Every cell array the forecast reads is compared. The wine name and the modified mark are
    // left out, so renaming the wine keeps the stored statuses in use.
    return a.TreatmentType == b.TreatmentType && a.TreatmentName == b.TreatmentName &&
           a.EtOH == b.EtOH && a.wwEtOH == b.wwEtOH && a.pH == b.pH && a.TA == b.TA &&
           a.MA == b.MA && a.K == b.K && a.BC == b.BC && a.Tartaric == b.Tartaric &&
           a.IonStr == b.IonStr && a.TargetNames == b.TargetNames &&
           a.TargetValues == b.TargetValues && a.AddQuant == b.AddQuant;
}

} // namespace

TMDIChild::TMDIChild(CommandHost& host, QWidget* parent)
    : QMdiSubWindow(parent), FileName(QString::fromUtf16(kUnsavedFileName)), host_(host) {
    // An accepted close destroys the window. That is why wineWindowClosed is emitted from
    // closeEvent, before destruction.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("MDIChild"));
    setWindowIcon(ProductIcon());
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setWordWrapMode(QTextOption::NoWrap);
    Memo->setFont(ReportFont());
    QPalette pal = Memo->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    pal.setColor(QPalette::Text, Qt::black);
    Memo->setPalette(pal);
    // The filter is parented to the view, so it is deleted along with it.
    Memo->installEventFilter(new CommandKeys(Memo));
    // The report stays in English; in another language a tool tip names its
    // columns in the user's words.
    const char* const columns =
        QT_TR_NOOP("treatment: treatment and quantity added, g/L\ntarget: target of the "
                   "treatment\npH\nTA: titratable acidity, g/L as tartaric acid\nmalic: malic "
                   "acid, g/L\ntartaric: tartaric acid, g/L\nK+: potassium, g/L\nBC: buffer "
                   "capacity, mM per pH unit");
    // The tool tip is set only when a translation differs from the English source text.
    if (const QString legend = tr(columns); legend != QLatin1String(columns))
        Memo->setToolTip(legend);
    // The report with its findings strip above the cellar plan.
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Memo, 1);
    Findings = new FindingsStrip(pane);
    layout->addWidget(Findings);
    // MakePlanView places the pane holding the report into the window, with the plan view under
    // it.
    PlanView = MakePlanView(*this, Memo, pane);
    PlanView->installEventFilter(new CommandKeys(PlanView));
    resize(710, 236);
}

// Each report line arrives as Windows-1252 text and is converted line by line to UTF-8 before
// being joined with newlines.
void TMDIChild::FillLinesPro(bool Edited) {
    const auto lines = report::FillLinesPro(WineClass, host_.environment().DisplayFlags());
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        text << QString::fromStdString(wine::Cp1252ToUtf8(line));

    // Updates are held off while the whole text is replaced, and the text colour is set to black
    // again on each redraw.
    Memo->setUpdatesEnabled(false);
    Memo->setReadOnly(false);
    Memo->setPlainText(text.join(QLatin1Char('\n')));
    QPalette pal = Memo->palette();
    pal.setColor(QPalette::Text, Qt::black);
    Memo->setPalette(pal);
    Memo->setUpdatesEnabled(true);
    // The modified mark is set after the text is replaced, so it reflects Edited rather than the
    // replacement.
    Memo->document()->setModified(Edited);
    Memo->setReadOnly(true);
    // Findings come first, then the plan, then the signal, so listeners see everything already
    // redrawn.
    RefreshFindings();
    FillPlan();
    emit reportRedrawn();
}

void TMDIChild::FillPlan() {
    ShowPlan(*PlanView, WineClass, Details);
}

void TMDIChild::RefreshFindings() {
    std::vector<findings::Finding> found;
    // The record finding, when present, is always first in the list.
    if (recordFinding_)
        found.push_back(*recordFinding_);
    // While the wine is the one the window's own recalculation left, its row
    // statuses stand; else (a wine just opened, or changed since) a copy is
    // forecast for them.
    const findings::LegalProfile profile = ProfileFromSettings();
    // reused_ is kept so that FindingsReusedRecalculation can report which path the last refresh
    // took.
    reused_ = recalculated_ && SameForecast(recalculated_->wine, WineClass);
    for (auto& f : reused_ ? findings::CheckWine(WineClass, recalculated_->statuses, profile)
                           : findings::ReviewWine(WineClass, profile))
        found.push_back(std::move(f));
    Findings->Show(found, Memo);
    found_ = std::move(found);
    emit findingsChanged();
}

void TMDIChild::Calculate() {
    // The statuses are zeroed before forecast::Calculate fills them. A full copy of the wine is
    // kept, so any later change made without Calculate makes SameForecast false.
    forecast::RowStatuses statuses{};
    forecast::Calculate(WineClass, &statuses);
    recalculated_ = Recalculated{WineClass, statuses};
}

void TMDIChild::FillData(const wine::TWineRec& rec) {
    wine::FillData(WineClass, rec);
    // The record check is kept until the next FillData and shown at the head of every refresh.
    recordFinding_ = findings::CheckWineRecord(rec);
}

void TMDIChild::SetUp(int windowsBefore) {
    move(WineWindowPlacement(windowsBefore));
}

bool TMDIChild::isUnsaved() const {
    return FileName == QString::fromUtf16(kUnsavedFileName);
}

// Answering Yes always opens a save dialog, even for a saved wine. The dialog starts in Documents
// for an unsaved wine, otherwise in the file's folder. Save attempts repeat until one succeeds or
// the dialog is cancelled, and a cancel keeps the window open.
bool TMDIChild::FormQuery() {
    if (!WineClass.Modified)
        return true;
    Prompter& prompter = host_.prompter();
    const Answer answer =
        prompter.message(MessageKind::Warning, tr("Save the changes to %1?").arg(windowTitle()),
                         Buttons::YesNoCancel, Answer::Yes);
    if (answer == Answer::No)
        return true;
    if (answer != Answer::Yes)
        return false; // Cancel, or the box closed: the window stays open

    // The window's own save dialog.
    const QString folder = isUnsaved() ? TMainForm::GetDocumentsFolder() : FolderOf(FileName);
    bool canClose = false;
    bool error = true;
    while (error) {
        const auto chosen = prompter.saveFileName(tr("Save As"), WineFileFilter(), folder);
        if (!chosen)
            return false;
        SaveWineFileCW(ApplyWineExtension(*chosen), error, true);
        if (!error)
            canClose = true;
        // Waits 200 ms after every attempt, whether it failed or succeeded.
        host_.pauser().pause(200);
    }
    return canClose;
}

// Unlike TMainForm::SaveWineFile, the clash check compares the bare file name against the other
// windows' captions, ignoring case. On success nothing of the window is updated.
void TMDIChild::SaveWineFileCW(const QString& LocalFileName, bool& Error, bool SaveAs) {
    Error = false;
    Prompter& prompter = host_.prompter();
    if (SaveAs) {
        const QString bareName = FileNameOf(LocalFileName);
        for (TMDIChild* other : host_.wineWindows())
            if (other != this && other->windowTitle().compare(bareName, Qt::CaseInsensitive) == 0) {
                prompter.message(MessageKind::Information,
                                 tr("A wine with that file name is open in another "
                                    "window. Please choose another file name or "
                                    "close that window. %1")
                                     .arg(LocalFileName),
                                 Buttons::Ok, Answer::Ok);
                Error = true;
            }
        if (!Error && FileExists(LocalFileName) &&
            prompter.message(MessageKind::Warning,
                             tr("A file with that name already exists. Overwrite it?"),
                             Buttons::OkCancel, Answer::Cancel) != Answer::Ok)
            Error = true;
    }
    if (Error)
        return;
    // Any nonzero code is a failure, reported with that number.
    const int code = plan::WriteWineFileWithDetails(QFile::encodeName(LocalFileName).toStdString(),
                                                    WineClass, Details);
    if (code != 0) {
        prompter.message(MessageKind::Error,
                         tr("I/O Error type %1 - The file did not get saved.").arg(Number(code)),
                         Buttons::Ok, Answer::Ok);
        Error = true;
    }
}

void TMDIChild::CloseWithoutQuery() {
    // The flag is only up during close(), so a later click on the close button asks again.
    skipQuery_ = true;
    close();
    skipQuery_ = false;
}

void TMDIChild::closeEvent(QCloseEvent* event) {
    // closed_ stops a second close of an already closed window from asking or emitting again.
    if (!closed_ && !skipQuery_ && !FormQuery()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // FormClose runs only if the base class left the event accepted.
    if (event->isAccepted() && !closed_)
        FormClose();
}

void TMDIChild::FormClose() {
    closed_ = true;
    emit wineWindowClosed(this);
}

} // namespace orva::app
