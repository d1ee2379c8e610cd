#pragma once
// The user's units for the cellar plan, kept in QSettings (the environment
// file keeps its fixed layout).

#include "plan/units.h"

namespace orva::app {

plan::PlanUnits LoadPlanUnits();
void SavePlanUnits(const plan::PlanUnits& units);

} // namespace orva::app
