#pragma once

#include <optional>
#include <string>

namespace vx {

// Whole-file reads and crash-safe writes for the SDK's small state files.

enum class FileRead { kOk, kMissing, kError };

FileRead readWholeFile(const std::string& path, std::string* bytes);

// Writes `bytes` to path + ".tmp" with the given mode, syncs it and renames it over
// `path`, so a reader sees the old file or the new one, never a torn one.
bool writeFileAtomically(const std::string& path, const std::string& bytes, unsigned mode);

// Creates the folder (and its parents) if missing; with `mode` set, the folder itself
// gets exactly that mode.
bool ensureFolder(const std::string& path, std::optional<unsigned> mode = std::nullopt);

}  // namespace vx
