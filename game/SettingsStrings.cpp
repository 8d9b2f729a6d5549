/*
 * Reads a JSON settings file and picks text members out of it. readSettingsObject sorts the
 * outcome into four results, and readTextSettings looks up its keys only when that result is an
 * object.
 */
#include "SettingsStrings.h"

#include <rapidjson/document.h>

#include "base/Log.h"
#include "platform/StoredFile.h"

namespace tolvik {

SettingsRead readSettingsObject(const std::string& path, rapidjson::Document* doc) {
  std::string text;
  const gx::StoredFileRead read = gx::readStoredFile(path, gx::StoredFileKind::kSettings, &text);
  if (!read.report.empty()) gx::log("tolvik: %s", read.report.c_str());
  // Tested apart from refusal, so a caller can tell an absent file from an unusable one.
  if (read.missing()) return SettingsRead::kMissing;
  if (read.refused() || read.failed()) return SettingsRead::kRefused;
  doc->Parse(text.c_str(), text.size());
  // Valid JSON with another root, such as [1], also ends as kNotAnObject, because member lookup
  // needs an object.
  return doc->HasParseError() || !doc->IsObject() ? SettingsRead::kNotAnObject : SettingsRead::kObject;
}

std::map<std::string, std::string> readTextSettings(const std::string& path, const std::vector<std::string>& keys) {
  std::map<std::string, std::string> found;
  rapidjson::Document doc;
  if (readSettingsObject(path, &doc) != SettingsRead::kObject) return found;
  for (const std::string& key : keys) {
    auto member = doc.FindMember(key.c_str());
    // A number or boolean under a wanted key is skipped, not converted.
    if (member != doc.MemberEnd() && member->value.IsString()) found[key] = member->value.GetString();
  }
  return found;
}

}  // namespace tolvik
