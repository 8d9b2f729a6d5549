#pragma once
// The program's settings file (a JSON object), read through the stored-file
// reader: a file that is no settings file (a FIFO, a link, huge, nested too
// deep) is refused with one log line, and every reader goes on without it.
#include <rapidjson/fwd.h>

#include <map>
#include <string>
#include <vector>

namespace tolvik {

enum class SettingsRead { kObject, kMissing, kRefused, kNotAnObject };

// Reads and parses the file; `doc` holds a JSON object only for kObject.
SettingsRead readSettingsObject(const std::string& path, rapidjson::Document* doc);

// The members named in `keys` that are texts, by name; nothing for a missing or
// malformed file, and no entry for a key that is absent or not a text.
std::map<std::string, std::string> readTextSettings(const std::string& path, const std::vector<std::string>& keys);

}  // namespace tolvik
