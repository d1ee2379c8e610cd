#pragma once
// The two ways the explorer and the calibration change a wine: a swept target
// made the treatment's target, and a calibrated buffer capacity written into
// the initial data. Both go through the checks and messages of the dialogs
// that normally make these changes, mark the wine modified, recalculate it
// and redraw its report.

#include "explore/sweep_plan.h"

#include <string>

namespace orva::app {

class CommandHost;
class TMDIChild;

inline constexpr std::string_view kTreatmentChangedMessage =
    "The treatment has changed since the exploration was run. Please run it again.";

// Makes `typed` the target of the plan's treatment, as if it had been typed
// into the treatment's dialog through the Edit command. Returns true when
// the wine was changed.
bool ApplySweptTarget(CommandHost& host, TMDIChild& window, const explore::SweepPlan& plan,
                      const std::string& typed);

// Writes `bufferCapacity` as the buffer capacity of the initial data, checked
// with the Initial Data dialog's check. Returns true when the wine was
// changed.
bool ApplyCalibratedBufferCapacity(CommandHost& host, TMDIChild& window,
                                   const std::string& bufferCapacity);

} // namespace orva::app
