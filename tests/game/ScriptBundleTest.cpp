// Script bundles: which bundle a module comes from, the loader's look-up rules,
// malformed files, stale bundles and the extraction of downloaded zip files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <minizip/zip.h>
#include <unistd.h>

#include "GameFixture.h"
#include "ScriptBundleLoader.h"
#include "ScriptBundleManager.h"
#include "Tolvik.h"
#include "base/ScriptEngineManager.h"
#include "platform/FileUtils.h"
#include "platform/ZipArchive.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "support/MemoryProbe.h"

namespace gx::test {

namespace {

// Builds script bundles and zip files in temporary folders and checks how they are loaded,
// searched, refused, deleted and unpacked. A bundle is a zip archive with an entry named "index",
// enciphered with the script key; loading turns it into an ordered module table, from which the
// Lua loader later serves require calls. The update folder goes in front of the search path before
// a test runs, so a bundle there hides one of the same name in the root. Tests must load the
// bundles before they run Lua code. Limits and game keys are process-wide, so tests that change
// them set them back.
class ScriptBundleTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    FileUtils::getInstance()->createDirectory(updateFolder());
    FileUtils::getInstance()->addSearchPath(updateFolder(), true);
  }
  std::string updateFolder() const { return data.path() + "update/"; }
  ScriptBundleManager* manager() { return ScriptBundleManager::getInstance(); }

  // name -> content of the module table, in order, as "name=content;..."
  std::string table() {
    std::string text;
    for (const ScriptModule& module : manager()->modules()) text += module.name + "=" + module.content + ";";
    return text;
  }

  // A fresh Lua engine with the bundle loader; returns the Lua state.
  lua_State* lua() {
    StartupScriptState::getInstance()->installScriptLoader();
    // The engine is a shared instance, so globals and package.loaded survive from one runLua call
    // to the next within a test. That is why some tests clear a package.loaded entry by hand
    // before requiring a module again.
    LuaEngine* engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    return engine->getLuaStack()->luaState();
  }
  // Runs Lua text; returns the error message or "" (and the value of global `result` in *result).
  std::string runLua(const std::string& code, std::string* result = nullptr) {
    lua_State* L = lua();
    // A nonzero result leaves the error message on the Lua stack. It is copied into a std::string
    // before the stack is emptied, because Lua may free its own string after that.
    if (luaL_dostring(L, code.c_str()) != 0) {
      std::string message = lua_tostring(L, -1);
      lua_settop(L, 0);
      return message;
    }
    if (result) {
      lua_getglobal(L, "result");
      *result = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(nil)";
    }
    lua_settop(L, 0);
    return "";
  }
};

TEST_F(ScriptBundleTest, LaterBundlesOverrideEarlierOnesAndTheFinalBundleOverridesAll) {
  packBundle(root.path() + "MorvaneS_arm64", {{"a", "main"}, {"b", "main"}, {"c", "main"}, {"d", "main"}});
  packBundle(root.path() + "MorvaneU1_arm64", {{"a", "u1"}, {"b", "u1"}, {"c", "u1"}});
  packBundle(root.path() + "MorvaneU2_arm64", {{"b", "u2"}, {"c", "u2"}});
  // There is no U3 here, and U4 still takes effect: a gap in the numbers does not end the search
  // for further bundles.
  packBundle(root.path() + "MorvaneU4_arm64", {{"c", "u4"}, {"e", "u4"}});
  packBundle(root.path() + "Morvane0_arm64", {{"e", "final"}, {"a", "final"}});
  manager()->loadAllBundles();
  // The packer writes each bundle's modules in name order.
  EXPECT_EQ(table(), "d=main;b=u2;c=u4;a=final;e=final;");
}

TEST_F(ScriptBundleTest, WithoutTheFinalBundleOnlyTheMainBundleCounts) {
  packBundle(root.path() + "MorvaneS_arm64", {{"a", "main"}});
  packBundle(root.path() + "MorvaneU1_arm64", {{"a", "u1"}, {"b", "u1"}});
  manager()->loadAllBundles();
  // Module b exists only in U1 and is absent, so without Morvane0 the numbered bundles add nothing
  // either, besides not overriding.
  EXPECT_EQ(table(), "a=main;");
}

