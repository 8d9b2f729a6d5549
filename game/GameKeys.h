#pragma once
// The keys the game reads its enciphered files with: the script bundles, the
// three resource lists and the picture container. They are settings, never
// literals in the program: `tolvik --settings FILE` (or settings.json in the
// user's config folder) supplies them at start-up; tests set their own.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tolvik {

struct GameKeys {
  std::string scriptBundle;  // whole text, handed to the decryption with its length
  std::string remapList;
  std::string gameFileList;
  std::string pack1List;
  bool hasContainerKey = false;
  uint32_t containerKey[4] = {0, 0, 0, 0};
  std::string settingsFile;  // where the keys were read from ("" when set by code)
};

// The text keys open XXTEA ciphers, whose key is 16 bytes: the rest of a longer text
// is never used.
constexpr size_t kGameKeyBytesUsed = 16;

// The keys in force (empty until set). Main thread only.
const GameKeys& gameKeys();
void setGameKeys(const GameKeys& keys);

// Reads a settings file (a JSON object with "scriptBundleKey", "remapListKey",
// "gameFileListKey", "pack1ListKey" and "containerKey", the last as 32 hex
// digits). Absent or malformed keys stay empty; each problem is one log line, and so
// is a text key longer than the bytes its cipher uses (the key itself is never logged).
// False when the file is missing or not a JSON object.
bool loadGameSettings(const std::string& path, GameKeys* keys);

// Parses 32 hex digits into four words (each written most significant digit first).
bool parseContainerKey(const std::string& hex, uint32_t out[4]);

}  // namespace tolvik
