#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vx {

// The SDK's face over the engine's stored-file reader and writer
// (platform/StoredFile.h), for files whose bound the caller knows.

// kError: not a file of ours; kFailed: not readable this moment (no descriptor
// left, an I/O error), the file maybe whole.
enum class FileRead { kOk, kMissing, kError, kFailed };

// Reads a file this program wrote itself, trusting nothing about what is there
// now: a symbolic link, a FIFO, a device or a folder is refused (never waited on),
// and so is a file longer than `maxBytes` (nothing past it is read).
FileRead readStoredFile(const std::string& path, std::uint64_t maxBytes, std::string* bytes);

// Writes `bytes` to a temporary file of its own beside `path` with the given
// mode, syncs it (unless `sync` is false) and renames it over `path`, so a reader
// sees the old file or the new one, never a torn one, and nothing left at any
// fixed name beside it (a link, a FIFO, another writer's file) is used. False
// (errno set, `path` as it was) when it could not be written.
bool writeFileAtomically(const std::string& path, const std::string& bytes, unsigned mode, bool sync = true);

// Creates the folder (and its parents) if missing; with `mode` set, the folder itself
// gets exactly that mode.
bool ensureFolder(const std::string& path, std::optional<unsigned> mode = std::nullopt);

}  // namespace vx
