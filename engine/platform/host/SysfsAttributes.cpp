/*
 * Lists a folder's visible entries in sorted order and parses files that hold a single number.
 */
#include "platform/host/SysfsAttributes.h"

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/StoredFile.h"

namespace gx::host {

std::vector<std::string> folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
  }
  closedir(dir);
  // readdir promises no order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool readNumberAttribute(const std::string& path, double* value) {
  std::string text;
  if (!readStoredFile(path, StoredFileKind::kDeviceAttribute, &text).ok() || text.empty()) return false;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(parsed)) return false;
  while (*end == '\n' || *end == ' ') ++end;
  // Only spaces and line feeds may follow the number: "42\n" gives 42, while "42 mV" fails and
  // leaves `value` untouched.
  if (end != text.c_str() + text.size()) return false;
  *value = parsed;
  return true;
}

}  // namespace gx::host
