#pragma once
// A failed property ends the fuzz run with a message, so libFuzzer keeps the
// input that broke it.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, message)                                                             \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, message);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
