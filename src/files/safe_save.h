#pragma once
// Saving a file without ever losing the previous one: the new content goes to
// a temporary file in the same folder, which is flushed, synced and then
// renamed over the target. On any failure the temporary file is removed and
// the target keeps its old content.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace orva::wine {

// Writes `data` as the whole content of `path`. Returns 0, or the operating
// system's error number of the step that failed (the previous file, if any, is
// then byte for byte as it was). A target that is a symbolic link is replaced
// through the link; an existing target's permission bits are kept, and a
// target the user may not write is refused (EACCES) as it would be by opening
// it for writing.
int SafeSave(const std::filesystem::path& path, std::span<const std::uint8_t> data);

// The steps of a save, for the fault hook below.
enum class SaveStep { CreateTemporary, Write, Sync, Close, Rename };

// Test seam: when set, the hook is asked before every step and a non-zero
// answer makes that step fail with the answer as its error number (a full
// disk is ENOSPC at Write). Pass an empty function to remove it. Not for use
// outside tests.
using SaveFaultHook = std::function<int(SaveStep)>;
void SetSaveFaultHook(SaveFaultHook hook);

} // namespace orva::wine
