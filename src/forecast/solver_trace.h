#pragma once
// Intermediate values of the last solver run on this thread, for tests and
// benchmarks that look inside a forecast. Solvers fill it; nothing reads it
// in the program itself.

namespace orva::forecast {

struct SolverTrace {
    double amount = 0;          // quantity added (A or r)
    double prePrecipitationPH = 0;
    double Q0 = 0;              // bitartrate–potassium product before the treatment
    double P = 0;               // tartaric acid precipitated
    double pH = 0;              // final working pH before it is written
    double dB = 0;              // buffer capacity term
    double E = 0;               // first pH estimate
    double W = 0;               // working buffer capacity
    double potassium = 0;
    long searchSteps = 0;
    long precipitationSteps = 0;
    long reequilibrationSteps = 0;
    long passes = 0;
    bool bounded = false;       // a loop ended on its safety bound
};

// The trace of the last solver run on the calling thread.
SolverTrace& LastSolverTrace();

} // namespace orva::forecast
