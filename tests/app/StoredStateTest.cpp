// What the program stores is never lost to its own bounds: every kind of file it
// writes keeps within what its reader takes back, so a value that would pass the
// bound is refused (one line names it and the bound) and the file reads back
// whole after a restart; and the save-game of a script author keeps its counter
// across starts of the shipped `tolvik`. The timer's `--show-notification` run
// leaves every file outside the hand-over folder alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "OwnLuaRun.h"
#include "TolvikRunSupport.h"
#include "base/AccessToken.h"
#include "host/NotificationHandOver.h"
#include "platform/StoredFile.h"
#include "platform/host/UserFolders.h"
#include "platform/host/UserStore.h"
#include "renderer/Image.h"
#include "publisher-sdk/platform/KeyValueStore.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "support/DescriptorFlood.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

std::string storedStateSlurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lines of `log` holding both texts.
size_t linesWithBoth(const std::string& log, const std::string& one, const std::string& other) {
  size_t count = 0;
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    const std::string line = log.substr(start, end - start);
    if (line.find(one) != std::string::npos && line.find(other) != std::string::npos) ++count;
    start = end + 1;
  }
  return count;
}

// One kind of file the program writes: `write` stores a value under the name
// the refusal line must give, and `readBack` reads it with a fresh reader, as
// the next start would.
struct WrittenKind {
  const char* kind;
  StoredFileKind rule;
  std::string path;
  std::string name;
  std::function<bool(const std::string& value)> write;
  std::function<std::optional<std::string>()> readBack;
};

TEST(StoredStateTest, EveryWrittenKindRefusesAValuePastItsBoundAndReadsBackWhole) {
  const TempDir home;
  const std::string config = home.path() + "config/";
  const std::string sdk = home.path() + "sdk";
  const auto reloadUserStore = [&] { host::setUserFolders(config, home.path() + "cache/"); };
  reloadUserStore();
  const WrittenKind kinds[] = {
      {"user store", StoredFileKind::kUserStore, config + host::UserStore::kFileName, "save",
       [&](const std::string& value) {
         return host::UserStore::standard().set("save", value) && host::UserStore::standard().synchronize();
       },
       [&]() -> std::optional<std::string> {
         reloadUserStore();
         const auto item = host::UserStore::standard().get("save");
         if (!item || item->index() != 4) return std::nullopt;
         return std::get<std::string>(*item);
       }},
      {"publisher SDK user defaults", StoredFileKind::kSdkUserDefaults,
       sdk + "/" + vx::KeyValueStore::kFileName, "VX_save",
       [&](const std::string& value) { return vx::KeyValueStore(sdk).setText("VX_save", value); },
       [&] { return vx::KeyValueStore(sdk).getText("VX_save"); }},
      {"publisher SDK keychain", StoredFileKind::kSdkKeychain, sdk + "/keychain/" + vx::FileSecretStore::kFileName,
       "VX_save",
       [&](const std::string& value) { return vx::FileSecretStore(sdk + "/keychain").save("VX_save", value); },
       [&] { return vx::FileSecretStore(sdk + "/keychain").load("VX_save").value; }},
      {"handed-over notification", StoredFileKind::kHandedNotification, home.path() + "n/a.notification",
       home.path() + "n/a.notification",
       [&](const std::string& value) {
         return tolvik::desktop::writeHandedNotification(home.path() + "n/a.notification", {"T", value, "", 0});
       },
       [&]() -> std::optional<std::string> {
         tolvik::desktop::HandedNotification read;
         if (tolvik::desktop::takeHandedNotification(home.path() + "n/a.notification", &read) !=
             tolvik::desktop::Taken::kNotification) {
           return std::nullopt;
         }
         return read.body;
       }},
      {"access token file", StoredFileKind::kAccessToken, home.path() + "token", home.path() + "token",
       [&](const std::string& value) { return !publishAccessToken("Port", home.path() + "token", value).empty(); },
       [&]() -> std::optional<std::string> {
         std::string bytes;
         if (!readStoredFile(home.path() + "token", StoredFileKind::kAccessToken, &bytes).ok()) return std::nullopt;
         return bytes.substr(0, bytes.find('\n'));
       }},
  };
  for (const WrittenKind& k : kinds) {
    SCOPED_TRACE(k.kind);
    const std::uint64_t bound = storedFileRule(k.rule).maxBytes;
    ASSERT_TRUE(k.write("kept"));
    const std::string before = storedStateSlurp(k.path);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(k.write(std::string(bound + 1, 'x')));
    const std::string log = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWithBoth(log, k.name, "past its bound of " + std::to_string(bound) + " bytes"), 1u)
        << log.substr(0, 2000);
    EXPECT_EQ(storedStateSlurp(k.path), before);
    EXPECT_EQ(k.readBack(), std::optional<std::string>("kept"));
  }
  host::setUserFolders("", "");
}

