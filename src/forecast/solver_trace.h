#pragma once
// Intermediate values of one solver run, for tests, benchmarks and the
// per-row status of a recalculation. A solver fills its own record and hands
// it to the caller through an optional out-parameter; it never reads a record
// it did not fill itself.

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
    bool bounded = false;      // a loop ended on its safety bound
    bool unchanged = false;    // the solver wrote row n − 1 unchanged (damaged row)
    bool searchNotRun = false; // a pH search not sure to end on its own was not run
};

// A copy of the record of the last solver run on the calling thread, kept for
// the tests and benchmarks that look inside a forecast after the fact. The
// solvers only write it, when they return; nothing in the program reads it.
SolverTrace& LastSolverTrace();

} // namespace orva::forecast
