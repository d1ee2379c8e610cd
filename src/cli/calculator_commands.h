#pragma once
// The laboratory calculators on the command line:
//   orva-cli bc-regression, orva-cli bc-estimate, orva-cli tartaric-k.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace orva::cli {

// True for the names RunCalculatorCommand serves.
bool IsCalculatorCommand(const std::string& name);

// Runs one calculator command. `args` are the arguments after the program
// name, starting with the command name. The result lines go to `out` (UTF-8),
// a message to `err`. Returns 0 on success, 2 for a field that fails its
// check, a bad option or an incomplete command line, 1 when the calculation is
// abandoned or the environment file cannot be read. `environmentFile` is read
// only by bc-regression, and only when a titration constant is not given.
int RunCalculatorCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         const std::filesystem::path& environmentFile);

// The same on std::cout and std::cerr with the built-in environment file
// (ORVA_ENVIRONMENT_FILE).
int RunCalculatorCommand(const std::vector<std::string>& args);

} // namespace orva::cli
