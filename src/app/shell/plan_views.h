#pragma once
// The views of a plan beyond the report: the chart in each wine window
// (View → Chart), the dose explorer and the calibration from a bench trial
// (at the end of the Treatments menu, after a separator).

class QSplitter;

namespace orva::app {

class TMainForm;
class TMDIChild;
class WineChartView;

// Adds the View menu, the two Treatments entries and the charts of the wine
// windows to a main window. The chart's visibility is remembered in QSettings
// under kChartSetting.
void InstallPlanViews(TMainForm& form);

inline constexpr char kChartSetting[] = "View/Chart";

// The chart of a wine window, or nullptr before InstallPlanViews gave it one.
WineChartView* ChartOf(const TMDIChild& window);

} // namespace orva::app
