/*
 * Gives a game test its own folders, keys and director, and takes the singletons of the game down
 * again afterwards. SetUp() must have run before the packing helpers, because they take the keys
 * it makes; they write their sources to the scratch folder and run the respack program on them.
 * The encryption and zip helpers depend on no fixture state. TearDown() follows an order of its
 * own: the objects go first, then the director, and the file utilities last.
 */
#include "GameFixture.h"

#include <minizip/zip.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "DeviceStatus.h"
#include "GameModuleHooks.h"
#include "KXEngineUtil.h"
#include "LuaSessionManager.h"
#include "ResourceManager.h"
#include "ScriptBundleManager.h"
#include "Tolvik.h"
#include "astar/MapAStar.h"
#include "bridge/KXAudioManager.h"
#include "debug/KXHttpServer.h"
#include "notify/KXPushNotificationCenter.h"
#include "notify/KXPushNotificationCenterIOS.h"
#include "user/UserSystemManager.h"
#include "audio/AudioEngine.h"
#include "base/AutoreleasePool.h"
#include "base/ScriptEngineManager.h"
#include "engine/rmi/Communicator.h"
#include "network/HttpClient.h"
#include "platform/FileUtils.h"
#include "platform/ZipArchive.h"
#include "platform/UserDefault.h"
#include "platform/ZipUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "platform/host/UserFolders.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"
#include "support/RunCommand.h"

namespace gx::test {

namespace {

// A network monitor that reports nothing unless told.
class QuietReachability : public NetworkReachability {
 public:
  void start() override {}
  void stop() override {}
  int currentStatus() override { return 0; }
};

// The characters run from 33 to 122, printable and without a space. With first = 3 the key begins
// with 36, 43, 50; as 7 and 90 share no factor, the pattern repeats after 90 characters.
std::string testKeyText(size_t length, char first) {
  std::string key;
  for (size_t i = 0; i < length; ++i) key += static_cast<char>(33 + (first + i * 7) % 90);
  return key;
}

// Enciphers the n words in place with XXTEA. n must be at least 1, since it divides 52 and v[n -
// 1] is read at once.
void encryptGameTestWords(uint32_t* v, uint32_t n, const uint32_t k[4]) {
  const uint32_t delta = 0x9e3779b9;
  // Short inputs get more rounds: 2 words take 6 + 26 = 32, and more than 52 words take 6.
  uint32_t rounds = 6 + 52 / n, sum = 0, z = v[n - 1], y;
  do {
    sum += delta;
    const uint32_t e = (sum >> 2) & 3;
    uint32_t p;
    for (p = 0; p < n - 1; p++) {
      y = v[p + 1];
      z = v[p] += (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)));
    }
    y = v[0];
    // The last word has the first as its neighbour, which closes the ring; p is n - 1 here and
    // still picks the key word.
    z = v[n - 1] += (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)));
  } while (--rounds);
}

}  // namespace

std::string xxteaEncryptForGameTest(const std::string& plain, const std::string& key) {
  // The text is rounded up to whole words, with one more for its length: 5 bytes take 2 + 1 = 3
  // words. The zero fill pads the last text word.
  std::vector<uint32_t> v((plain.size() + 3) / 4 + 1, 0);
  std::memcpy(v.data(), plain.data(), plain.size());
  v.back() = static_cast<uint32_t>(plain.size());
  uint32_t k[4] = {0, 0, 0, 0};
  // Bytes of the key after the sixteenth are ignored, and a shorter key is filled up with zeros.
  std::memcpy(k, key.data(), key.size() < 16 ? key.size() : 16);
  encryptGameTestWords(v.data(), static_cast<uint32_t>(v.size()), k);
  return std::string(reinterpret_cast<const char*>(v.data()), v.size() * 4);
}