TEST_F(ScriptBundleTest, TheUpdateFoldersMainBundleWins) {
  // Both files have the same name, so the search path alone decides, and SetUp put the update
  // folder in front.
  packBundle(root.path() + "MorvaneS_arm64", {{"a", "root"}});
  packBundle(updateFolder() + "MorvaneS_arm64", {{"a", "update"}});
  manager()->loadAllBundles();
  EXPECT_EQ(table(), "a=update;");
}

TEST_F(ScriptBundleTest, AnIndexCountOf255IsFollowedByFourLittleEndianBytes) {
  // Built by hand: the count 300 as 255 and 2C 01 00 00.
  std::string index;
  index += '\xff';
  // The length 4 is passed because the bytes include zeros, at which a plain C string would end.
  // Their value is 0x2C + 0x01 * 256 = 44 + 256 = 300.
  index += std::string("\x2c\x01\x00\x00", 4);
  for (int i = 0; i < 300; ++i) {
    const std::string name = "m" + std::to_string(i);
    // An entry is a length byte, the name, a length byte and the content. The first one is 02 "m0"
    // 01 "x"; the longest name, "m299", still needs only one length byte.
    index += static_cast<char>(name.size()) + name;
    index += std::string(1, '\x01') + "x";
  }
  const std::string file = xxteaEncryptForGameTest(zipForGameTest("index", index), keys.scriptBundle);
  root.write("MorvaneS_arm64", file);
  manager()->loadAllBundles();
  // This check ends the test on a wrong size, so the index 299 below cannot run past the table.
  ASSERT_EQ(manager()->modules().size(), 300u);
  EXPECT_EQ(manager()->modules()[299].name, "m299");
}

