#pragma once
// orva-cli check, and the findings that report and forecast print to stderr
// after the report.

#include "findings/findings.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::cli {

inline constexpr int kExitWarnings = 4; // check: warnings, no error
inline constexpr int kExitErrors = 5;   // check, and report/forecast --strict: an error

extern const char* const kCheckUsage;

// orva-cli check WINE.orv [--profile eu-wine|eu-must|none] [--json]
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "eu-wine", "eu-must", "none"; nothing for any other name.
std::optional<findings::LegalProfile> ProfileByName(std::string_view name);

// The legal profile of a command line's --profile option (NoProfile without
// it); nothing for a name that is no profile.
struct ParsedArgs;
std::optional<findings::LegalProfile> ProfileOption(const ParsedArgs& parsed);

// The findings of a wine file: the record check, then the wine as it is
// (`statuses` from its recalculation).
std::vector<findings::Finding> FileFindings(const std::filesystem::path& file,
                                            const wine::TWineClass& wine,
                                            const forecast::RowStatuses& statuses,
                                            const findings::LegalProfile& profile);

// One line per finding: "treatment 2: warning opposite-direction: …".
void PrintFindings(std::ostream& s, const std::vector<findings::Finding>& found);

// The exit code of a command that has printed its report: `ordinary` unless
// `strict` and a finding is an error.
int StrictExitCode(int ordinary, bool strict, const std::vector<findings::Finding>& found);

} // namespace orva::cli
