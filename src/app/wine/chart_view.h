#pragma once
// The chart of a wine beside its report: pH on the left axis; titratable
// acidity, malic acid, tartaric acid and potassium (g/L) on the right; one
// point per treatment number, the x axis labelled by number and treatment.

#include "wine/wine_class.h"

#include <QChartView>
#include <QString>

class QLineSeries;
class QValueAxis;
class QCategoryAxis;

namespace orva::app {

class WineChartView : public QChartView {
    Q_OBJECT

public:
    explicit WineChartView(QWidget* parent = nullptr);

    // Draws the wine again from its cells.
    void showWine(const wine::TWineClass& wine);

    // The series by name: "pH", "TA", "malic", "tartaric", "K+".
    QLineSeries* series(const QString& name) const;
    QCategoryAxis* xAxis() const { return xAxis_; }

    // Writes the chart as PNG, or as SVG when the name ends in .svg. Returns
    // false when the file could not be written.
    bool saveImage(const QString& fileName);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QList<QLineSeries*> series_;
    QStringList labels_;
    QCategoryAxis* xAxis_ = nullptr;
    QValueAxis* pHAxis_ = nullptr;
    QValueAxis* gramsAxis_ = nullptr;
};

} // namespace orva::app
