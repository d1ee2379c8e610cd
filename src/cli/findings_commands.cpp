// orva-cli check: the findings of a wine as text or JSON; and the findings
// that report and forecast print after the report.

#include "findings_commands.h"

#include "command_registry.h"

#include "cli.h"
#include "command_support.h"
#include "options.h"

#include "text/codepage.h"
#include "wine/wine_file.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace orva::cli {

const char* const kCheckUsage = "orva-cli check WINE.orv [--profile eu-wine|eu-must|none] [--json]";

namespace {

constexpr std::string_view kCheckHelp =
    "Reads a wine, forecasts it again from the initial data and lists its\n"
    "findings: rows that could not be forecast, targets on the wrong side of the\n"
    "wine, targets not reached, results outside the model, legal limits, files\n"
    "that do not look like a wine. The file is not changed.\n\n"
    "  --profile NAME  legal limits: eu-wine (\"EU, wine\"), eu-must (\"EU, grapes\n"
    "                  and must\") or none (the default).\n"
    "  --json          print the findings as JSON.\n\n"
    "Exit codes: 0 no finding or notes only, 4 warnings and no error, 5 an\n"
    "error, 1 the file could not be read, 2 a bad command line.\n";

// Labels a finding for the text output: a finding whose treatment is kNoTreatment belongs to the
// whole file and prints as "file", any other as "treatment N", so treatment 3 gives "treatment 3".
std::string Where(const findings::Finding& f) {
    return f.treatment == findings::kNoTreatment ? "file"
                                                 : "treatment " + std::to_string(f.treatment);
}

} // namespace

// Names are compared exactly and are case-sensitive, so "EU-wine" or "eu_wine" gives nullopt, just
// as any unknown name does.
std::optional<findings::LegalProfile> ProfileByName(std::string_view name) {
    if (name == "eu-wine")
        return findings::EuWineProfile();
    if (name == "eu-must")
        return findings::EuGrapesMustProfile();
    if (name == "none")
        return findings::NoProfile();
    return std::nullopt;
}

std::optional<findings::LegalProfile> ProfileOption(const ParsedArgs& parsed) {
    const auto named = parsed.options.find("--profile");
    // A missing --profile falls back to NoProfile. A --profile that is given, even with an empty
    // value, goes through ProfileByName, so an unknown name comes back as nullopt for the caller
    // to turn into a usage error.
    return named == parsed.options.end() ? findings::NoProfile() : ProfileByName(named->second);
}

std::vector<findings::Finding> FileFindings(const std::filesystem::path& file,
                                            const wine::TWineClass& wine,
                                            const forecast::RowStatuses& statuses,
                                            const findings::LegalProfile& profile) {
    std::vector<findings::Finding> found;
    // The file is opened a second time here only for the record check. If that open fails, no
    // record finding is added and the wine's own findings are still collected. A record finding,
    // when there is one, comes before all the others.
    if (const auto read = wine::OrvaFileOpen(file); read.error == 0)
        if (auto f = findings::CheckWineRecord(read.rec))
            found.push_back(*f);
    for (auto& f : findings::CheckWine(wine, statuses, profile))
        found.push_back(std::move(f));
    return found;
}

void PrintFindings(std::ostream& s, const std::vector<findings::Finding>& found) {
    // Each line reads as location, severity name, code and sentence. The sentence is converted
    // from Windows-1252 to UTF-8 before it is written.
    for (const auto& f : found)
        s << Where(f) << ": " << findings::SeverityName(f.severity) << ' ' << f.code << ": "
          << wine::Cp1252ToUtf8(f.sentence) << '\n';
}

int StrictExitCode(int ordinary, bool strict, const std::vector<findings::Finding>& found) {
    // Only an error finding changes the code, and only with strict set. For example, ordinary 0
    // with two warnings stays 0, while strict with one error gives kExitErrors.
    return strict && findings::CountFindings(found).errors > 0 ? kExitErrors : ordinary;
}

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    static constexpr OptionSpec specs[] = {{"--profile", true}, {"--json", false}};
    // subspan(1) drops the command's own name, because ParseArgs expects only the arguments after
    // it.
    const ParsedArgs p = ParseArgs(std::span(args).subspan(1), specs);
    if (!p.error.empty())
        return UsageError(err, p.error, kCheckUsage);
    if (p.help)
        return ShowHelp(out, kCheckUsage, kCheckHelp);
    if (p.positional.size() != 1)
        return UsageError(err, p.positional.empty() ? "no wine file given" : "one wine file only",
                          kCheckUsage);
    const auto chosen = ProfileOption(p);
    if (!chosen)
        return UsageError(err, "--profile takes eu-wine, eu-must or none", kCheckUsage);
    const findings::LegalProfile profile = *chosen;
    const std::filesystem::path file = p.positional[0];
    wine::TWineClass w;
    if (!ReadWine(file, w, err))
        return kExitFileError;
    // The forecast runs on a copy, so `w` keeps the cells as read. The findings are checked on the
    // recalculated copy together with the row statuses that Calculate fills in.
    wine::TWineClass forecastWine = w;
    forecast::RowStatuses statuses{};
    forecast::Calculate(forecastWine, &statuses);
    const auto found = FileFindings(file, forecastWine, statuses, profile);

    if (p.has("--json")) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& f : found)
            list.push_back(
                {{"treatment", f.treatment == findings::kNoTreatment ? nlohmann::json(nullptr)
                                                                     : nlohmann::json(f.treatment)},
                 {"severity", findings::SeverityName(f.severity)},
                 {"code", f.code},
                 {"sentence", wine::Cp1252ToUtf8(f.sentence)}});
        const auto counts = findings::CountFindings(found);
        const nlohmann::json doc = {
            {"file", file.string()},
            {"profile", profile.name},
            {"findings", list},
            {"counts",
             {{"errors", counts.errors}, {"warnings", counts.warnings}, {"notes", counts.notes}}}};
        // With error_handler_t::replace, invalid UTF-8 in a string such as the file path is
        // replaced by U+FFFD instead of making dump throw.
        out << doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } else {
        PrintFindings(out, found);
    }
    const auto counts = findings::CountFindings(found);
    // Errors outrank warnings: one error and three warnings give kExitErrors, and notes alone give
    // kExitOk.
    return counts.errors > 0 ? kExitErrors : counts.warnings > 0 ? kExitWarnings : kExitOk;
}

void RegisterFindingsCommand(CommandRegistry& registry) {
    registry.add({"check", {kCheckUsage}, CommandGroup::Main, [](const auto& args, auto& c) {
                      return RunCheckCommand(args, c.out, c.err);
                  }});
}

} // namespace orva::cli
