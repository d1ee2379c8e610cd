// orva-cli: the forecasting core on the command line.

#include "cli.h"
#include "orva_config.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    const int code = orva::cli::RunCli(args, std::cout, std::cerr, ORVA_ENVIRONMENT_FILE);
    std::cout.flush();
    // A failed write to stdout turns an otherwise successful run into kExitFileError. Any nonzero
    // code from RunCli is returned unchanged.
    return std::cout.fail() && code == 0 ? orva::cli::kExitFileError : code;
}
