// orva-cli: the forecasting core on the command line.

#include "cli.h"

#include <iostream>
#include <string>
#include <vector>

#ifndef ORVA_ENVIRONMENT_FILE
#error "ORVA_ENVIRONMENT_FILE (the path of the environment file) must be defined"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    const int code = orva::cli::RunCli(args, std::cout, std::cerr, ORVA_ENVIRONMENT_FILE);
    std::cout.flush();
    return std::cout.fail() && code == 0 ? orva::cli::kExitFileError : code;
}
