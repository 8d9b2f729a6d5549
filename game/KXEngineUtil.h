#pragma once
// Small native services for the game's scripts: the RMI network tick, file
// reading and writing relative to the writable folder, reloading the script
// bundles, a sensitive-word filter for player text, and a relay of remote-call
// statistics from scripts to one script handler. Main thread only.
#include <cstdint>
#include <string>

#include "base/Ref.h"

struct KXFilterWordEntry;

class KXEngineUtil : public gx::Ref {
 public:
  static KXEngineUtil* getInstance();
  static void destroyInstance();

  // The network tick runs every "netInterval" milliseconds (user default; 0 or
  // absent: every frame) for the target, until unscheduled.
  static void scheduleNetworkTick(gx::Ref* target);
  static void unscheduleNetworkTick(gx::Ref* target);
  // One tick: refresh the framework clock, then one reactor pass.
  static void rmiNetworkTick(float elapsed);

  // Writable path + path when that file exists, else the path as the file
  // utilities resolve it ("" when missing).
  static std::string readFileText(const std::string& path);
  static bool writeWritableFile(const std::string& path, const std::string& text);
  // The path as given (a relative one is relative to the current directory).
  static bool writeBinaryFile(const std::string& path, const std::string& bytes);
  static bool appendBinaryFile(const std::string& path, const std::string& bytes);
  static bool renameFile(const std::string& from, const std::string& to);
  static void reloadScriptBundles();

  // Adds the words of a word file (a zip whose first entry holds one word per
  // line); false when `check` is empty or the file gives no text.
  bool loadFilterWords(const std::string& path, const std::string& check);
  // Masks the loaded words with "*"; "" (and a log line) for invalid UTF-8.
  std::string filterString(const std::string& text);
  // Adds the words of a word text directly (the part of loadFilterWords after reading).
  void addFilterWordsFromText(const std::string& text);

  void registerInvokeInfoHandler(int32_t handlerId);
  void unregisterInvokeInfoHandler();
  void reportInvokeInfo(int32_t rmiIdentity, int32_t timeout);
  void reportInvokeException(int32_t rmiIdentity, int32_t exceptionCode, const std::string& exceptionString,
                             int32_t timeout);
  int32_t invokeInfoHandler() const { return invokeInfoHandler_; }

  // A utility of its own (the scripts' "new"), separate from the singleton.
  KXEngineUtil() = default;
  ~KXEngineUtil() override;

 private:
  int32_t invokeInfoHandler_ = 0;
  KXFilterWordEntry* filterWords_ = nullptr;
};
