// The cellar plan on the command line: --volume prints the plan after the
// report and adds the CSV columns; without it nothing changes unless the
// wine carries its own volume.

#include "cli.h"
#include "plan_output.h"

#include "plan/details_block.h"
#include "wine/support/temp_folder.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orva::cli {
namespace {

using test::ReadBytes;
using test::TempFolder;

// ORVA_EXAMPLES_DIR comes from the build.
const std::string kMerlot = std::string(ORVA_EXAMPLES_DIR) + "/merlot-2023.orv";

struct CliResult {
    int code;
    std::string out, err;
};

// Runs in process. By default the environment path is one the tests never create, so their output
// does not depend on the machine's environment file.
CliResult run(const std::vector<std::string>& args,
              const std::filesystem::path& environment = "/nonexistent") {
    std::ostringstream out, err;
    const int code = RunCli(args, out, err, environment);
    return {code, out.str(), err.str()};
}

TEST(PlanOutput, VolumeOptionReadsAmountsAndUnits) {
    struct Case {
        const char* text;
        const char* volume;
        plan::VolumeUnit unit;
    };
    // The unit is optional and defaults to litres. Case does not matter and a space may come
    // before the unit. Exponents are rewritten as plain digits, so "1.2e4L" is stored as "12000".
    const Case cases[] = {{"12000L", "12000", plan::VolumeUnit::Litre},
                          {"12000", "12000", plan::VolumeUnit::Litre},
                          {"120hl", "120", plan::VolumeUnit::Hectolitre},
                          {"120 HL", "120", plan::VolumeUnit::Hectolitre},
                          {"3000gal", "3000", plan::VolumeUnit::USGallon},
                          {"2500.5impgal", "2500.5", plan::VolumeUnit::ImperialGallon},
                          {"1.2e4L", "12000", plan::VolumeUnit::Litre},
                          {"1e4", "10000", plan::VolumeUnit::Litre}};
    for (const Case& c : cases) {
        plan::WineDetails d;
        // An empty optional means the text was accepted; a string holds the error message.
        EXPECT_FALSE(ParseVolumeOption(c.text, d).has_value()) << c.text;
        EXPECT_EQ(d.volume, c.volume) << c.text;
        EXPECT_EQ(d.volumeUnit, c.unit) << c.text;
    }
    // d is reused for all four refused texts below, and its volume is still empty at the end, so a
    // refused text leaves no amount behind.
    plan::WineDetails d;
    EXPECT_EQ(ParseVolumeOption("12000ml", d),
              "--volume takes an amount and a unit of L, hl, gal or impgal, e.g. 12000L");
    EXPECT_EQ(ParseVolumeOption("0L", d), "--volume: Volume must be a number above 0 and at most "
                                          "10 000 000 L (10 000 000 L), or left empty.");
    EXPECT_TRUE(ParseVolumeOption("20000000L", d).has_value());
    EXPECT_TRUE(ParseVolumeOption("L", d).has_value());
    EXPECT_TRUE(d.volume.empty());
}

TEST(PlanOutput, ReportPrintsThePlanAfterTheUnchangedReport) {
    const CliResult plain = run({"report", kMerlot});
    const CliResult planned = run({"report", kMerlot, "--volume", "12000L"});
    ASSERT_EQ(planned.code, 0) << planned.err;
    // The plan follows a blank line after the unchanged report. 1.48 g/L is 148 g/hL, and 1.48 g/L
    // × 12 000 L = 17 760 g, printed as 17.76 kg.
    EXPECT_EQ(planned.out, plain.out + "\n"
                                       "Cellar plan for 12 000 L\n"
                                       "1  tartaric acid   1.48 g/L = 148 g/hL   17.76 kg for "
                                       "12 000 L\n"
                                       "Acid added:       17.76 kg\n"
                                       "Carbonate added:  none\n");
    // 3000 US gal is about 11 356 L, and × 1.48 g/L that is about 16.81 kg, or 37.05 lb. The rate
    // 1.48 g/L × 3785 L per 1000 gal is about 5 602 g, or 12.35 lb.
    const CliResult gallons = run({"forecast", kMerlot, "--volume=3000gal", "--rate-unit",
                                   "lb/1000gal", "--mass-unit", "lb"});
    ASSERT_EQ(gallons.code, 0) << gallons.err;
    EXPECT_NE(gallons.out.find("1  tartaric acid   1.48 g/L = 12.35 lb/1000 gal   37.05 lb for "
                               "3 000 US gal\n"),
              std::string::npos)
        << gallons.out;
}

TEST(PlanOutput, CsvGainsVolumeAndTotalColumnsOnlyWithAVolume) {
    const CliResult plain = run({"forecast", kMerlot, "--csv"});
    EXPECT_EQ(
        plain.out.substr(0, plain.out.find('\n')),
        "n,type,treatment,added,target,target_value,pH,TA,malic,tartaric,K,BC,ionic_strength");
    const CliResult planned = run({"forecast", kMerlot, "--csv", "--volume", "3000gal"});
    ASSERT_EQ(planned.code, 0) << planned.err;
    // Each line of the planned output must be the plain line with extra text appended at its end.
    std::istringstream a(plain.out), b(planned.out);
    std::string la, lb;
    std::getline(a, la);
    std::getline(b, lb);
    EXPECT_EQ(lb, la + ",volume,total,total_unit");
    // n counts data rows from treatment 0. Only row 1, the tartaric addition, gets a total: the
    // 16.81 kg worked out above for 3000 gallons. Every other row has only the volume.
    for (int n = 0; std::getline(a, la) && std::getline(b, lb); ++n) {
        ASSERT_EQ(lb.substr(0, la.size()), la) << n;
        EXPECT_EQ(lb.substr(la.size()), n == 1 ? ",3000 gal,16.81,kg" : ",3000 gal,,") << n;
    }
}

TEST(PlanOutput, TheWinesOwnVolumeIsUsedAndSavingKeepsItsDetails) {
    TempFolder dir;
    wine::TWineClass w;
    wine::FillData(w, wine::OrvaFileOpen(kMerlot).rec);
    plan::WineDetails details;
    details.volume = "120";
    details.volumeUnit = plan::VolumeUnit::Hectolitre;
    details.label = "Tank 12";
    const auto file = dir / "with-details.orv";
    // The volume and label are stored with the wine, so a report without --volume takes its volume
    // from the file.
    ASSERT_EQ(plan::WriteWineFileWithDetails(file, w, details), 0);

    const CliResult own = run({"report", file.string()});
    ASSERT_EQ(own.code, 0) << own.err;
    // 120 hL is 12 000 L, giving the same 17.76 kg as the 12000L run, with the label in
    // parentheses.
    EXPECT_NE(own.out.find("17.76 kg for 120 hL (Tank 12)"), std::string::npos) << own.out;
    // A given --volume replaces the stored volume for printing, but the stored label is still
    // shown: 1.48 g/L × 1000 L = 1.48 kg.
    const CliResult given = run({"report", file.string(), "--volume", "1000L"});
    EXPECT_NE(given.out.find("1.48 kg for 1 000 L (Tank 12)"), std::string::npos) << given.out;

    const auto saved = dir / "saved.orv";
    // Saving while --volume 1L is given must keep the stored details exactly as they were. The
    // command-line volume affects only the printout.
    ASSERT_EQ(run({"forecast", file.string(), "--volume", "1L", "--save", saved.string()}).code, 0);
    EXPECT_EQ(plan::ReadWineFileWithDetails(saved).details.details, details);
    // A wine without details is still saved as its 993 bytes alone.
    const auto plainSaved = dir / "plain.orv";
    ASSERT_EQ(run({"forecast", kMerlot, "--save", plainSaved.string()}).code, 0);
    EXPECT_EQ(ReadBytes(plainSaved).size(), 993U);
}

TEST(PlanOutput, ADamagedBlockIsReportedAndTheWineStillPrints) {
    TempFolder dir;
    auto bytes = ReadBytes(kMerlot);
    for (char c : std::string("ORVD\x01\xFF"))
        bytes.push_back(static_cast<std::uint8_t>(c));
    test::WriteBytes(dir / "damaged.orv", bytes);
    // Extra bytes after the record do not stop the wine from printing. The report exits with 0,
    // its stdout matches the unmodified file's, and only stderr carries a warning.
    const CliResult damaged = run({"report", (dir / "damaged.orv").string()});
    EXPECT_EQ(damaged.code, 0);
    EXPECT_EQ(damaged.out, run({"report", kMerlot}).out);
    EXPECT_NE(damaged.err.find("cut short"), std::string::npos) << damaged.err;
}

TEST(PlanOutput, BadUnitsAreUsageErrors) {
    // A volume unit that is not recognised is a usage error, as are a rate unit or mass unit that
    // is not recognised.
    EXPECT_EQ(run({"report", kMerlot, "--volume", "5 barrels"}).code, kExitUsage);
    EXPECT_EQ(run({"forecast", kMerlot, "--rate-unit", "oz/gal"}).code, kExitUsage);
    EXPECT_EQ(run({"forecast", kMerlot, "--mass-unit", "ton"}).code, kExitUsage);
}

} // namespace
} // namespace orva::cli
