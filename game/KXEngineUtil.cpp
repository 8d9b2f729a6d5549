/*
 * Gives scripts a set of engine services: the repeated network tick, file access, masking of
 * listed words and reports about remote calls. Words are loaded into a hash table keyed by their
 * first UTF-16 unit, which filterString looks up at each position of a text. Reports go to a
 * single Lua handler, whose id this object holds and gives back when it is replaced or the object
 * is destroyed.
 */
#include "KXEngineUtil.h"

#include <uthash.h>

#include <cstdio>
#include <new>
#include <vector>

#include "ResourceManager.h"
#include "ScriptBundleManager.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "base/StringUtils.h"
#include "framework/reactor/Reactor.h"
#include "framework/util/DateTime.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaValue.h"

// One entry of the word table: the words that begin with one UTF-16 unit, in the
// order they were added.
struct KXFilterWordEntry {
  // The hash key. Lookups hash exactly these two bytes, so the variable passed to HASH_FIND must
  // also be a uint16_t.
  uint16_t first;
  std::vector<std::u16string> words;
  UT_hash_handle hh;
};

namespace {

KXEngineUtil* gEngineUtil = nullptr;
const char* const kNetworkTickKey = "rmiNetworkTick";

// Units below 256 match when they differ at most in bit 0x20 (ASCII case).
bool filterUnitsMatch(char16_t text, char16_t word) {
  // 'A' (0x41) and 'a' (0x61) both become 0x61 and match. A word unit of 256 or more keeps its
  // high bits and so can't equal a text unit below 256.
  if (text < 256) return (text | 0x20) == (word | 0x20);
  return text == word;
}

bool filterWordMatchesAt(const std::u16string& source, size_t at, const std::u16string& word) {
  // Needs `at` to be no greater than the source size, or the unsigned subtraction would wrap. With
  // 3 units left, a word of 4 is refused before anything is read past the end.
  if (source.size() - at < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (!filterUnitsMatch(source[at + k], word[k])) return false;
  }
  return true;
}

// The mode decides what happens to existing content: "w+b" empties the file, "a+b" adds to its
// end. Both create a missing file, even for empty bytes.
bool writeBytesWithMode(const std::string& path, const std::string& bytes, const char* mode) {
  FILE* file = std::fopen(path.c_str(), mode);
  if (!file) return false;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return true;
}

void forgetEngineUtilHandler(int32_t handlerId) {
  if (handlerId == 0) return;
  // The engine may already be gone when the singleton is destroyed; there is then no one to tell.
  if (gx::ScriptEngineProtocol* engine = gx::ScriptEngineManager::currentEngine()) engine->forgetHandlerId(handlerId);
}

void callInvokeInfoHandler(int32_t handlerId, const gx::LuaValueDict& info) {
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  gx::LuaStack* stack = engine ? engine->getLuaStack() : nullptr;
  if (!stack) return;
  // The table must be on the stack before the call, as the 1 tells callHandler to take one
  // argument from it.
  stack->pushTaggedDict(info);
  stack->callHandler(handlerId, 1);
}

}  // namespace

KXEngineUtil* KXEngineUtil::getInstance() {
  if (!gEngineUtil) gEngineUtil = new (std::nothrow) KXEngineUtil();
  return gEngineUtil;
}

void KXEngineUtil::destroyInstance() {
  KXEngineUtil* util = gEngineUtil;
  gEngineUtil = nullptr;
  delete util;
}

KXEngineUtil::~KXEngineUtil() {
  unregisterInvokeInfoHandler();
  KXFilterWordEntry* entry = nullptr;
  KXFilterWordEntry* next = nullptr;
  // HASH_ITER fetches the next entry before the body runs, which is what allows deleting the
  // current one. The entry leaves the table first, because HASH_DEL still reads its links.
  HASH_ITER(hh, filterWords_, entry, next) {
    HASH_DEL(filterWords_, entry);
    delete entry;
  }
}

