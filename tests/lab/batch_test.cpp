// The laboratory's batch: the same wines whatever the file's form, one
// message per bad row, estimates marked, plans from a template or from items,
// the same output on any number of threads, and JSON that matches the CSV.

#include "lab/batch.h"

#include "calculators/bc_ta_estimate.h"
#include "calculators/tartaric_k_estimate.h"
#include "chemistry/number_text.h"
#include "forecast/calculate.h"
#include "lab/analyses.h"
#include "rules/initial_data_check.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace orva::lab {
namespace {

const char* const kWines = "name,pH,TA,malic,tartaric,K,BC,alcohol,ionic_strength\n"
                           "Merlot,3.65,5.20,2.10,2.50,1.45,45.0,13.5,50\n"
                           "\"Syrah, Block 7\",3.80,4.60,2.50,2.00,1.70,50.0,14.5,60\n"
                           "Pinot,3.55,5.9,2.9,2.7,1.35,46,13,50\n";

// The same wines separated by semicolons, with decimal commas, a byte order
// mark, CR LF line ends, columns in another order and case.
const char* const kWinesSemicolon =
    "\xEF\xBB\xBFIonic_Strength;NAME;ph;ta;Malic;Tartaric;k;bc;Alcohol\r\n"
    "50;Merlot;3,65;5,20;2,10;2,50;1,45;45,0;13,5\r\n"
    "60;\"Syrah, Block 7\";3,80;4,60;2,50;2,00;1,70;50,0;14,5\r\n"
    "50;Pinot;3,55;5,9;2,9;2,7;1,35;46;13\r\n";

struct BatchRun {
    BatchSummary summary;
    std::string out, err;
};

// ParseTreatment is dereferenced without a check because these three items are known to parse.
// They match the CLI test's kPlan.
Plan treatPlan() {
    Plan plan;
    std::string error;
    for (const char* t : {"tartaric pH 3.40", "bitartrate TA 6.00", "malolactic 0.10"})
        plan.push_back(*ParseTreatment(t, error));
    return plan;
}

// An empty plan is replaced with treatPlan, so every run that doesn't set a plan forecasts the
// same three treatments.
BatchRun run(const std::string& csv, BatchOptions options = {}) {
    if (options.plan.empty())
        options.plan = treatPlan();
    std::istringstream in(csv);
    std::ostringstream out, err;
    BatchRun r;
    r.summary = RunBatch(in, out, err, options);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(Batch, CommaPointAndSemicolonDecimalCommaFilesGiveTheSameOutput) {
    const BatchRun comma = run(kWines);
    const BatchRun semicolon = run(kWinesSemicolon);
    EXPECT_EQ(comma.summary.wines, 3u);
    EXPECT_EQ(comma.err, "");
    EXPECT_EQ(semicolon.err, "");
    EXPECT_EQ(comma.out, semicolon.out);
    std::istringstream lines(comma.out);
    std::string heading, first, second;
    std::getline(lines, heading);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(heading + '\n', kBatchCsvHeading);
    // Each row starts with the source line number, the name, the treatment number and its type.
    // Blank padded cells mark what the initial data lacks, and the last cell is empty because
    // nothing was estimated.
    EXPECT_EQ(first,
              "2,Merlot,0,1,Initial Data,    ,  ,    ,3.65,5.20,2.10,2.50,1.45,45.0,50,13.5,");
    EXPECT_EQ(second.substr(0, 26), "2,Merlot,1,2,add tartaric,");
    // Four rows per wine: the initial data and three treatments.
    EXPECT_EQ(std::count(comma.out.begin(), comma.out.end(), '\n'), 1 + 3 * 4);
    EXPECT_NE(comma.out.find("3,\"Syrah, Block 7\",0,1,"), std::string::npos);
}

TEST(Batch, EachBadRowGetsOneMessageAndTheOthersGoOn) {
    const std::string csv = std::string(kWines) +
                            "\n"                                            // line 5
                            "Short,3.50,5.00\n"                             // line 6
                            "Acid,5.50,5.00,2.00,2.00,1.40,45.0,13.0,50\n"  // line 7
                            "Words,3.50,five,2.00,2.00,1.40,45.0,13.0,50\n" // line 8
                            "NoBC,3.50,5.00,2.00,2.00,1.40,,13.0,50\n"      // line 9
                            ",3.50,5.00,2.00,2.00,1.40,45.0,13.0,50\n"      // line 10
                            "Last,3.65,5.20,2.10,2.50,1.45,45.0,13.5,50\n"; // line 11
    const BatchRun r = run(csv);
    EXPECT_EQ(r.summary.wines, 4u);
    EXPECT_EQ(r.summary.refused, 5u);
    EXPECT_EQ(r.err,
              "line 5: empty line, skipped\n"
              "line 6, column malic: the row ends before this column\n"
              "line 7, column pH, value \"5.50\": pH is out of Range. Please enter a value "
              "between 1 and 5.\n"
              "line 8, column TA, value \"five\": TA is out of Range. Please enter a value "
              "between 1 and 20.\n"
              "line 9, column BC: no value (--estimate-missing estimates it)\n"
              "line 10, column name, value \"\": Wine Name field is blank; please enter a name "
              "for this wine.\n");
    EXPECT_NE(r.out.find("11,Last,0,"), std::string::npos);
}

// A missing required column makes the whole file unreadable. Unknown extra columns only produce a
// warning listing them.
TEST(Batch, AHeaderWithoutARequiredColumnMakesTheFileUnreadable) {
    const BatchRun r =
        run("name,pH,TA,tartaric,K,BC,alcohol,ionic_strength,colour\nA,3.5,5,2,1,45,13,50,red\n");
    EXPECT_TRUE(r.summary.unreadable);
    EXPECT_EQ(r.err, "line 1: the header names no column malic\n");
    const BatchRun unknown =
        run("name,pH,TA,malic,tartaric,K,BC,alcohol,ionic_strength,colour,x\n");
    EXPECT_FALSE(unknown.summary.unreadable);
    EXPECT_EQ(unknown.err, "unknown columns, ignored: colour, x\n");
}

TEST(Batch, EstimatesAreMarkedAndAreTheCalculatorsResults) {
    const std::string csv = "name,pH,TA,malic,alcohol,ionic_strength,tartaric,K,BC\n"
                            "Est,3.50,6.50,2.00,13.0,50,,,\n"
                            "OnlyBC,3.50,6.50,2.00,13.0,50,2.50,1.40,\n";
    BatchOptions options;
    options.estimateMissing = true;
    const BatchRun r = run(csv, options);
    ASSERT_EQ(r.summary.wines, 2u) << r.err;
    // The Tartaric/K+ estimate of this analysis is 6.23 and 1.83; the BC/TA
    // estimate from it, with the estimated tartaric acid, goes into BC.
    calculators::BCTAData bcta{"3.50", "6.50", "6.23", "2.00", "13.0", "50"};
    // The BC/TA estimate's inputs must pass the calculator's range check, which returns false when
    // it has no complaint, before its result can be compared.
    ASSERT_FALSE(calculators::BCTACalcRangeCheck(bcta));
    // Formatted the way the batch writes BC, so the text can be searched for in the output.
    const std::string bc = chemistry::FixedPoint(calculators::EstimateBCTA(bcta).BC, 4, 1);
    // The last cell lists what was estimated. It reads "tartaric K BC" for Est, and only "BC" for
    // OnlyBC, whose tartaric and K were given.
    EXPECT_NE(r.out.find("2,Est,0,1,Initial Data,    ,  ,    ,3.50,6.50,2.00,6.23,1.83," + bc +
                         ",50,13.0,tartaric K BC\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(",13.0,BC\n"), std::string::npos);

    BatchOptions json = options;
    json.format = OutputFormat::Json;
    const auto doc = nlohmann::json::parse(run(csv, json).out);
    EXPECT_EQ(doc["wines"][0]["estimated"], nlohmann::json({"tartaric", "K", "BC"}));
    EXPECT_EQ(doc["wines"][1]["estimated"], nlohmann::json({"BC"}));

    // Without --estimate-missing both rows are refused. Each message names the first empty column
    // in this header's order.
    const BatchRun without = run(csv);
    EXPECT_EQ(without.summary.wines, 0u);
    EXPECT_EQ(without.err, "line 2, column tartaric: no value (--estimate-missing estimates it)\n"
                           "line 3, column BC: no value (--estimate-missing estimates it)\n");
}

TEST(Batch, ThePlanOfATemplateWineEqualsThePlanOfItems) {
    wine::TWineClass templ =
        wine::MakeWine({"Template", "13.0", "2.50", "50", "3.60", "5.50", "2.00", "1.40", "45.0"});
    // The template puts the same three treatments in slots 1 to 3. PlanFromWine must give back
    // exactly the plan that treatPlan parses.
    app::WriteTreatmentInputs(templ, 1, app::TreatmentCommand::Tartaric, 0, "3.40");
    app::WriteTreatmentInputs(templ, 2, app::TreatmentCommand::Bitartrate, 0, "6.00");
    app::WriteTreatmentInputs(templ, 3, app::TreatmentCommand::Malolactic, 0, "0.10");
    std::string error;
    const auto fromTemplate = PlanFromWine(templ, error);
    ASSERT_TRUE(fromTemplate) << error;
    EXPECT_EQ(*fromTemplate, treatPlan());
    BatchOptions options;
    options.plan = *fromTemplate;
    EXPECT_EQ(run(kWines, options).out, run(kWines).out);
}

// The kind is matched without regard to case, and "k" is accepted as K+. A malolactic item with no
// target is read as MA. Values are described with two decimals, and each error quotes the item.
TEST(Batch, TreatmentItems) {
    struct Case {
        const char* text;
        const char* describedOrError;
    } cases[] = {
        {"tartaric pH 3.5", "tartaric pH 3.50"},
        {"Bitartrate k 1.2", "bitartrate K+ 1.20"},
        {"malolactic 0", "malolactic MA 0.00"},
        {"k2co3-hydrated TA 12", "k2co3-hydrated TA 12.00"},
        {"tartaric pH 15", "\"tartaric pH 15\": Please enter a value between 1 and 14."},
        {"bitartrate TA 0",
         "\"bitartrate TA 0\": Please enter a value greater than 0 and less than 15."},
        {"tartaric K+ 3", "\"tartaric K+ 3\": the target of tartaric is pH or TA"},
        {"sugar pH 3", "\"sugar pH 3\": a treatment begins with tartaric, malic, l-malic, "
                       "malolactic, bitartrate, k2co3 or k2co3-hydrated"},
        {"tartaric 3.4", "\"tartaric 3.4\": write the kind, the target and the value, as in "
                         "\"tartaric pH 3.45\""},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto item = ParseTreatment(c.text, error);
        EXPECT_EQ(item ? Describe(*item) : error, c.describedOrError) << c.text;
    }
}

TEST(Batch, ARowRefusedByAStartingValueCheckNamesTheTreatment) {
    BatchOptions options;
    std::string error;
    options.plan = {*ParseTreatment("malolactic 2.50", error)};
    const BatchRun r = run(kWines, options);
    EXPECT_EQ(r.summary.wines, 2u);
    EXPECT_EQ(r.err, "line 2: treatment 1 (malolactic MA 2.50): The ending concentration can't be "
                     "greater than the starting. Please reenter.\n");
}

// Many wines, some bad, on 1, 2 and 3 threads.
TEST(Batch, TheOutputIsTheSameOnAnyNumberOfThreads) {
    // With d = i % 40, pH runs over "3.30"–"3.69" and TA over "5.10"–"5.49". Rows i = 5 and i = 42
    // get a BC of "5.0" instead of "45.0".
    std::string csv = "name,pH,TA,malic,tartaric,K,BC,alcohol,ionic_strength\n";
    for (int i = 0; i < 60; ++i) {
        const int d = i % 40;
        csv += "Wine " + std::to_string(i) + ",3." + std::to_string(30 + d) + ",5." +
               std::to_string(10 + d) + ",2.10,2.50,1." + std::to_string(20 + d % 30) +
               (i % 37 == 5 ? ",5.0" : ",45.0") + ",13.5,50\n";
    }
    for (OutputFormat format : {OutputFormat::Csv, OutputFormat::Json}) {
        BatchOptions options;
        options.format = format;
        options.threads = 1;
        const BatchRun one = run(csv, options);
        // The checks require some refusals and some forecasts, so both paths are compared across
        // thread counts.
        EXPECT_GT(one.summary.refused, 0u);
        EXPECT_GT(one.summary.wines, 10u);
        for (unsigned threads : {2u, 3u}) {
            options.threads = threads;
            const BatchRun many = run(csv, options);
            EXPECT_EQ(many.out, one.out) << threads;
            EXPECT_EQ(many.err, one.err) << threads;
        }
    }
}

// Every text in the JSON must equal its CSV cell. Its value must equal the parsed text, or be null
// where the text is not a number.
TEST(Batch, TheJsonParsesAndHoldsTheCellsOfTheCsv) {
    BatchOptions options;
    options.format = OutputFormat::Json;
    const auto doc = nlohmann::json::parse(run(kWines, options).out);
    const std::string csv = run(kWines).out;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // heading
    ASSERT_EQ(doc["wines"].size(), 3u);
    for (const auto& w : doc["wines"]) {
        for (const auto& t : w["treatments"]) {
            ASSERT_TRUE(std::getline(lines, line));
            std::string expected = std::to_string(w["line"].get<int>()) + ',';
            const std::string name = w["name"];
            // The name is quoted in the CSV only when it contains a comma, as the Syrah row does.
            expected += name.find(',') == std::string::npos ? name : '"' + name + '"';
            expected +=
                ',' + std::to_string(t["n"].get<int>()) + ',' +
                std::to_string(t["type"].get<int>()) + ',' + t["treatment"].get<std::string>() +
                ',' + t["added"]["text"].get<std::string>() + ',' + t["target"].get<std::string>();
            for (const char* key :
                 {"target_value", "pH", "TA", "malic", "tartaric", "K", "BC", "ionic_strength"}) {
                expected += ',' + t[key]["text"].get<std::string>();
                const auto value = chemistry::ParseNumberText(t[key]["text"].get<std::string>());
                if (value)
                    EXPECT_EQ(t[key]["value"].get<double>(), *value);
                else
                    EXPECT_TRUE(t[key]["value"].is_null());
            }
            // Only the prefix is compared, because the CSV row also carries the estimated-column
            // cell that the rebuilt text doesn't include.
            EXPECT_EQ(line.substr(0, expected.size()), expected);
        }
    }
    // There must be no CSV row left over that has no JSON treatment.
    EXPECT_FALSE(std::getline(lines, line));
}

// A wine of the file is the wine the Initial Data dialog makes from the same
// texts, byte for byte in its file.
TEST(Batch, AWineOfTheFileEqualsOneTypedIntoTheInitialDataDialog) {
    // The name is in UTF-8 and the numbers carry more digits than the wine's four-character texts
    // hold.
    std::istringstream in("name,pH,TA,malic,tartaric,K,BC,alcohol,ionic_strength\n"
                          "Caf\xC3\xA9 Ros\xC3\xA9,3.125,12.345,2,2.5,1.4,150,13,12.5\n");
    CsvReader reader(in);
    CsvRecord header, row;
    ASSERT_TRUE(reader.readHeader(header));
    ASSERT_EQ(reader.next(row), CsvStatus::Record);
    const RowResult r = ReadWine(row, MapColumns(header, false), ',', false);
    ASSERT_TRUE(r.wine) << r.refusal.message;

    // The dialog's name bytes are single-byte "\xE9" where the CSV has UTF-8. The test expects the
    // two saved files to be byte for byte the same.
    app::InitialDataFields typed{"Caf\xE9 Ros\xE9", "13", "2.5", "12.5", "3.125",
                                 "12.345",          "2",  "1.4", "150"};
    ASSERT_EQ(app::InitialDataRangeCheck(typed), "");
    const wine::TWineClass dialog =
        wine::MakeWine({typed.WineName, typed.Alcohol, typed.Tartaric, typed.IonicStrength,
                        typed.pH, typed.TA, typed.Malic, typed.K, typed.BufCpy});
    EXPECT_EQ(wine::BuildWineRec(r.wine->wine).bytes, wine::BuildWineRec(dialog).bytes);
    // 3.125 is expected to become "3.13", 12.345 "12.3", 150 "150." and an ionic strength of 12.5
    // "13".
    EXPECT_EQ(r.wine->wine.pH[0], "3.13");
    EXPECT_EQ(r.wine->wine.TA[0], "12.3");
    EXPECT_EQ(r.wine->wine.BC[0], "150.");
    EXPECT_EQ(r.wine->wine.IonStr[0], "13");
}

} // namespace
} // namespace orva::lab
