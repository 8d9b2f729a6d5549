#pragma once
// Text settings read from the program's settings file (a JSON object).
#include <map>
#include <string>
#include <vector>

namespace tolvik {

// The members named in `keys` that are texts, by name; nothing for a missing or
// malformed file, and no entry for a key that is absent or not a text.
std::map<std::string, std::string> readTextSettings(const std::string& path, const std::vector<std::string>& keys);

}  // namespace tolvik
