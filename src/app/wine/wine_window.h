#pragma once
// A wine window: a child window of the main frame that owns one wine for its
// whole life, remembers the file it belongs to and shows the wine's report.

#include "findings/findings.h"
#include "plan/wine_details.h"
#include "wine/wine_class.h"
#include "wine/wine_file.h"

#include <optional>
#include <vector>

#include <QMdiSubWindow>
#include <QString>

class QCloseEvent;
class QPlainTextEdit;

namespace orva::app {

class CommandHost;
class FindingsStrip;

// The FileName of a wine that has never been saved.
inline constexpr char16_t kUnsavedFileName[] = u"unsaved";

class TMDIChild : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit TMDIChild(CommandHost& host, QWidget* parent = nullptr);

    // The wine, owned by the window for its whole life.
    wine::TWineClass WineClass;
    // Full path of the wine's file, or "unsaved".
    QString FileName;
    // The read-only report view filling the window.
    QPlainTextEdit* Memo = nullptr;
    // The wine's details (volume, lot or vessel, analysis date, notes), saved
    // after the record, and the cellar plan shown under the report.
    plan::WineDetails Details;
    QPlainTextEdit* PlanView = nullptr;
    // Redraws the cellar plan from the wine, its details and the user's units.
    void FillPlan();
    // The findings under the report, worked out again with every redraw.
    FindingsStrip* Findings = nullptr;

    // Redraws the report from WineClass with the DisplayFlags of the
    // environment record; Edited becomes the view's modified mark.
    void FillLinesPro(bool Edited);
    // Recalculates every treatment of the wine.
    void Calculate();
    // Whether the last RefreshFindings took the row statuses of the window's
    // own recalculation instead of forecasting a copy of the wine.
    bool FindingsReusedRecalculation() const { return reused_; }
    // Copies a wine file record into WineClass.
    void FillData(const wine::TWineRec& rec);
    // Works out the findings of the wine as shown (with the legal profile of
    // the settings) and shows them under the report.
    void RefreshFindings();
    // The findings shown, as the last RefreshFindings worked them out.
    const std::vector<findings::Finding>& CurrentFindings() const { return found_; }

    // Places a window created while `windowsBefore` wine windows were open.
    void SetUp(int windowsBefore);

    bool isUnsaved() const;

    // Asked before the window closes through its close button or at program
    // exit: a changed wine asks whether to save. True when it may close.
    bool FormQuery();
    // The save used by FormQuery: leaves caption, FileName and Modified alone.
    void SaveWineFileCW(const QString& LocalFileName, bool& Error, bool SaveAs);
    // Closes the window without asking FormQuery (the Close command).
    void CloseWithoutQuery();

signals:
    // The window is closing and is about to be destroyed.
    void wineWindowClosed(orva::app::TMDIChild* window);
    // The report has been drawn again (after every recalculation).
    void reportRedrawn();
    // The findings have been worked out again (CurrentFindings).
    void findingsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();

    CommandHost& host_;
    std::optional<findings::Finding> recordFinding_; // the file did not look like a wine
    std::vector<findings::Finding> found_;
    // The wine as the window's last recalculation left it, with the status of
    // each row: the findings reuse them while the wine is still that wine.
    struct Recalculated {
        wine::TWineClass wine;
        forecast::RowStatuses statuses{};
    };
    std::optional<Recalculated> recalculated_;
    bool reused_ = false;
    bool skipQuery_ = false;
    bool closed_ = false;
};

} // namespace orva::app