// A store read or changed while the process has no descriptor left (a flood
// of console connections): that read or change fails with one log line, the
// file is neither set aside nor written, and once descriptors are back every
// value is there and the change goes through.
TEST(StoredStateTest, AStoreMetWithNoDescriptorLeftIsLeftWholeAndReadsBackOnceTheyAreBack) {
  const TempDir home;
  const std::string config = home.path() + "config/";
  const std::string sdk = home.path() + "sdk";
  host::setUserFolders(config, home.path() + "cache/");
  auto& userStore = host::UserStore::standard();
  ASSERT_TRUE(userStore.set("score", 42) && userStore.set("name", std::string("Ada")) && userStore.synchronize());
  ASSERT_TRUE(vx::FileSecretStore(sdk + "/keychain").save("a", "token-a"));
  ASSERT_TRUE(vx::FileSecretStore(sdk + "/keychain").save("b", "token-b"));
  ASSERT_TRUE(vx::KeyValueStore(sdk).setText("VX_a", "1") && vx::KeyValueStore(sdk).setText("VX_b", "2"));
  const std::string files[] = {config + host::UserStore::kFileName, sdk + "/keychain/" + vx::FileSecretStore::kFileName,
                               sdk + "/" + vx::KeyValueStore::kFileName};
  std::string before[3];
  for (int i = 0; i < 3; ++i) before[i] = storedStateSlurp(files[i]);
  host::setUserFolders(config, home.path() + "cache/");  // the next use reads the file again

  std::vector<std::string> sdkLines;
  const vx::LogSink previous = vx::setLogSink([&](const std::string& line) { sdkLines.push_back(line); });
  ::testing::internal::CaptureStdout();
  vx::FileSecretStore keychain(sdk + "/keychain");
  std::optional<vx::KeyValueStore> sdkDefaults;
  {
    DescriptorFlood flood;
    ASSERT_TRUE(flood.full());
    EXPECT_FALSE(userStore.get("score"));
    EXPECT_FALSE(userStore.set("other", 1));
    EXPECT_FALSE(keychain.load("a").value);
    EXPECT_FALSE(keychain.save("c", "token-c"));
    sdkDefaults.emplace(sdk);
    EXPECT_FALSE(sdkDefaults->getText("VX_a"));
    EXPECT_FALSE(sdkDefaults->setText("VX_c", "3"));
  }
  const std::string log = ::testing::internal::GetCapturedStdout();
  vx::setLogSink(previous);
  EXPECT_EQ(countOf(log, "UserStore: user store " + files[0] + " cannot be opened now (Too many open files)"), 2u)
      << log;
  std::string sdkLog;
  for (const std::string& line : sdkLines) sdkLog += line + "\n";
  EXPECT_EQ(sdkLines.size(), 3u) << sdkLog;
  EXPECT_EQ(countOf(sdkLog, "keychain: not saving c: cannot read the keychain file now"), 1u) << sdkLog;
  EXPECT_EQ(countOf(sdkLog, "user defaults: publisher SDK user defaults " + files[2] + " cannot be opened now"), 2u)
      << sdkLog;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(files[i]);
    EXPECT_EQ(storedStateSlurp(files[i]), before[i]);
    EXPECT_NE(::access((files[i] + ".refused").c_str(), F_OK), 0);
  }

  EXPECT_EQ(userStore.get("score"), std::optional<host::UserStore::Item>(42));
  EXPECT_TRUE(userStore.set("other", 1) && userStore.synchronize());
  EXPECT_TRUE(keychain.save("c", "token-c"));
  EXPECT_TRUE(sdkDefaults->setText("VX_c", "3"));
  host::setUserFolders(config, home.path() + "cache/");
  EXPECT_EQ(userStore.get("name"), std::optional<host::UserStore::Item>(std::string("Ada")));
  EXPECT_EQ(userStore.get("other"), std::optional<host::UserStore::Item>(1));
  for (const char* account : {"a", "b", "c"}) {
    EXPECT_EQ(vx::FileSecretStore(sdk + "/keychain").load(account).value, "token-" + std::string(account));
  }
  const vx::KeyValueStore reread(sdk);
  EXPECT_EQ(reread.getText("VX_a"), "1");
  EXPECT_EQ(reread.getText("VX_b"), "2");
  EXPECT_EQ(reread.getText("VX_c"), "3");
  host::setUserFolders("", "");
}

