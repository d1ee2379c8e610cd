// orva-cli: finds the command and hands it the command line.

#include "calculator_commands.h"
#include "cli.h"
#include "command_support.h"
#include "findings_commands.h"

#include <ostream>

namespace orva::cli {

namespace {

constexpr const char* kCalculatorUsage[] = {
    "orva-cli bc-regression ...   buffer capacity from a titration series",
    "orva-cli bc-estimate ...     buffer capacity estimated from the analysis (BC/TA)",
    "orva-cli tartaric-k ...      tartaric acid and potassium estimated from the analysis",
};

void printUsage(std::ostream& s) {
    s << "usage: " << kReportUsage << '\n'
      << "       " << kForecastUsage << '\n'
      << "       " << kEnvironmentUsage << '\n'
      << "       " << kCheckUsage << '\n'
      << "       " << kSweepUsage << '\n'
      << "       " << kCalibrateUsage << '\n';
    for (const char* line : kCalculatorUsage)
        s << "       " << line << '\n';
}

int showOverview(std::ostream& out) {
    out << "orva-cli: the wine forecast of ORVA Professional on the command line.\n\n";
    printUsage(out);
    out << "\nMaintenance: " << kExampleUsage << "   (the sample wines)\n"
        << "\n\"orva-cli COMMAND --help\" tells more about a command.\n"
        << "Exit codes: 0 done, 1 a file could not be read or written, 2 a bad command line;\n"
        << "check: 4 warnings and no error, 5 an error; report and forecast with --strict:\n"
        << "5 an error.\n";
    return kExitOk;
}

bool isCalculatorName(const std::string& name) {
    return name == "bc-regression" || name == "bc-estimate" || name == "tartaric-k";
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::filesystem::path& environmentFile) {
    if (args.empty()) {
        err << "orva-cli: no command given\n";
        printUsage(err);
        return kExitUsage;
    }
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help")
        return showOverview(out);
    if (command == "report")
        return RunReportCommand(args, out, err, environmentFile);
    if (command == "forecast")
        return RunForecastCommand(args, out, err, environmentFile);
    if (command == "check")
        return RunCheckCommand(args, out, err);
    if (command == "environment")
        return RunEnvironmentCommand(args, out, err, environmentFile);
    if (command == "example")
        return RunExampleCommand(args, out, err);
    if (command == "sweep")
        return RunSweepCommand(args, out, err);
    if (command == "calibrate")
        return RunCalibrateCommand(args, out, err);
    if (isCalculatorName(command)) {
        return RunCalculatorCommand(args, out, err, environmentFile);
    }
    err << "orva-cli: unknown command " << command << '\n';
    printUsage(err);
    return kExitUsage;
}

} // namespace orva::cli
