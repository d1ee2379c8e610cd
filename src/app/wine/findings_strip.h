#pragma once
// The findings strip under a wine's report: one line per finding, with an
// icon by severity, the treatment number and the sentence; and the marks on
// the report lines of the rows with an error.

#include "findings/findings.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace orva::app {

class FindingsStrip : public QWidget {
    Q_OBJECT

public:
    explicit FindingsStrip(QWidget* parent = nullptr);

    // Shows the findings (the strip hides itself when there are none) and
    // marks the report lines of the rows with an error in `report`, without
    // changing its text.
    void Show(const std::vector<findings::Finding>& found, QPlainTextEdit* report);

    // "2 findings: 1 error, 1 warning", or empty.
    static QString CountText(const std::vector<findings::Finding>& found);

    QListWidget* list() const { return list_; }
    // The findings last shown.
    const std::vector<findings::Finding>& found() const { return found_; }

signals:
    // New findings have been shown.
    void findingsShown();

private:
    std::vector<findings::Finding> found_;
    QLabel* count_ = nullptr;
    QListWidget* list_ = nullptr;
};

// The legal profile chosen in the settings ("findings/profile": none,
// eu-wine, eu-must, custom with "findings/custom/…" limits).
findings::LegalProfile ProfileFromSettings();

} // namespace orva::app