// The save-game of a script: a counter, a name and a blob of 17 MiB, which the
// store cannot take back at the next start. The blob is refused at each start,
// and the counter and the name come back every time.
TEST(StoredStateTest, ASaveGameKeepsItsCounterAndNameAcrossStartsWithATooLargeValueRefused) {
  EntryScripts scripts;
  scripts.main =
      "local ud = gx.UserDefault:getInstance()\n"
      "local counter = ud:getIntegerForKey('counter', 0) + 1\n"
      "local name = ud:getStringForKey('name', 'none')\n"
      "ud:setIntegerForKey('counter', counter)\n"
      "ud:setStringForKey('name', 'Ada of the North')\n"
      "ud:setStringForKey('blob', string.rep('x', 17 * 1024 * 1024))\n"
      "ud:flush()\n"
      "release_print(string.format('save-game %d %s %d', counter, name, #ud:getStringForKey('blob', '')))\n";
  const TempDir home;
  const std::string store = home.path() + "config/tolvik/" + host::UserStore::kFileName;
  const char* const expected[] = {"save-game 1 none 0", "save-game 2 Ada of the North 0",
                                  "save-game 3 Ada of the North 0"};
  for (const char* line : expected) {
    SCOPED_TRACE(line);
    const RunResult run = runOwnLua(scripts, "", home);
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 4000);
    EXPECT_EQ(countOf(run.output, std::string("[LUA-print] ") + line), 1u) << run.output.substr(0, 4000);
    EXPECT_EQ(countOf(run.output, "UserStore: \"blob\" is not set: the file would be "), 1u)
        << run.output.substr(0, 4000);
    EXPECT_EQ(run.output.find(" is refused ("), std::string::npos) << run.output.substr(0, 4000);
    struct stat info {};
    ASSERT_EQ(::stat(store.c_str(), &info), 0);
    EXPECT_LE(static_cast<std::uint64_t>(info.st_size), storedFileRule(StoredFileKind::kUserStore).maxBytes);
  }
}

// What the writer leaves when its run ends between the write and the rename: a
// child writing `path` past a file-size limit is killed by SIGXFSZ mid-write.
// The leftover's name in `path`'s folder; empty when none was left.
std::string leftoverOfAKilledWrite(const std::string& path) {
  const std::string bytes(65536, 'x');
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    writeStoredFile(path, bytes, 0644);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << path;
  const std::filesystem::path target(path);
  const std::string mark = "." + target.filename().string() + ".tolvik-";
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, mark.size(), mark) == 0) return name;
  }
  return "";
}

