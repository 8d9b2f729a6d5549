#include "SettingsStrings.h"

#include <rapidjson/document.h>

#include <fstream>
#include <iterator>

namespace tolvik {

std::map<std::string, std::string> readTextSettings(const std::string& path, const std::vector<std::string>& keys) {
  std::map<std::string, std::string> found;
  std::ifstream in(path, std::ios::binary);
  if (!in) return found;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  rapidjson::Document doc;
  doc.Parse(text.c_str(), text.size());
  if (doc.HasParseError() || !doc.IsObject()) return found;
  for (const std::string& key : keys) {
    auto member = doc.FindMember(key.c_str());
    if (member != doc.MemberEnd() && member->value.IsString()) found[key] = member->value.GetString();
  }
  return found;
}

}  // namespace tolvik