TEST_F(ScriptBundleTest, MalformedIndexesAndBytesAreRefusedAndTheTableKept) {
  const std::string longSize = std::string(1, '\xff');
  // Bad sizes in both directions: 00 00 00 80 is the smallest 32-bit signed value, and FF FF FF 7F
  // is 2147483647, a count that must fail on the missing bytes and not lead to a huge table. The
  // literals are split, as in "\x01" "a", because a hex escape takes in every hex digit after it,
  // and a and b are hex digits.
  const struct {
    const char* what;
    std::string index;
  } cases[] = {
      {"empty", ""},
      {"count past the bytes", std::string(1, '\x05') + "\x01" "a\x01" "b"},
      {"name runs past the end", std::string("\x01\x09" "abc", 5)},
      {"content runs past the end", std::string("\x01\x01" "a\x08" "xy", 6)},
      {"negative size", longSize + std::string("\x00\x00\x00\x80", 4)},
      {"cut inside a long size", longSize + std::string("\x01\x00", 2)},
      {"huge count", longSize + std::string("\xff\xff\xff\x7f", 4)},
  };
  packBundle(root.path() + "MorvaneS_arm64", {{"kept", "1"}});
  manager()->loadAllBundles();
  for (const auto& c : cases) {
    // Each case works on a copy that already holds one module, so a reader that clears or half
    // fills the table before it finds the damage is caught.
    std::vector<ScriptModule> target = manager()->modules();
    const std::string zip = zipForGameTest("index", c.index);
    // readBundleArchive takes plain zip bytes, so no cipher is involved here, unlike the bundles
    // written to disk for loadBaseBundle.
    EXPECT_FALSE(manager()->readBundleArchive(reinterpret_cast<const unsigned char*>(zip.data()), zip.size(), target,
                                              false))
        << c.what;
    ASSERT_EQ(target.size(), 1u) << c.what;
    EXPECT_EQ(target[0].name, "kept") << c.what;
  }
  // Bytes that are no archive at all, and no bytes.
  std::vector<ScriptModule> target = manager()->modules();
  // The text starts with the zip signature, so a check of the first four bytes alone would not
  // refuse it.
  const std::string junk = "PK\x03\x04 not really a zip archive";
  EXPECT_FALSE(manager()->readBundleArchive(reinterpret_cast<const unsigned char*>(junk.data()), junk.size(), target, false));
  EXPECT_FALSE(manager()->readBundleArchive(nullptr, 0, target, false));
  EXPECT_EQ(target.size(), 1u);

  // An index that unpacks past the entry limit is refused.
  gx::ZipArchive::setMaxEntryBytes(8);
  // The index is 12 bytes long: count 1, name length 1, "a", content length 8 and eight digits.
  // That is over the limit of 8 just set, although the index itself is well formed.
  const std::string tooBig = zipForGameTest("index", std::string("\x01\x01" "a\x08" "12345678", 12));
  EXPECT_FALSE(manager()->readBundleArchive(reinterpret_cast<const unsigned char*>(tooBig.data()), tooBig.size(),
                                            target, false));
  gx::ZipArchive::setMaxEntryBytes(size_t(256) << 20);
  // The same bytes are accepted once the limit is back at 256 MiB, so the refusal above was due to
  // the limit alone.
  EXPECT_TRUE(manager()->readBundleArchive(reinterpret_cast<const unsigned char*>(tooBig.data()), tooBig.size(),
                                           target, false));
  // The new module stands first although target held "kept" before the read, so an accepted read
  // with false as its last argument does not append to the old content.
  EXPECT_EQ(target[0].content, "12345678");
  target = manager()->modules();

  // A bundle under another key logs its line, says the settings' key does not open it
  // (never the key), and changes nothing.
  tolvik::GameKeys other = keys;
  other.scriptBundle = "another key entirely";
  other.settingsFile = "/config/tolvik/settings.json";
  tolvik::setGameKeys(other);
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  // The bundle on disk is unchanged and was loaded earlier in this test; only the key differs now.
  // The failure must leave the table as the first load built it.
  manager()->loadBaseBundle();
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Both streams are joined, so the checks hold whichever of the two a message is written to.
  const std::string both = out + err;
  EXPECT_NE(both.find("Error loading zip buffer from MorvaneS_arm64"), std::string::npos) << both;
  EXPECT_NE(both.find("the \"scriptBundleKey\" in /config/tolvik/settings.json does not open MorvaneS_arm64"),
            std::string::npos)
      << both;
  // Only the beginning of the key is searched for, so a message with a shortened key fails as
  // well.
  EXPECT_EQ(both.find("another key"), std::string::npos) << "the key reached the log: " << both;
  EXPECT_EQ(table(), "kept=1;");

  // No key at all says so; a bundle that deciphers but is damaged says nothing of the key.
  other.scriptBundle.clear();
  tolvik::setGameKeys(other);
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  manager()->loadBaseBundle();
  std::string said = ::testing::internal::GetCapturedStdout();
  said += ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("/config/tolvik/settings.json has no \"scriptBundleKey\", "
                      "so MorvaneS_arm64 cannot be deciphered"),
            std::string::npos)
      << said;
  tolvik::setGameKeys(keys);
  // With the right key this deciphers to bytes that start like a zip file but hold no archive.
  // Failing to open is therefore not enough reason to blame the key in the log.
  root.write("MorvaneS_arm64", xxteaEncryptForGameTest("PK\x03\x04 a damaged archive", keys.scriptBundle));
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  manager()->loadBaseBundle();
  said = ::testing::internal::GetCapturedStdout();
  said += ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Error loading zip buffer from MorvaneS_arm64"), std::string::npos) << said;
  EXPECT_EQ(said.find("scriptBundleKey"), std::string::npos) << said;
  EXPECT_EQ(table(), "kept=1;");
}

