#pragma once
// The result window of the calculators: a read-only fixed-pitch text, so that
// the columns and rules of the result line up, and an OK button.

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace orva::app {

class TQRMMessage1 : public QDialog {
    Q_OBJECT
public:
    explicit TQRMMessage1(QWidget* parent = nullptr);

    QPlainTextEdit* Message = nullptr;
    QPushButton* OKButton = nullptr;

    // Adds one line (Windows-1252 bytes, as the calculators write them).
    void addLine(const std::string& line);
    // The memo's lines, as shown.
    QStringList lines() const;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows result lines in a fresh result window with the caption
// "Calculation Results" and waits until it is closed.
void ShowCalculationResults(const std::vector<std::string>& lines, QWidget* parent);

} // namespace orva::app
