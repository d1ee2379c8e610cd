#pragma once
// The chart of a wine beside its report: pH on the left axis; titratable
// acidity, malic acid, tartaric acid and potassium (g/L) on the right; one
// point per treatment number, the x axis labelled by number and treatment.

#include "app/wine/chart_data.h"
#include "findings/findings.h"
#include "wine/wine_class.h"

#include <QChartView>
#include <QImage>
#include <QString>

class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QCategoryAxis;

namespace orva::app {

class WineChartView : public QChartView {
    Q_OBJECT

public:
    explicit WineChartView(QWidget* parent = nullptr);

    // Draws the wine again from its cells, with the rows that have an error
    // among `found` (the wine's findings) marked on the pH line.
    void showWine(const wine::TWineClass& wine, const std::vector<findings::Finding>& found = {});
    // Marks the rows with an error among `found` on the pH line as last drawn.
    void markErrors(const std::vector<findings::Finding>& found);

    // The series by name: "pH", "TA", "malic", "tartaric", "K+".
    QLineSeries* series(const QString& name) const;
    QCategoryAxis* xAxis() const { return xAxis_; }
    // The marks of the rows with an error: one point (number, pH) per row.
    QScatterSeries* errorSeries() const { return errors_; }
    // What hovering over the error mark of row `number` shows: the row and
    // its error findings. Empty when the row is not marked.
    QString errorText(int number) const;

    // Writes the chart as PNG, or as SVG when the name ends in .svg. Returns
    // false when the file could not be written.
    bool saveImage(const QString& fileName);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QList<QLineSeries*> series_;
    QScatterSeries* errors_ = nullptr;
    std::vector<ChartPoint> points_;
    std::vector<ErrorMark> marks_;
    QStringList labels_;
    QCategoryAxis* xAxis_ = nullptr;
    QValueAxis* pHAxis_ = nullptr;
    QValueAxis* gramsAxis_ = nullptr;
};

// The chart of a wine drawn afresh at `size` (logical pixels) on a white
// picture `scale` times as fine, for the printed page.
QImage ChartPicture(const wine::TWineClass& wine, const std::vector<findings::Finding>& found,
                    QSize size, qreal scale);

} // namespace orva::app