TEST_F(ScriptBundleTest, LookUpByLanguageThenBaseLanguageButNotForTheEntryModules) {
  // A stored name is the language, directly followed by the module name with dots: "zh_CN" +
  // "ui.text". There is no plain "ui.text", so both finds of that module below depend on the
  // language prefix.
  packBundle(root.path() + "MorvaneS_arm64", {{"zh_CNui.text", "result = 'zh_CN'"},
                                              {"zhui.text", "result = 'zh'"},
                                              {"zhui.base", "result = 'base only'"},
                                              {"Main", "result = 'Main'"},
                                              {"zh_CNMain", "result = 'wrong Main'"}});
  manager()->loadAllBundles();
  FileUtils::getInstance()->setLanguage("zh_CN");
  FileUtils::getInstance()->setLanguageBase("zh");
  std::string result;
  // The slash is turned into a dot before the look-up, so 'ui/text' and 'ui.text' mean the same
  // stored module.
  EXPECT_EQ(runLua("require 'ui/text'", &result), "");
  EXPECT_EQ(result, "zh_CN");
  EXPECT_EQ(runLua("require 'ui.base'", &result), "");
  // No "zh_CNui.base" exists, so the look-up falls back from the full language to the base one.
  EXPECT_EQ(result, "base only");
  EXPECT_EQ(runLua("require 'Main'", &result), "");
  // A "zh_CNMain" is present and would win under the language rule; the entry module is looked up
  // by its plain name instead.
  EXPECT_EQ(result, "Main");
  // A module is handed out once per load of the bundles: the next require finds the
  // base language's module, the one after that nothing.
  EXPECT_EQ(runLua("package.loaded['ui/text'] = nil; require 'ui/text'", &result), "");
  EXPECT_EQ(result, "zh");
  ::testing::internal::CaptureStderr();
  // package.loaded is keyed by the exact text given to require, so the dotted spelling has its own
  // entry there. The stock of modules is shared by both spellings, and its two language versions
  // have been handed out by now.
  const std::string again = runLua("package.loaded['ui.text'] = nil; require 'ui.text'");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(again.find("module 'ui.text' not found"), std::string::npos) << again;
  // The line gives the requested name and the last name tried, which is the one with the base
  // language.
  EXPECT_NE(err.find("[loader_Script] can not get file data of \"ui.text\" => \"zhui.text\" "), std::string::npos)
      << err;
}

TEST_F(ScriptBundleTest, AModuleThatDoesNotCompileRaisesTheLoaderError) {
  packBundle(root.path() + "MorvaneS_arm64", {{"broken", "this is not lua"}});
  manager()->loadAllBundles();
  const std::string message = runLua("require 'broken'");
  // The loader raises its own error here. A loader that only reported a miss would let require go
  // on and end in "module not found", hiding the syntax error.
  EXPECT_NE(message.find("[loader_Script] error loading module broken from file broken :\t"), std::string::npos)
      << message;
}

TEST_F(ScriptBundleTest, PrecompiledCodeLoadsOnlyFromTheResourceRoot) {
  lua_State* L = lua();
  // string.dump produces the code with the very interpreter that loads it later, so a format
  // mismatch cannot be the reason for a refusal.
  ASSERT_EQ(luaL_dostring(L, "return string.dump(function() result = 'bytecode ran' end)"), 0);
  size_t length = 0;
  const char* bytes = lua_tolstring(L, -1, &length);
  // Bytecode may contain zero bytes, so the length is passed along. The copy is made before
  // lua_settop, after which Lua may collect the string that the pointer refers to.
  const std::string bytecode(bytes, length);
  lua_settop(L, 0);

  packBundle(root.path() + "MorvaneS_arm64", {{"fromRoot", bytecode}});
  packBundle(updateFolder() + "MorvaneU1_arm64", {{"fromUpdate", bytecode}});
  // Without a final bundle the U1 bundle would not be read at all, and the module would be missing
  // instead of refused.
  packBundle(updateFolder() + "Morvane0_arm64", {{"final", "result = 'final'"}});
  manager()->loadAllBundles();
  std::string result;
  EXPECT_EQ(runLua("require 'fromRoot'", &result), "");
  EXPECT_EQ(result, "bytecode ran");
  const std::string refused = runLua("result = nil; require 'fromUpdate'");
  // The message has to be the load error with the module's name: the module was found, and its
  // code was turned down because the bundle came from the update folder.
  EXPECT_NE(refused.find("[loader_Script] error loading module fromUpdate"), std::string::npos) << refused;
}

