/*
 * Connects each named action of the host to the handler for that command. A fixed table pairs each
 * action name with a lambda that captures a pointer to the host. Each pair whose action the host
 * finds is wired to that action's triggered signal.
 */
#include "app/wine/treatment_commands.h"

#include "app/flows/calculator_flows.h"
#include "app/shell/command_host.h"
#include "app/flows/default_values_flow.h"
#include "app/flows/treatment_flows.h"

#include <QAction>

#include <functional>
#include <utility>

namespace orva::app {

void InstallTreatmentCommands(CommandHost& host) {
    // The lambdas keep this pointer and dereference it on every trigger, so the host must outlive
    // every connected action.
    CommandHost* h = &host;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"TartaricAddn", [h] { TartaricAddnExecute(*h); }},
        {"MalicAddn", [h] { MalicAddnExecute(*h); }},
        {"LMalicAddn", [h] { LMalicAddnExecute(*h); }},
        {"MLF", [h] { MLFExecute(*h); }},
        {"KHTa", [h] { KHTaExecute(*h); }},
        {"K2CO3Addn", [h] { K2CO3AddnExecute(*h); }},
        {"K2CO3H2OAddn", [h] { K2CO3H2OAddnExecute(*h); }},
        {"EditTreatment", [h] { EditTreatmentExecute(*h); }},
        {"DeleteTreatment", [h] { DeleteTreatmentExecute(*h); }},
        {"SetDefaults", [h] { RewriteDataFile(*h); }},
        {"BufferCapacityRegression", [h] { BCRegressionExecute(*h); }},
        {"SetBCConstants", [h] { SetBCConstantsExecute(*h); }},
        {"BCTACalc", [h] { BCTACalcExecute(*h); }},
        {"TartaricKCalc", [h] { TartaricKCalcExecute(*h); }},
    };
    for (const auto& [name, run] : commands) {
        // A name the host has no action for is skipped without notice. Each connection uses the
        // action as its context, so it ends when the action is destroyed.
        if (QAction* action = host.action(QString::fromLatin1(name)))
            QObject::connect(action, &QAction::triggered, action, run);
    }
}

} // namespace orva::app