std::string zipForGameTest(const std::string& entryName, const std::string& bytes) {
  TempDir dir;
  const std::string path = dir.path() + "one.zip";
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return std::string();
  zip_fileinfo info{};
  zipOpenNewFileInZip(zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
  zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
  zipCloseFileInZip(zip);
  // Closing writes the archive's central directory, so the file must not be read before this.
  zipClose(zip, nullptr);
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void GameFixture::SetUp() {
  // The old object goes first and the default bundle is set before getInstance(), so the new
  // object is made with this test's root in place.
  FileUtils::destroyInstance();
  FileUtilsLinux::setDefaultBundle(root.path(), "org.tolvik.test");
  FileUtils::getInstance()->setWritablePath(data.path());
  host::setUserFolders(user.path(), user.path());
  directorScope = std::make_unique<testing::DirectorScope>();
  // The dispatcher starts delivering once a GL view is set; these tests have none.
  directorScope->director->getEventDispatcher()->setEnabled(true);
  // Lengths and starting values differ, so the four keys differ and one cannot stand in for
  // another unnoticed.
  keys.scriptBundle = testKeyText(150, 3);
  keys.remapList = testKeyText(16, 5);
  keys.gameFileList = testKeyText(50, 11);
  keys.pack1List = testKeyText(47, 17);
  tolvik::setGameKeys(keys);
  QDNetworkUtil::setReachability(std::make_unique<QuietReachability>());
}

void GameFixture::TearDown() {
  // The tick belongs to this test's director; the next run schedules its own.
  Tolvik::stopNetworkTick();
  CLuaSessionManager::destroyInstance();
  cde::CCommunicatorManager::destroyInstance();
  KXEngineUtil::destroyInstance();
  gx::ScriptEngineManager::destroyInstance();
  MapAStar::destroyInstance();
  ScriptBundleManager::destroyInstance();
  // These limits are static and outlive the instance, so a test that changed them would pass its
  // values on without this reset.
  ScriptBundleManager::setUnzipLimits(65536, 1ull << 30);
  gx::ZipArchive::setMaxEntryBytes(size_t(256) << 20);
  ResourceManager::destroyInstance();
  ResourceManager::resetListsForTests();
  QDDeviceStatusListener::destroyInstance();
  QDNetworkUtil::destroyInstance();
  Tolvik::destroyInstance();
  Tolvik::setGlyphMetricsSource(nullptr);
  KXHttpServer::destroyInstance();
  KXPushNotificationCenter::destroyInstance();
  KXPushNotificationCenter_iOS::destroyInstance();
  KXAudioManager::destroyInstance();
  UserSystemManager::destroyInstance();
  network::HttpClient::destroyInstance();
  experimental::AudioEngine::end();
  // Autoreleased objects are let go while the director still exists, in case their destructors
  // need it.
  PoolManager::getInstance()->getCurrentPool()->clear();
  directorScope.reset();
  ScriptHandlerMgr::destroyInstance();
  PoolManager::destroyInstance();
  clearLuaRegistrars();
  clearGameModuleRegistrars();
  LuaTypeNames::instance().clear();
  tolvik::setGameKeys(tolvik::GameKeys());
  ZipUtils::clearCCZKey();
  UserDefault::destroyInstance();
  host::setUserFolders("", "");
  // Mirrors SetUp(): the object that used the test's folders is dropped before the default bundle
  // is cleared.
  FileUtils::destroyInstance();
  FileUtilsLinux::setDefaultBundle("", "");
}

std::string GameFixture::keyFile(const std::string& key) {
  // The counter runs on across tests, so two calls never share a file name and an earlier key file
  // keeps its content.
  static int counter = 0;
  return scratch.write("key" + std::to_string(++counter), key);
}

void GameFixture::packBundle(const std::string& path, const std::map<std::string, std::string>& modules) {
  static int counter = 0;
  const std::string folder = "bundle" + std::to_string(++counter) + "/";
  // Writing a placeholder and removing it leaves an existing folder even when there are no
  // modules, and respack does not find the placeholder in it.
  scratch.write(folder + ".keep", "");
  std::remove((scratch.path() + folder + ".keep").c_str());
  for (const auto& [name, content] : modules) scratch.write(folder + name + ".lua", content);
  // The key travels in a file, so its quote characters never reach the shell. The paths stand in
  // single quotes and must not contain one themselves.
  const std::string command = std::string(TOLVIK_RESPACK) + " bundle --key-file '" + keyFile(keys.scriptBundle) +
                              "' '" + scratch.path() + folder + "' '" + path + "'";
  // A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(runCommand(command), 0) << command;
}

void GameFixture::packList(const std::string& kind, const std::string& path, const std::string& text) {
  // A kind other than "remap" and "files" takes the pack1 key.
  const std::string key = kind == "remap" ? keys.remapList : kind == "files" ? keys.gameFileList : keys.pack1List;
  const std::string input = scratch.write("list-" + kind, text);
  const std::string command = std::string(TOLVIK_RESPACK) + " list " + kind + " --key-file '" + keyFile(key) + "' '" +
                              input + "' '" + path + "'";
  ASSERT_EQ(runCommand(command), 0) << command;
}

}  // namespace gx::test
