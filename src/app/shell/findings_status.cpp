/*
 * A status-bar label that shows the findings count of one wine window at a time, held by QPointer.
 * follow connects the window's findingsChanged and wineWindowClosed signals and redraws the label.
 * The slots act only when the sender is the window followed now, since connections to earlier
 * windows stay in place. InstallFindingsStatus places the label and makes it follow each wine
 * window that is activated.
 */
#include "app/shell/findings_status.h"

#include "app/shell/main_window.h"
#include "app/wine/findings_strip.h"
#include "app/wine/wine_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

namespace orva::app {

FindingsStatus::FindingsStatus(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("FindingsCount"));
    setContentsMargins(6, 0, 6, 0);
}

QString FindingsStatus::Text(const std::vector<findings::Finding>& found) {
    return found.empty() ? tr("No findings") : FindingsStrip::CountText(found);
}

void FindingsStatus::follow(TMDIChild* window) {
    window_ = window;
    if (window != nullptr) {
        // UniqueConnection stops a window that is followed again from being connected twice.
        connect(window, &TMDIChild::findingsChanged, this, &FindingsStatus::windowFindingsChanged,
                Qt::UniqueConnection);
        connect(window, &TMDIChild::wineWindowClosed, this, &FindingsStatus::windowClosed,
                Qt::UniqueConnection);
    }
    showCount();
}

void FindingsStatus::windowFindingsChanged() {
    // Signals from windows followed earlier are ignored.
    if (sender() == window_)
        showCount();
}

void FindingsStatus::windowClosed() {
    if (sender() == window_)
        follow(nullptr);
}

void FindingsStatus::showCount() {
    // With no window, both the text and the tool tip are empty.
    setText(window_ ? Text(window_->CurrentFindings()) : QString());
    setToolTip(window_ ? tr("Findings of %1").arg(window_->windowTitle()) : QString());
}

FindingsStatus* InstallFindingsStatus(TMainForm& form) {
    auto* status = new FindingsStatus(&form);
    form.statusBar()->addPermanentWidget(status);
    // The count follows the wine window that becomes active. When every
    // window is deactivated (a dialog in front) it stays with the last one.
    QObject::connect(form.mdiArea(), &QMdiArea::subWindowActivated, status,
                     [status](QMdiSubWindow* sub) {
                         if (auto* w = qobject_cast<TMDIChild*>(sub))
                             status->follow(w);
                     });
    // Starts with the wine window active at install, or with none.
    status->follow(form.activeWineWindow());
    return status;
}

} // namespace orva::app
