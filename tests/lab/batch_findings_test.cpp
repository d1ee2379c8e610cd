// The findings of each forecast wine in the batch output: a last CSV column
// and a "findings" array in JSON, the same as the findings of the wine itself,
// the columns before it unchanged, and the same bytes on every thread count.

#include "findings/findings.h"
#include "lab/analyses.h"
#include "lab/batch.h"
#include "lab/csv_reader.h"
#include "lab/wine_output.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace orva::lab {
namespace {

// Many wines, so that the blocks of several threads interleave; the plan
// takes some of them past the legal limits of "EU, wine".
std::string manyWines() {
    std::string csv = "name,pH,TA,malic,tartaric,K,BC,alcohol,ionic_strength\n";
    const char* const rows[] = {"3.65,5.20,2.10,2.50,1.45,45.0,13.5,50",
                                "3.80,4.60,2.50,2.00,1.70,50.0,14.5,60",
                                "3.55,5.9,2.9,2.7,1.35,46,13,50", "3.95,3.9,3.5,1.8,1.9,55,14,60"};
    for (int i = 0; i < 160; ++i)
        csv += "Wine " + std::to_string(i) + ',' + rows[i % 4] + '\n';
    return csv;
}

std::string runBatch(const std::string& csv, OutputFormat format, bool withFindings,
                     unsigned threads) {
    BatchOptions options;
    std::string error;
    for (const char* t : {"tartaric pH 3.30", "malolactic 0.10"})
        options.plan.push_back(*ParseTreatment(t, error));
    options.format = format;
    options.threads = threads;
    options.findings = withFindings;
    options.profile = findings::EuWineProfile();
    std::istringstream in(csv);
    std::ostringstream out, err;
    RunBatch(in, out, err, options);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

// The findings of the wine of a CSV data row, forecast on its own.
std::vector<findings::Finding> ownFindings(const std::string& header, const std::string& row) {
    std::istringstream in(header + "\n" + row + "\n");
    CsvReader reader(in);
    CsvRecord h, r;
    EXPECT_TRUE(reader.readHeader(h));
    EXPECT_EQ(reader.next(r), CsvStatus::Record);
    RowResult wine = ReadWine(r, MapColumns(h, false), ',', false);
    EXPECT_TRUE(wine.wine.has_value());
    Plan plan;
    std::string error;
    for (const char* t : {"tartaric pH 3.30", "malolactic 0.10"})
        plan.push_back(*ParseTreatment(t, error));
    EXPECT_EQ(ApplyPlan(wine.wine->wine, plan), "");
    return findings::ReviewWine(wine.wine->wine, findings::EuWineProfile());
}

TEST(BatchFindings, ALastCsvColumnLeavesTheOthersAsTheyWere) {
    const std::string csv = manyWines();
    const std::string plain = runBatch(csv, OutputFormat::Csv, false, 1);
    const std::string with = runBatch(csv, OutputFormat::Csv, true, 1);
    std::istringstream a(plain), b(with);
    std::string lineA, lineB;
    std::getline(a, lineA);
    std::getline(b, lineB);
    EXPECT_EQ(lineA + '\n', kBatchCsvHeading);
    EXPECT_EQ(lineB + '\n', kBatchCsvHeadingWithFindings);
    EXPECT_EQ(lineB, lineA + ",findings");
    std::size_t rows = 0, withText = 0;
    while (std::getline(a, lineA)) {
        ASSERT_TRUE(std::getline(b, lineB));
        ASSERT_EQ(lineB.substr(0, lineA.size() + 1), lineA + ',');
        withText += lineB.size() > lineA.size() + 1;
        ++rows;
    }
    EXPECT_FALSE(std::getline(b, lineB));
    EXPECT_EQ(rows, 160u * 3);
    EXPECT_GT(withText, 0u); // the plan does give findings
}

TEST(BatchFindings, EachWineCarriesItsOwnFindings) {
    const std::string csv = manyWines();
    const nlohmann::json j = nlohmann::json::parse(runBatch(csv, OutputFormat::Json, true, 2));
    ASSERT_EQ(j["wines"].size(), 160u);
    const std::string header = "name,pH,TA,malic,tartaric,K,BC,alcohol,ionic_strength";
    std::istringstream lines(csv);
    std::string row;
    std::getline(lines, row);
    std::istringstream csvOut(runBatch(csv, OutputFormat::Csv, true, 2));
    std::string out;
    std::getline(csvOut, out);
    for (int i = 0; i < 4; ++i) { // the four kinds of wine
        std::getline(lines, row);
        const std::vector<findings::Finding> own = ownFindings(header, row);
        const nlohmann::json& listed = j["wines"][static_cast<std::size_t>(i)]["findings"];
        ASSERT_EQ(listed.size(), own.size()) << row;
        for (std::size_t k = 0; k < own.size(); ++k) {
            EXPECT_EQ(listed[k]["severity"], std::string(findings::SeverityName(own[k].severity)));
            EXPECT_EQ(listed[k]["code"], own[k].code);
            EXPECT_EQ(listed[k]["sentence"], own[k].sentence);
            if (own[k].treatment == findings::kNoTreatment)
                EXPECT_TRUE(listed[k]["treatment"].is_null());
            else
                EXPECT_EQ(listed[k]["treatment"], own[k].treatment);
        }
        // The CSV cell of each treatment row says the same.
        for (int n = 0; n < 3; ++n) {
            std::getline(csvOut, out);
            const std::string text = FindingsText(own, n);
            EXPECT_TRUE(out.ends_with(',' + CsvQuoted(text))) << out;
        }
    }
}

TEST(BatchFindings, TheSameBytesOnEveryThreadCount) {
    const std::string csv = manyWines();
    for (OutputFormat format : {OutputFormat::Csv, OutputFormat::Json}) {
        const std::string one = runBatch(csv, format, true, 1);
        for (unsigned threads : {2u, 3u})
            EXPECT_EQ(runBatch(csv, format, true, threads), one) << threads;
    }
}

} // namespace
} // namespace orva::lab
