#pragma once
// The commands of the Calculations menu: the titration constants, the buffer
// capacity regression and the two estimates, each showing its result in the
// result window. They read no wine and change none.

namespace orva::app {

class CommandHost;

void SetBCConstantsExecute(CommandHost& host);
void BCRegressionExecute(CommandHost& host);
void BCTACalcExecute(CommandHost& host);
void TartaricKCalcExecute(CommandHost& host);

} // namespace orva::app