TEST_F(ScriptBundleTest, RemoveUpdateBundlesDeletesStaleBundlesOnly) {
  std::vector<std::string> removed, kept;
  for (int i = 1; i <= 8; ++i) removed.push_back("MorvaneU" + std::to_string(i) + "_arm64");
  removed.insert(removed.end(), {"MorvaneS_arm64", "MorvaneC0", "MorvaneC1"});
  // These are near misses: a number past the last one deleted, the final bundle, and the main
  // bundle's name without its suffix.
  kept = {"MorvaneU9_arm64", "Morvane0_arm64", "MorvaneS"};
  for (const auto& name : removed) data.write("update/" + name, "x");
  for (const auto& name : kept) data.write("update/" + name, "x");
  // This has the same name as a file deleted from the update folder. It has to survive, so the
  // deletion must go by the folder and not by a search across all paths.
  root.write("MorvaneS_arm64", "x");
  manager()->removeUpdateBundles();
  for (const auto& name : removed) EXPECT_FALSE(FileUtils::getInstance()->isFileExist(updateFolder() + name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(FileUtils::getInstance()->isFileExist(updateFolder() + name)) << name;
  EXPECT_TRUE(FileUtils::getInstance()->isFileExist(root.path() + "MorvaneS_arm64"));
}

// A zip file with the given entries (a name ending in "/" is a folder).
std::string writeZipFile(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, bytes] : entries) {
    zip_fileinfo info{};
    zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
    // Empty content is not written, but the entry is still opened and closed, so folders and empty
    // files get their headers.
    if (!bytes.empty()) zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    zipCloseFileInZip(zip);
  }
  // zipClose writes the central directory. Until then the file on disk is not a complete archive,
  // so patching or reading it has to wait.
  zipClose(zip, nullptr);
  return path;
}

// Rewrites a field of the local and the central header of the entry `name` in a
// zip file: the method (2 bytes) or the uncompressed size (4 bytes), as a damaged
// or hostile archive states them (both headers alike, so the reader sees one claim).
void patchZipEntry(const std::string& path, const std::string& name, bool method, uint32_t value) {
  // Opening for both input and output keeps the existing content. The patched fields keep their
  // width, so the file's length does not change and it can be overwritten in place.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto put = [&bytes](size_t at, uint32_t v, int width) {
    // Bytes go out lowest first: method 99 with width 2 is written as 63 00.
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
  };
  // Each tuple holds a signature and the offsets of name, method and size counted from it. The
  // method and size offsets are two larger in the central header, which has one more 2-byte field
  // in front of them.
  for (const auto& [signature, nameAt, methodAt, sizeAt] :
       {std::make_tuple(std::string("PK\x03\x04", 4), 30, 8, 22), std::make_tuple(std::string("PK\x01\x02", 4), 46, 10, 24)}) {
    for (size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 4)) {
      // Only the first name.size() characters are compared, so an entry whose longer name starts
      // with this one would be patched too. Keep the names within one archive distinct in that
      // respect.
      if (bytes.compare(at + nameAt, name.size(), name) != 0) continue;
      if (method) put(at + methodAt, value, 2);
      else put(at + sizeAt, value, 4);
    }
  }
  // The stream was read to its end, and a file stream needs a seek between reading and writing;
  // this one also brings the write back to the start.
  file.seekp(0);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// True only when every entry was extracted; otherwise the archive is kept and the
