/*
 * Maps the engine's stored-file results onto the SDK's own types and creates folders.
 */
#include "publisher-sdk/platform/JsonFile.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/StoredFile.h"

namespace vx {

FileRead readStoredFile(const std::string& path, std::uint64_t maxBytes, std::string* bytes) {
  const gx::StoredFileRead read = gx::readStoredFile(path, maxBytes, bytes);
  if (read.ok()) return FileRead::kOk;
  if (read.failed()) return FileRead::kFailed;
  return read.missing() ? FileRead::kMissing : FileRead::kError;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, unsigned mode, bool sync) {
  return gx::writeStoredFile(path, bytes, mode, sync);
}

bool ensureFolder(const std::string& path, std::optional<unsigned> mode) {
  // The error code is not examined: the check below decides, so an existing folder passes and a
  // plain file at the path fails.
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (!std::filesystem::is_directory(path, ec)) return false;
  // Set explicitly because the umask narrows the mode a folder is created with.
  if (mode && ::chmod(path.c_str(), *mode) != 0) return false;
  return true;
}

}  // namespace vx
