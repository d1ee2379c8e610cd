#pragma once
// Recalculation of a part of a wine's treatments, for work that forecasts the
// same wine many times with one treatment changed: the treatments before it
// are forecast once, and only the changed one and those after it each time.

#include "forecast/calculate.h"

namespace orva::forecast {

// Recomputes the treatment numbers `first` to `last` in order, stopping at
// the first free one. Each solver reads only row n − 1, the target of row n
// and the initial data, so on a wine whose numbers 1 to k − 1 are not free,
// `CalculateRows(w, 1, k − 1)` followed by `CalculateRows(w, k, …)` leaves
// exactly the cells of `Calculate(w)`.
// `statuses`, when given, receives what happened to each number recomputed;
// the other numbers are kNotRecalculated.
void CalculateRows(TWineClass& wine, int first, int last, RowStatuses* statuses = nullptr);

} // namespace orva::forecast