// log names the first entry that failed, and the entries that could be extracted are.
TEST_F(ScriptBundleTest, UnzipFileSucceedsOnlyWhenEveryEntryIsExtracted) {
  TempDir outside;
  const std::string target = data.path() + "out/";
  ASSERT_TRUE(FileUtils::getInstance()->createDirectory(target));
  ASSERT_EQ(symlink(outside.path().c_str(), (target + "link").c_str()), 0);
  // The target of this link does not exist. Writing through it would create "made" outside the
  // folder, which is what the cases look for afterwards.
  ASSERT_EQ(symlink((outside.path() + "made").c_str(), (target + "dangling").c_str()), 0);
  using Entries = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* name;
    Entries entries;
    // An empty function means that the archive is used as written.
    std::function<void(const std::string&)> damage;  // applied to the written archive
    bool ok;
    std::string firstFailed;                  // named in the log when not ok
    std::vector<std::string> extracted;       // below the target
    std::vector<std::string> notExtracted;    // below the target, or absolute
  };
  // The empty file is listed as not extracted although its case succeeds: an entry without bytes
  // creates no file and is no failure. In the lying case 16 bytes are stated as 8; in the bomb
  // case 4096 bytes are stated as 512 MiB. The cases share one target folder, so give new ones
  // file names of their own, or a file from an earlier case could satisfy or spoil a check.
  const std::vector<Case> cases = {
      {"folders, files and an empty file", {{"dir/", ""}, {"dir/a.txt", "alpha"}, {"empty.txt", ""}, {"deep/b.txt", "beta"}},
       nullptr, true, "", {"dir/a.txt", "deep/b.txt"}, {"empty.txt"}},
      {"a name climbing out", {{"c.txt", "gamma"}, {"../escape.txt", "no"}}, nullptr, false, "../escape.txt",
       {"c.txt"}, {data.path() + "escape.txt"}},
      {"a name climbing out inside", {{"dir/../../escape2.txt", "no"}, {"d.txt", "delta"}}, nullptr, false,
       "dir/../../escape2.txt", {"d.txt"}, {data.path() + "escape2.txt"}},
      {"an absolute name", {{outside.path() + "absolute.txt", "no"}}, nullptr, false, outside.path() + "absolute.txt", {},
       {outside.path() + "absolute.txt"}},
      {"a link planted in the folder", {{"link/through.txt", "no"}}, nullptr, false, "link/through.txt", {},
       {outside.path() + "through.txt"}},
      {"a dangling link planted in the folder", {{"dangling", "no"}}, nullptr, false, "dangling", {},
       {outside.path() + "made"}},
      {"a folder through a dangling link", {{"dangling/", ""}, {"dangling/x.txt", "no"}}, nullptr, false, "dangling/",
       {}, {outside.path() + "made"}},
      {"an unknown method", {{"e.txt", "epsilon"}, {"odd.txt", "odd"}},
       [](const std::string& zip) { patchZipEntry(zip, "odd.txt", true, 99); }, false, "odd.txt", {"e.txt"},
       {"odd.txt"}},
      {"a central directory that lies", {{"lie.txt", "sixteen bytes!!!"}},
       [](const std::string& zip) { patchZipEntry(zip, "lie.txt", false, 8); }, false, "lie.txt", {}, {"lie.txt"}},
      {"a bomb past the inflate limit", {{"bomb.bin", std::string(4096, 'b')}},
       [](const std::string& zip) { patchZipEntry(zip, "bomb.bin", false, 512u << 20); }, false, "bomb.bin", {},
       {"bomb.bin"}},
      {"past the entry limit", {{"1.txt", "1"}, {"2.txt", "2"}, {"3.txt", "3"}}, nullptr, false, "3.txt",
       {"1.txt", "2.txt"}, {"3.txt"}},
      {"past the byte limit", {{"small.txt", "abc"}, {"large.txt", std::string(200, 'l')}}, nullptr, false,
       "large.txt", {"small.txt"}, {"large.txt"}},
  };
  FileUtils* files = FileUtils::getInstance();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Failed archives stay on disk, so the counter gives each case a fresh file name.
    const std::string zip = writeZipFile(scratch.path() + "download" + std::to_string(++n) + ".zip", c.entries);
    if (c.damage) c.damage(zip);
    // The limits are picked by the case's name, so renaming one of these two cases silently takes
    // its limit away. With 2 entries allowed "3.txt" is the first to fail; with 100 bytes allowed
    // "small.txt" uses 3 and the 200 of "large.txt" no longer fit.
    ScriptBundleManager::setUnzipLimits(std::string(c.name) == "past the entry limit" ? 2 : 65536,
                                        std::string(c.name) == "past the byte limit" ? 100 : 1ull << 30);
    ::testing::internal::CaptureStdout();
    const bool ok = ScriptBundleManager::unzipFile(zip, target);
    const std::string logged = ::testing::internal::GetCapturedStdout();
    // The limits are static, so the usual ones are put back before the checks, where a failure
    // could otherwise leave small limits for later tests.
    ScriptBundleManager::setUnzipLimits(65536, 1ull << 30);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(files->isFileExist(zip), !c.ok);  // kept unless everything was extracted
    if (!c.ok) {
      // The log must name the first failing entry in archive order. For the folder through the
      // dangling link that is "dangling/", not the file below it.
      EXPECT_NE(logged.find("entry \"" + c.firstFailed + "\""), std::string::npos) << logged;
    }
    for (const std::string& name : c.extracted) EXPECT_TRUE(files->isFileExist(target + name)) << name;
    for (const std::string& name : c.notExtracted)
      EXPECT_FALSE(files->isFileExist(name[0] == '/' ? name : target + name)) << name;
  }
  EXPECT_TRUE(files->isDirectoryExist(target + "dir/"));
  EXPECT_EQ(files->getStringFromFile(target + "dir/a.txt"), "alpha");

  // Not a zip file, or one without entries: false, and the file is kept.
  const std::string junk = scratch.write("junk.zip", "not a zip");
  // An archive without entries has nothing that could fail, so it needs its own check to be
  // reported as false.
  const std::string none = writeZipFile(scratch.path() + "none.zip", {});
  for (const std::string& zip : {junk, none}) {
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(ScriptBundleManager::unzipFile(zip, target)) << zip;
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(files->isFileExist(zip)) << zip;
  }
}

