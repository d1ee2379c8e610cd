/*
 * Turns a wine's treatment rows into chart points and picks out the rows to mark with errors.
 * ChartPoints reads rows 0 through TreatmentCount and parses each cell with the chemistry number
 * parser. ErrorMarks then walks those points and gathers, for each one, the error-severity
 * findings whose treatment matches the point's number.
 */
#include "app/wine/chart_data.h"

#include "chemistry/number_text.h"

namespace orva::app {

namespace {

std::optional<double> cellValue(std::string_view cell) {
    return chemistry::ParseNumberText(cell);
}

// Strips spaces only, not tabs; text that is empty or all spaces gives an empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

std::vector<ChartPoint> ChartPoints(const wine::TWineClass& wine) {
    std::vector<ChartPoint> points;
    const int last = wine::TreatmentCount(wine);
    for (int n = 0; n <= last; ++n) {
        ChartPoint p;
        p.number = n;
        const std::string name = trimmed(wine.TreatmentName[n].view());
        // For row 2 named "Lime" the label is "2 Lime"; a blank name leaves just "2".
        p.label = std::to_string(n) + (name.empty() ? "" : " " + name);
        p.pH = cellValue(wine.pH[n]);
        p.TA = cellValue(wine.TA[n]);
        p.MA = cellValue(wine.MA[n]);
        p.Tartaric = cellValue(wine.Tartaric[n]);
        p.K = cellValue(wine.K[n]);
        points.push_back(std::move(p));
    }
    return points;
}

std::vector<ErrorMark> ErrorMarks(const std::vector<ChartPoint>& points,
                                  const std::vector<findings::Finding>& found) {
    std::vector<ErrorMark> marks;
    for (const ChartPoint& p : points) {
        // Keeps the row's pH so the mark can sit on the pH line; a row with several errors gets
        // one mark that lists all their sentences.
        ErrorMark mark{p.number, p.pH, {}};
        for (const findings::Finding& f : found)
            if (f.severity == findings::Severity::kError && f.treatment == p.number)
                mark.sentences.push_back(f.sentence);
        if (!mark.sentences.empty())
            marks.push_back(std::move(mark));
    }
    return marks;
}

} // namespace orva::app