// --- network tick -------------------------------------------------------------------

void KXEngineUtil::scheduleNetworkTick(gx::Ref* target) {
  // The setting is in milliseconds and the scheduler takes seconds: 50 becomes 0.05. It is read
  // only here, so a changed setting takes effect at the next scheduling.
  const int milliseconds = gx::UserDefault::getInstance()->getIntegerForKey("netInterval", 0);
  const float interval = static_cast<float>(milliseconds) * 0.001f;
  gx::Director::getInstance()->getScheduler()->scheduleKeyForever(&KXEngineUtil::rmiNetworkTick, target, interval,
                                                                  false, kNetworkTickKey);
}

void KXEngineUtil::unscheduleNetworkTick(gx::Ref* target) {
  // The timer is found by key and target together, so this needs the same target that
  // scheduleNetworkTick was given.
  gx::Director::getInstance()->getScheduler()->unscheduleKey(kNetworkTickKey, target);
}

void KXEngineUtil::rmiNetworkTick(float) {
  // The time is refreshed before the reactor runs, so that handlers called in this tick don't work
  // with the previous tick's time.
  cdf::CDateTime::refreshNow();
  cdf::CReactor::getInstance()->runOnce();
}

// --- files --------------------------------------------------------------------------

std::string KXEngineUtil::readFileText(const std::string& path) {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  const std::string writable = files->getWritablePath() + path;
  // A copy in the writable folder wins over the file of the same name found by the normal search.
  if (files->isFileExist(writable)) return files->getStringFromFile(writable);
  return files->getStringFromFile(path);
}

bool KXEngineUtil::writeWritableFile(const std::string& path, const std::string& text) {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  return files->writeStringToFile(text, files->getWritablePath() + path);
}

// The path is used as given, whereas appendBinaryFile puts the writable folder in front of its
// own; callers must pass a full path here and a relative one there.
bool KXEngineUtil::writeBinaryFile(const std::string& path, const std::string& bytes) {
  return writeBytesWithMode(path, bytes, "w+b");
}

bool KXEngineUtil::appendBinaryFile(const std::string& path, const std::string& bytes) {
  return writeBytesWithMode(gx::FileUtils::getInstance()->getWritablePath() + path, bytes, "a+b");
}

bool KXEngineUtil::renameFile(const std::string& from, const std::string& to) {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  // Clears the way so that the rename replaces an existing target. The result is not looked at,
  // since usually there may be nothing to remove.
  files->removeFile(to);
  return files->renameFile(from, to);
}

void KXEngineUtil::reloadScriptBundles() {
  if (ScriptBundleManager* bundles = ScriptBundleManager::getInstance()) bundles->loadAllBundles();
}

// --- sensitive words ------------------------------------------------------------------

bool KXEngineUtil::loadFilterWords(const std::string& path, const std::string& check) {
  // Only whether `check` is empty matters; its content is not used.
  if (check.empty()) return false;
  if (gx::FileUtils::getInstance()->fullPathForFilename(path).empty()) return false;
  std::string text;
  gx::ResourceManager::readPackedFile(path, text, std::string());
  addFilterWordsFromText(text);
  // Reports that text was read, not that it held a usable word. Words add to those already loaded,
  // as nothing empties the table first.
  return !text.empty();
}

void KXEngineUtil::addFilterWordsFromText(const std::string& text) {
  size_t start = 0;
  // The end of the text ends the last word as a line end would: a word file saved
  // without a final line break keeps its last word. Empty pieces are skipped.
  for (size_t i = 0; i <= text.size(); ++i) {
    // The size test comes first because i also takes the value text.size(). For "ab\r\ncd" the
    // pieces end at 2, 3 and 6: "ab", an empty one that is skipped, and "cd".
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    if (i > start) {
      std::u16string word;
      // A piece that isn't valid UTF-8 is left out without stopping the rest.
      if (gx::StringUtils::UTF8ToUTF16(text.substr(start, i - start), word) && !word.empty()) {
        const uint16_t first = static_cast<uint16_t>(word[0]);
        KXFilterWordEntry* entry = nullptr;
        HASH_FIND(hh, filterWords_, &first, sizeof(first), entry);
        if (!entry) {
          entry = new KXFilterWordEntry();
          entry->first = first;
          HASH_ADD(hh, filterWords_, first, sizeof(entry->first), entry);
        }
        // Duplicates are kept; they cost a little time but don't change what filterString masks.
        entry->words.push_back(std::move(word));
      }
    }
    start = i + 1;
  }
}

