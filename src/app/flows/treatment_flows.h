#pragma once
// The commands of the Treatments menu: add a treatment to the active wine,
// edit a treatment (or the initial data), delete the last treatment.

#include "rules/treatment_checks.h"

namespace orva::app {

class CommandHost;

// Add mode (the command's own action) takes the next free treatment number;
// edit mode (from the Edit command) rewrites the wine's EditTreatmentNumber.
enum class CommandMode { Add, Edit };

// The adding command procedure shared by the seven commands.
void TreatmentCommandExecute(CommandHost& host, TreatmentCommand command, CommandMode mode);

void TartaricAddnExecute(CommandHost& host, CommandMode mode = CommandMode::Add);
void MalicAddnExecute(CommandHost& host, CommandMode mode = CommandMode::Add);
void LMalicAddnExecute(CommandHost& host, CommandMode mode = CommandMode::Add);
void MLFExecute(CommandHost& host, CommandMode mode = CommandMode::Add);
void KHTaExecute(CommandHost& host, CommandMode mode = CommandMode::Add);
void K2CO3AddnExecute(CommandHost& host, CommandMode mode = CommandMode::Add);
void K2CO3H2OAddnExecute(CommandHost& host, CommandMode mode = CommandMode::Add);

void EditTreatmentExecute(CommandHost& host);
void DeleteTreatmentExecute(CommandHost& host);

} // namespace orva::app
