/*
 * Holds the process-wide user-system settings and hides tokens in log text. loadUserSystemSettings
 * only fills the struct it is given; the values take effect once setUserSystemSettings copies them
 * into the shared slot. maskTokens searches for each key in turn and uses tokenValueStart and
 * tokenValueEnd to find the part to replace.
 */
#include "user/UserSystemSettings.h"

#include <rapidjson/document.h>

#include "SettingsStrings.h"

namespace tolvik {

namespace {

UserSystemSettings& userSystemSettingsSlot() {
  static UserSystemSettings settings;
  return settings;
}

// The order does not matter: "token" inside "user_token" or "tokenKey" is turned down by the
// whole-word test.
const char* const kMaskedTokenKeys[] = {"user_token", "tokenKey", "token"};

bool isTokenKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Where the value after the key at `at` begins, or npos when the key is not a
// whole word followed by a separator (":", "=", " = ").
size_t tokenValueStart(const std::string& text, size_t at, size_t keyLength) {
  if (at > 0 && isTokenKeyChar(text[at - 1])) return std::string::npos;
  size_t i = at + keyLength;
  if (i < text.size() && isTokenKeyChar(text[i])) return std::string::npos;
  // Steps over the closing quote of a JSON key, as in "token":"abc".
  if (i < text.size() && text[i] == '"') ++i;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i >= text.size() || (text[i] != ':' && text[i] != '=')) return std::string::npos;
  ++i;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

size_t tokenValueEnd(const std::string& text, size_t start) {
  if (start < text.size() && text[start] == '"') {
    size_t i = start + 1;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    return i < text.size() ? i + 1 : text.size();
  }
  size_t i = start;
  static const std::string stops = ";,&}\n\r\t ";
  while (i < text.size() && stops.find(text[i]) == std::string::npos) ++i;
  return i;
}

}  // namespace

const UserSystemSettings& userSystemSettings() { return userSystemSettingsSlot(); }

void setUserSystemSettings(const UserSystemSettings& settings) { userSystemSettingsSlot() = settings; }

bool loadUserSystemSettings(const std::string& path, UserSystemSettings* settings) {
  rapidjson::Document doc;
  // A failed read leaves *settings untouched; further down, fields that are not strings are
  // skipped.
  if (readSettingsObject(path, &doc) != SettingsRead::kObject) return false;
  const struct {
    const char* name;
    std::string* slot;
  } fields[] = {{"channelProductKey", &settings->productKey},
                {"channelProductCode", &settings->productCode},
                {"phpInterface", &settings->phpInterface},
                {"orderNotifyUrlKey", &settings->notifyUrlKey},
                {"channelId", &settings->channelId}};
  for (const auto& field : fields) {
    auto it = doc.FindMember(field.name);
    if (it != doc.MemberEnd() && it->value.IsString())
      field.slot->assign(it->value.GetString(), it->value.GetStringLength());
  }
  return true;
}

std::string maskTokens(const std::string& text) {
  std::string out = text;
  for (const char* key : kMaskedTokenKeys) {
    const std::string name(key);
    size_t at = 0;
    while ((at = out.find(name, at)) != std::string::npos) {
      const size_t start = tokenValueStart(out, at, name.size());
      if (start == std::string::npos) {
        at += name.size();
        continue;
      }
      const size_t end = tokenValueEnd(out, start);
      const bool quoted = start < out.size() && out[start] == '"';
      out.replace(start, end - start, quoted ? "\"***\"" : "***");
      // Resumes inside or just after the stars, so the same key is not found again. In
      // "token=abc&x=1" the value spans 6 to 9, and the search goes on at 9.
      at = start + 3;
    }
  }
  return out;
}

}  // namespace tolvik
