#pragma once
// Wine files of a batch: one per wine in a folder, named from the wine name
// made safe for a file name, never over an existing file.

#include "wine/wine_class.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orva::lab {

// The wine name (UTF-8) as a file name without extension: letters, digits,
// blanks, '-', '_', '.' and characters beyond ASCII kept; path separators,
// control and other reserved characters become '_'; no leading dot or blank,
// no trailing dot or blank; at most 100 bytes (never cutting a UTF-8
// character); names the system reserves (CON, NUL, COM1 ...) get a '_' in
// front; an empty result is "wine".
std::string SafeFileStem(std::string_view name);

// Writes the wine as `folder/stem.orv`, or `stem (2).orv`, `stem (3).orv` ...
// when that name is taken: each name is claimed by creating the file
// exclusively, so an existing file is never overwritten. Returns the path
// written, or an empty path with `error` set (the system's error number).
std::filesystem::path SaveNewWineFile(const std::filesystem::path& folder, std::string_view stem,
                                      const wine::TWineClass& wine, int& error);

} // namespace orva::lab
