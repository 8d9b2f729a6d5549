/*
 * Holds the keys in force and fills a GameKeys from a JSON settings file. loadGameSettings writes
 * only to the struct it is given; the caller puts it in force with setGameKeys, and readers then
 * get it from gameKeys. A bad entry costs only that one key, while an unreadable file ends the
 * load before anything is written.
 */
#include "GameKeys.h"

#include <rapidjson/document.h>

#include <cctype>

#include "SettingsStrings.h"
#include "base/Log.h"

namespace tolvik {

namespace {

// A local static is built on first use, so other start-up code can ask for the keys whatever the
// order of static initialisation.
GameKeys& gameKeysSlot() {
  static GameKeys keys;
  return keys;
}

// Same order as the slots array in loadGameSettings, which pairs the two by index; change both
// together.
const char* const kTextSettingNames[] = {"scriptBundleKey", "remapListKey", "gameFileListKey", "pack1ListKey"};

}  // namespace

const GameKeys& gameKeys() { return gameKeysSlot(); }

void setGameKeys(const GameKeys& keys) { gameKeysSlot() = keys; }

// Collects into a local array first, so a wrong length or a bad digit leaves `out` untouched.
bool parseContainerKey(const std::string& hex, uint32_t out[4]) {
  if (hex.size() != 32) return false;
  uint32_t words[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < 32; ++i) {
    // The character functions need a non-negative value; a plain char above 127 could be negative.
    const unsigned char c = static_cast<unsigned char>(hex[i]);
    if (!std::isxdigit(c)) return false;
    const uint32_t digit = std::isdigit(c) ? uint32_t(c - '0') : uint32_t(std::tolower(c) - 'a' + 10);
    // Eight digits fill one word, each pushing the earlier ones up by four bits: "0123abcd"
    // becomes 0x0123abcd.
    words[i / 8] = (words[i / 8] << 4) | digit;
  }
  for (int i = 0; i < 4; ++i) out[i] = words[i];
  return true;
}

bool loadGameSettings(const std::string& path, GameKeys* keys) {
  rapidjson::Document doc;
  switch (readSettingsObject(path, &doc)) {
    case SettingsRead::kObject:
      break;
    case SettingsRead::kMissing:
      gx::log("tolvik: no settings file at %s; script bundles, resource lists and containers cannot be read",
              path.c_str());
      return false;
    case SettingsRead::kRefused:
      gx::log("tolvik: the settings file %s was not read; script bundles, resource lists and containers cannot be "
              "read",
              path.c_str());
      return false;
    case SettingsRead::kNotAnObject:
      gx::log("tolvik: settings file %s is not a JSON object; no keys were read", path.c_str());
      return false;
  }
  std::string* slots[] = {&keys->scriptBundle, &keys->remapList, &keys->gameFileList, &keys->pack1List};
  for (size_t i = 0; i < 4; ++i) {
    auto it = doc.FindMember(kTextSettingNames[i]);
    // A missing or unusable entry leaves its field as the caller passed it, and the loop goes on
    // so that one run logs every problem.
    if (it == doc.MemberEnd()) {
      gx::log("tolvik: setting \"%s\" is missing from %s", kTextSettingNames[i], path.c_str());
    } else if (!it->value.IsString() || it->value.GetStringLength() == 0) {
      gx::log("tolvik: setting \"%s\" in %s is not a text", kTextSettingNames[i], path.c_str());
    } else {
      // The length is passed along, so a text with a zero byte inside is kept whole. A text that
      // is too long is also stored uncut; the log line is only a notice.
      slots[i]->assign(it->value.GetString(), it->value.GetStringLength());
      if (slots[i]->size() > kGameKeyBytesUsed) {
        gx::log("tolvik: setting \"%s\" in %s is %zu bytes long; only its first %zu are used", kTextSettingNames[i],
                path.c_str(), slots[i]->size(), kGameKeyBytesUsed);
      }
    }
  }
  keys->settingsFile = path;
  auto it = doc.FindMember("containerKey");
  if (it == doc.MemberEnd()) {
    gx::log("tolvik: setting \"containerKey\" is missing from %s", path.c_str());
  } else if (!it->value.IsString() || !parseContainerKey(it->value.GetString(), keys->containerKey)) {
    gx::log("tolvik: setting \"containerKey\" in %s is not 32 hex digits", path.c_str());
  } else {
    keys->hasContainerKey = true;
  }
  // True means the file was a readable object, not that every key was found; callers look at the
  // fields and hasContainerKey.
  return true;
}

}  // namespace tolvik