std::string KXEngineUtil::filterString(const std::string& text) {
  std::u16string source;
  if (!gx::StringUtils::UTF8ToUTF16(text, source)) {
    gx::logToNSLog("无法过滤字符串%s", text.c_str());
    return std::string();
  }
  // Matches are sought in the untouched source and stars go only into the copy, so overlapping
  // words are both masked: with "abc" and "cd" listed, "abcd" becomes "****".
  std::u16string output = source;
  for (size_t i = 0; i < source.size(); ++i) {
    const uint16_t unit = static_cast<uint16_t>(source[i]);
    KXFilterWordEntry* entry = nullptr;
    HASH_FIND(hh, filterWords_, &unit, sizeof(unit), entry);
    if (!entry) continue;
    // Of the words that match here the longest counts. With "ab" and "abc" listed, "abcd" becomes
    // "***d". When none matches it stays 0 and nothing is masked.
    size_t longest = 0;
    for (const std::u16string& word : entry->words) {
      if (word.size() > longest && filterWordMatchesAt(source, i, word)) longest = word.size();
    }
    // One star per UTF-16 unit, so a character outside the basic plane, which takes two units,
    // becomes two stars.
    for (size_t k = 0; k < longest; ++k) output[i + k] = u'*';
  }
  std::string result;
  if (!gx::StringUtils::UTF16ToUTF8(output, result)) return std::string();
  return result;
}

// --- invoke reports -----------------------------------------------------------------

void KXEngineUtil::registerInvokeInfoHandler(int32_t handlerId) {
  // The earlier handler is released before its id is overwritten, since afterwards nothing here
  // would know it.
  unregisterInvokeInfoHandler();
  invokeInfoHandler_ = handlerId;
}

void KXEngineUtil::unregisterInvokeInfoHandler() {
  forgetEngineUtilHandler(invokeInfoHandler_);
  // Zero means no handler, so a second call, or the one from the destructor, does nothing more.
  invokeInfoHandler_ = 0;
}

void KXEngineUtil::reportInvokeInfo(int32_t rmiIdentity, int32_t timeout) {
  // Without a handler the report is dropped, and the table isn't even built.
  if (invokeInfoHandler_ == 0) return;
  gx::LuaValueDict info;
  info["isException"] = gx::LuaValue::fromBool(false);
  info["rmiIdentity"] = gx::LuaValue::fromInt(rmiIdentity);
  info["timeout"] = gx::LuaValue::fromInt(timeout);
  callInvokeInfoHandler(invokeInfoHandler_, info);
}

// Scripts tell the two reports apart by "isException"; only this one carries the code and the text
// of the exception.
void KXEngineUtil::reportInvokeException(int32_t rmiIdentity, int32_t exceptionCode,
                                         const std::string& exceptionString, int32_t timeout) {
  if (invokeInfoHandler_ == 0) return;
  gx::LuaValueDict info;
  info["isException"] = gx::LuaValue::fromBool(true);
  info["rmiIdentity"] = gx::LuaValue::fromInt(rmiIdentity);
  info["timeout"] = gx::LuaValue::fromInt(timeout);
  info["exceptionCode"] = gx::LuaValue::fromInt(exceptionCode);
  info["exceptionString"] = gx::LuaValue::fromString(exceptionString);
  callInvokeInfoHandler(invokeInfoHandler_, info);
}
