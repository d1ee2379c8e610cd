#pragma once
// The dose explorer: sweeps the target of one treatment of a wine on worker
// threads (each with its own copy of the wine) and plots the quantity added
// and the pH and TA after that treatment and after the last one against the
// target. Clicking a point offers to make it the treatment's target.

#include "explore/sweep.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

class QChartView;
class QLabel;
class QLineEdit;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QSpinBox;

namespace orva::app {

class CommandHost;
class TMDIChild;

class ExplorerDialog : public QDialog {
    Q_OBJECT

public:
    ExplorerDialog(CommandHost& host, TMDIChild& window, QWidget* parent = nullptr);
    ~ExplorerDialog() override;

    // The default range of treatment n: around the pH before the treatment
    // for a pH target, around the current target otherwise, ±0.50 by 0.01.
    static explore::SweepRequest DefaultRequest(const wine::TWineClass& wine, int n);

    // Starts the sweep of the fields' range; false (with a message) when the
    // fields are refused.
    bool run();
    // Asks the workers to stop; the points done so far are kept.
    void cancel();
    bool isRunning() const { return running_; }
    const explore::SweepResult& result() const { return result_; }
    const std::optional<explore::SweepPlan>& plan() const { return plan_; }
    // Offers point i as the target (the question, then the edit path).
    void offerPoint(std::size_t index);

    QSpinBox* Treatment = nullptr;
    QLineEdit *From = nullptr, *To = nullptr, *Step = nullptr;
    QPushButton *RunButton = nullptr, *CancelButton = nullptr;
    QProgressBar* Progress = nullptr;
    QLabel* Status = nullptr;
    QChartView* Chart = nullptr;
    QLineSeries* series(const QString& name) const;

signals:
    void sweepFinished(bool cancelled);

private:
    void fillDefaults();
    void showResult();
    void sweepDone(const std::shared_ptr<explore::SweepResult>& result);

    CommandHost& host_;
    TMDIChild* window_;
    QLabel* TargetInfo = nullptr;
    std::optional<explore::SweepPlan> plan_;
    explore::SweepResult result_;
    std::stop_source stop_;
    std::jthread driver_;
    bool running_ = false;
    QList<QLineSeries*> series_;
    QScatterSeries* refused_ = nullptr;
};

} // namespace orva::app
