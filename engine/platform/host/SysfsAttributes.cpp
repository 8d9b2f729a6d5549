#include "platform/host/SysfsAttributes.h"

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gx::host {

std::vector<std::string> folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool readNumberAttribute(const std::string& path, double* value) {
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return false;
  // One byte more than an attribute holds tells a longer file, which is none.
  char text[65] = {0};
  const size_t got = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  if (got == 0 || got == sizeof text - 1) return false;
  char* end = nullptr;
  const double parsed = std::strtod(text, &end);
  if (end == text || !std::isfinite(parsed)) return false;
  while (*end == '\n' || *end == ' ') ++end;
  if (*end != '\0') return false;
  *value = parsed;
  return true;
}

}  // namespace gx::host
