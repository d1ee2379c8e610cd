#pragma once
// The Import Analyses dialog: the wines of a laboratory CSV file with their
// values, each with a check box, and below them the rows the file holds that
// cannot become wines, each with its line, column and reason. Open hands back
// the checked wines. A check box asks for missing tartaric acid, potassium and
// buffer capacity to be estimated; the file is then read again.

#include "lab/analyses_file.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace orva::app {

class TImportAnalysesDlg : public QDialog {
    Q_OBJECT

public:
    // `read` reads the file, with or without the estimates.
    using Reader = std::function<lab::AnalysesFile(bool estimateMissing)>;
    TImportAnalysesDlg(const QString& fileName, Reader read, QWidget* parent = nullptr);

    // The checked wines, in the order of the file.
    std::vector<lab::LabWine> chosenWines() const;
    // The reason a refused row shows, in the user's language.
    static QString RefusalText(const lab::RefusedRow& row);

    QTableWidget* Wines = nullptr;
    QTableWidget* Refused = nullptr;
    QCheckBox* EstimateMissing = nullptr;
    QPushButton* SelectAllBtn = nullptr;
    QPushButton* SelectNoneBtn = nullptr;
    QPushButton* OpenBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    void load();
    void fill();
    void setAllChecked(bool checked);
    void updateOpen();

    QString fileName_;
    Reader read_;
    lab::AnalysesFile file_;
    QLabel* summary_ = nullptr;
    QLabel* refusedTitle_ = nullptr;
};

} // namespace orva::app
