/*
 * Keeps the commands in a vector in the order they were added and finds one by its exact name with
 * a linear search; if two share a name, the first added wins.
 */
#include "command_registry.h"

#include <algorithm>

namespace orva::cli {

void CommandRegistry::add(CommandEntry entry) {
    entries_.push_back(std::move(entry));
}

const CommandEntry* CommandRegistry::find(const std::string& name) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const CommandEntry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

} // namespace orva::cli
