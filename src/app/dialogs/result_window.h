#pragma once
// The result window of the calculators: a read-only fixed-pitch text, so that
// the columns and rules of the result line up, and an OK button. The
// findings of a calculation are listed under the result, never in its lines.

#include "findings/findings.h"

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace orva::app {

class TQRMMessage1 : public QDialog {
    Q_OBJECT
public:
    explicit TQRMMessage1(QWidget* parent = nullptr);

    QPlainTextEdit* Message = nullptr;
    QPushButton* OKButton = nullptr;
    // The findings of the calculation (hidden when there are none).
    QListWidget* Findings = nullptr;

    // Adds one line (Windows-1252 bytes, as the calculators write them).
    void addLine(const std::string& line);
    // The memo's lines, as shown.
    QStringList lines() const;
    // Lists the findings under the result; shows the list when there are any.
    void showFindings(const std::vector<findings::Finding>& found);

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows result lines in a fresh result window with the caption
// "Calculation Results" and waits until it is closed.
void ShowCalculationResults(const std::vector<std::string>& lines, QWidget* parent);
// The same with the findings of the calculation listed under the result.
void ShowCalculationResults(const std::vector<std::string>& lines,
                            const std::vector<findings::Finding>& found, QWidget* parent);

} // namespace orva::app