// Two starts of the shipped `tolvik`. The first finds what a killed run left
// (the writer's temporary files in every folder it writes, an entry of the store
// it cannot read): the leftovers go and nothing else does, whatever its name (a
// script's own ".tmp" files, the earlier versions' pattern), the store is copied
// aside before its first write leaves that entry out, and a script's keys with a
// carriage return, a line feed or a tab are stored while keys with a NUL byte are
// refused. The second reads every stored key back as itself and still finds
// every planted file.
TEST(StoredStateTest, LeftoversGoAndEveryKeyAScriptSetsReadsBackAtTheNextStart) {
  EntryScripts scripts;
  scripts.main =
      "local ud = gx.UserDefault:getInstance()\n"
      "local keys = {'a\\rb', 'a\\nb', 'a\\r\\nb', 'a\\tb', 'a\\0b', 'a\\0c'}\n"
      "if ud:getIntegerForKey('written', 0) == 0 then\n"
      "  for i, k in ipairs(keys) do ud:setIntegerForKey(k, i) end\n"
      "  ud:setIntegerForKey('written', 1)\n"
      "  ud:flush()\n"
      "else\n"
      "  local got = {}\n"
      "  for _, k in ipairs(keys) do got[#got + 1] = tostring(ud:getIntegerForKey(k, -1)) end\n"
      "  release_print('keys: ' .. table.concat(got, ' ') .. ' a=' .. ud:getIntegerForKey('a', -1))\n"
      "end\n";
  const TempDir home;
  const std::string store = home.path() + "config/tolvik/" + host::UserStore::kFileName;
  const std::string file = "<?xml version=\"1.0\"?>\n<defaults>\n<integer key=\"big\">4294967296</integer>\n</defaults>\n";
  home.write("config/tolvik/" + std::string(host::UserStore::kFileName), file);
  std::filesystem::create_directories(home.path() + "cache/tolvik");
  std::filesystem::create_directories(home.path() + "data/tolvik/notifications");
  std::vector<std::string> leftovers;
  for (const char* written : {"config/tolvik/user-defaults.xml", "cache/tolvik/UserDefault.xml",
                              "data/tolvik/shot.png", "data/tolvik/notifications/n.notification"}) {
    const std::string name = leftoverOfAKilledWrite(home.path() + written);
    ASSERT_FALSE(name.empty()) << written;
    leftovers.push_back(std::filesystem::path(written).parent_path().string() + "/" + name);
  }
  // A script's own files in its writable folder, and the earlier versions' pattern.
  const std::string kept[] = {"data/tolvik/progress.backup.tmp", "data/tolvik/level1.cache1.tmp",
                              "data/tolvik/draft.ABCDEF.tmp",    "data/tolvik/chunk.000001.tmp",
                              "config/tolvik/notes.tmp",         "config/tolvik/user-defaults.xml.Ab12Cd.tmp",
                              "data/tolvik/shot.png.QQQQQQ.tmp", "data/tolvik/notifications/n.notification.a1b2c3.tmp",
                              "data/tolvik/shot.png"};
  for (const std::string& name : kept) {
    const std::string path = home.write(name, "mine");
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  RunResult run = runOwnLua(scripts, "", home);
  ASSERT_EQ(run.status, 0) << run.output.substr(0, 4000);
  for (const std::string& name : leftovers) EXPECT_NE(::access((home.path() + name).c_str(), F_OK), 0) << name;
  for (const std::string& name : kept) EXPECT_EQ(storedStateSlurp(home.path() + name), "mine") << name;
  EXPECT_EQ(countOf(run.output, "temporary file left by an ended run removed from "), 4u) << run.output.substr(0, 4000);
  EXPECT_EQ(storedStateSlurp(store + ".bad"), file);
  EXPECT_EQ(countOf(run.output, "holds a NUL byte, which the store cannot keep; it is not set"), 2u)
      << run.output.substr(0, 4000);

  run = runOwnLua(scripts, "", home);
  ASSERT_EQ(run.status, 0) << run.output.substr(0, 4000);
  EXPECT_EQ(countOf(run.output, "[LUA-print] keys: 1 2 3 4 -1 -1 a=-1"), 1u) << run.output.substr(0, 4000);
  EXPECT_EQ(countOf(run.output, "temporary file"), 0u) << run.output.substr(0, 4000);
  for (const std::string& name : kept) EXPECT_EQ(storedStateSlurp(home.path() + name), "mine") << name;
}

// A picture saved past the player's file-size limit (`prlimit --fsize`): the
// write fails with EFBIG like any failed write, said in one line, its temporary
// file gone and the old picture whole, and the script hears false while the run
// goes on to its end with status 0.
TEST(StoredStateTest, ASavePastTheFileSizeLimitFailsAndTheRunGoesOn) {
  const TempDir home;
  // Noise does not compress: about 768 KB as a PNG, past a limit of 256 KB.
  constexpr int kSide = 512;
  std::vector<unsigned char> pixels(size_t(kSide) * kSide * 4);
  uint32_t seed = 12345;
  for (unsigned char& byte : pixels) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<unsigned char>(seed >> 24);
  }
  Image* noise = new Image();
  ASSERT_TRUE(noise->initWithRawData(pixels.data(), ssize_t(pixels.size()), kSide, kSide, 8));
  const std::string source = home.path() + "noise.png";
  ASSERT_TRUE(noise->saveToFile(source, true));
  noise->release();
  const std::string saved = home.write("data/tolvik/shot.png", "the old picture");
  EntryScripts scripts;
  scripts.main =
      "local image = gx.Image:new()\n"
      "local read = image:initWithImageFile('" + source + "')\n"
      "local path = gx.FileUtils:getInstance():getWritablePath() .. 'shot.png'\n"
      "release_print('picture read ' .. tostring(read) .. ', saved ' .. tostring(image:saveToFile(path)))\n";

  const RunResult run = runOwnLua(scripts, "", home, stage(), "prlimit --fsize=262144 env");
  EXPECT_EQ(run.status, 0) << run.output.substr(0, 4000);
  EXPECT_EQ(countOf(run.output, "[LUA-print] picture read true, saved false"), 1u) << run.output.substr(0, 4000);
  EXPECT_EQ(countOf(run.output, "Image: cannot write " + saved + " (File too large)"), 1u)
      << run.output.substr(0, 4000);
  EXPECT_EQ(storedStateSlurp(saved), "the old picture");
  std::vector<std::string> temporary;
  for (const auto& entry : std::filesystem::directory_iterator(home.path() + "data/tolvik")) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp") != std::string::npos) temporary.push_back(name);
  }
  EXPECT_EQ(temporary, std::vector<std::string>{}) << "no temporary file stays";
}

// `tolvik --show-notification FILE` as the timer runs it: a text file and a
// 100 MB file outside the hand-over folder are left as they are, with status 2.
TEST(StoredStateTest, TheNotificationRunLeavesFilesOutsideItsFolder) {
  const TempDir home;
  const std::string text = home.write("notes.txt", "my notes");
  const std::string large = home.path() + "large.bin";
  const int fd = ::open(large.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, off_t(100) << 20), 0);
  ::close(fd);
  const std::string shaped = home.write("data/tolvik/elsewhere/x.notification", "[Notification]\nBody=b\n");
  const std::string around = home.path() + "data/tolvik/notifications/../elsewhere/x.notification";
  for (const std::string& path : {text, large, shaped, around}) {
    SCOPED_TRACE(path);
    const RunResult run = runTolvik(home, "--show-notification '" + path + "'");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(countOf(run.output, "is not shown: "), 1u) << run.output;
  }
  EXPECT_EQ(storedStateSlurp(text), "my notes");
  struct stat info {};
  ASSERT_EQ(::stat(large.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, off_t(100) << 20);
  EXPECT_EQ(storedStateSlurp(shaped), "[Notification]\nBody=b\n");
}

}  // namespace
}  // namespace gx::test
