#pragma once
// Intermediate values of the last solver run on this thread, for tests and
// benchmarks that look inside a forecast. Solvers fill it; nothing reads it
// in the program itself.

namespace orva::forecast {

struct SolverTrace {
    double amount = 0; // quantity added (A or r)
    double prePrecipitationPH = 0;
    double Q0 = 0; // bitartrate–potassium product before the treatment
    double P = 0;  // tartaric acid precipitated
    double pH = 0; // final working pH before it is written
    double dB = 0; // buffer capacity term
    double E = 0;  // first pH estimate
    double W = 0;  // working buffer capacity
    double potassium = 0;
    double BC = 0;         // buffer capacity of row n before it is formatted
    double Bm = 0, Bl = 0; // malolactic: malic buffer removed, lactic buffer formed
    double m = 0;          // calcium carbonate: mol/L of each acid removed
    double TA = 0;         // titratable acidity of row n before it is formatted
    double tartaric = 0;   // tartaric acid of row n before it is formatted
    long searchSteps = 0;
    long precipitationSteps = 0;
    long reequilibrationSteps = 0;
    long passes = 0;
    bool bounded = false;   // a loop ended on its safety bound
    bool unchanged = false; // the solver wrote row n − 1 unchanged (damaged row)
};

// The trace of the last solver run on the calling thread.
SolverTrace& LastSolverTrace();

} // namespace orva::forecast