// The sizes an archive states are claims: an entry that states 200 MB and holds
// 16 bytes is refused, and no block of the stated size is allocated on the way.
TEST_F(ScriptBundleTest, StatedEntrySizesAreNotAllocatedBeforeTheBytesArrive) {
  // The probe works only where the allocator can be watched; elsewhere the test is skipped,
  // because the size limit below could not be checked.
  if (!gxtest::LargestAllocation::available()) GTEST_SKIP() << "needs the sanitizer's allocator";
  const uint32_t stated = 200u << 20;
  const std::string download = writeZipFile(scratch.path() + "claim.zip", {{"claim.txt", "sixteen bytes!!!"}});
  patchZipEntry(download, "claim.txt", false, stated);
  // The index is valid, one module "a" with the content "b", so only the false size can cause the
  // refusal.
  const std::string bundle =
      writeZipFile(scratch.path() + "claim-index.zip", {{"index", std::string("\x01\x01" "a\x01" "b", 5)}});
  patchZipEntry(bundle, "index", false, stated);
  // The archive is read into memory before the probe is created, so the test's own buffers are not
  // meant to count towards the measured allocations.
  const std::string bundleBytes = FileUtils::getInstance()->getStringFromFile(bundle);
  std::vector<ScriptModule> target;

  gxtest::LargestAllocation largest;
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(ScriptBundleManager::unzipFile(download, data.path() + "claim/"));
  EXPECT_FALSE(manager()->readBundleArchive(reinterpret_cast<const unsigned char*>(bundleBytes.data()),
                                            bundleBytes.size(), target, false));
  ::testing::internal::GetCapturedStdout();
  // The bound is 1 MiB, while each archive states 200 MiB. Buffers that grow with the data stay
  // far below it; one reservation made from the header goes far over.
  EXPECT_LT(largest.bytes(), size_t{1} << 20);
  EXPECT_TRUE(target.empty());
}

}  // namespace

}  // namespace gx::test
