#pragma once
// Set Default Values: the defaults of a new wine and the report's display
// choice, written to the environment file at once; every open wine window is
// redrawn.

namespace orva::app {

class CommandHost;

void RewriteDataFile(CommandHost& host);

} // namespace orva::app
