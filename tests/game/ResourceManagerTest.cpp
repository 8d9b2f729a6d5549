// The resource lists, the download hook and the picture container key.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "GameKeys.h"
#include "SettingsStrings.h"
#include "ResourceManager.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "platform/ZipUtils.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "support/EnvironmentMissing.h"
#include "support/HeadlessGL.h"
#include "support/PlantedFiles.h"
#include "support/RunCommand.h"

namespace gx::test {

namespace {

// Packs small encrypted resource lists, loads them through the resource manager and checks which
// paths then resolve, which sizes they report and which missing files are asked for. A test first
// writes or packs a list below the temporary root, then calls the matching update method, and only
// then queries the manager, since the queries answer from the tables that the update filled. Later
// tests run the packer as a separate program and read settings files, comparing exit codes and
// captured log text. The manager, the cipher key for pictures and the texture miss reporter are
// process-wide state, so some tests clear them explicitly.
const std::string kOnDiskNameA(32, 'A');
const std::string kOnDiskNameB(32, 'B');

class ResourceManagerTest : public GameFixture {
 protected:
  ResourceManager* manager() { return ResourceManager::getInstance(); }
  // A game file list written by hand (the packer refuses malformed ones).
  void writeRawGameFileList(const std::string& name, const std::string& text) {
    // The text is zipped under the entry name "list" first and the archive is enciphered second,
    // so the manager has to decipher before it can unzip. Swapping the two steps would give a file
    // it cannot open, and the malformed text inside would never be reached.
    root.write(name, xxteaEncryptForGameTest(zipForGameTest("list", text), keys.gameFileList));
  }
};

TEST_F(ResourceManagerTest, AGameFileListMapsPathsToNamesAndSizes) {
  // The header is one run of 64 characters, cut into two names of 32. Three lines follow, yet the
  // list is accepted, so the line without a comma does not need a name of its own.
  writeRawGameFileList("files.list", kOnDiskNameA + kOnDiskNameB + "\nimg/a.png,64,32\nno comma here\nsnd/b.ogg,0,0\n");
  root.write(kOnDiskNameA, "picture");
  manager()->updateGameFileList("files.list");
  EXPECT_TRUE(manager()->isLoadedGameFileList());
  EXPECT_TRUE(manager()->isFileExistGame("img/a.png"));
  EXPECT_TRUE(manager()->isFileExistGame("snd/b.ogg"));
  EXPECT_FALSE(manager()->isFileExistGame("no comma here"));
  EXPECT_EQ(manager()->getImageSize("img/a.png"), Size(64, 32));
  EXPECT_EQ(manager()->getImageSize("snd/b.ogg"), Size(0, 0));
  EXPECT_EQ(manager()->getImageSize("unknown.png"), Size(0, 0));
  // The start value is neither zero nor a listed size, so an unknown path that wrote anything at
  // all into the out parameter would show.
  Size untouched(1, 2);
  EXPECT_FALSE(manager()->getImageSizeCheck("unknown.png", untouched));
  EXPECT_EQ(untouched, Size(1, 2));
  // The lookup turns the listed path into the 32-character name directly below the root; the img/
  // folder of the path plays no part on disk.
  EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("img/a.png"), root.path() + kOnDiskNameA);
}

TEST_F(ResourceManagerTest, MalformedGameFileListsAreRefusedAndThePreviousTableKept) {
  // The packer takes one line per file, with the on-disk name, a tab, then path, width and height.
  // The raw form used for the bad lists below has the names joined in front instead.
  packList("files", root.path() + "good.list", kOnDiskNameA + "\tkept.png,1,1\n");
  manager()->updateGameFileList("good.list");
  ASSERT_TRUE(manager()->isFileExistGame("kept.png"));
  // The first case has 32 header characters, so one name for two lines. The second has 35, which
  // leaves three characters after the only whole name.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"fewer names than lines", kOnDiskNameA + "\na.png,1,1\nb.png,2,2\n"},
      {"header not a multiple of 32", kOnDiskNameA + "xyz\na.png,1,1\n"},
      {"no line feed after the header", kOnDiskNameA},
      {"no text", ""},
  };
  for (const auto& c : cases) {
    writeRawGameFileList("bad.list", c.text);
    manager()->updateGameFileList("bad.list");
    // The flag tells how the last update went, not whether a table is present: it is false here
    // while kept.png is still listed.
    EXPECT_FALSE(manager()->isLoadedGameFileList()) << c.what;
    EXPECT_TRUE(manager()->isFileExistGame("kept.png")) << c.what;
    // The first two cases contain a valid line for a.png, so this catches a reader that fills the
    // live table before it has checked the whole list.
    EXPECT_FALSE(manager()->isFileExistGame("a.png")) << c.what;
  }
  manager()->updateGameFileList("no such list");
  EXPECT_FALSE(manager()->isLoadedGameFileList());
  EXPECT_TRUE(manager()->isFileExistGame("kept.png"));
}

TEST_F(ResourceManagerTest, TheGameFileListReplacesTheRemapDictionary) {
  // A line is split at its first equals sign, so "x=y=z" maps x to the file "y=z". The line
  // without a sign and the blank line do not stop the ones after them from being read.
  packList("remap", root.path() + "remap.list", "old.png=new.png\nno equals sign\n\nx=y=z\nlast=unterminated");
  root.write("new.png", "n");
  root.write("y=z", "yz");
  manager()->updateFilenameLookupDictionary();
  FileUtils* files = FileUtils::getInstance();
  EXPECT_EQ(files->fullPathForFilename("old.png"), root.path() + "new.png");
  EXPECT_EQ(files->fullPathForFilename("x"), root.path() + "y=z");
  EXPECT_EQ(files->fullPathForFilename("last"), "");

  packList("files", root.path() + "files.list", kOnDiskNameA + "\tother.png,1,1\n");
  // new.png is still on disk and this list does not mention old.png, so the empty result below can
  // only come from the remap entries having been dropped.
  manager()->updateGameFileList("files.list");
  EXPECT_EQ(files->fullPathForFilename("old.png"), "");
}

TEST_F(ResourceManagerTest, MissingFilesAreRequestedOnceAndOnlyWhenListed) {
  // Neither on-disk name is written to the root, so both listed pictures count as missing.
  packList("files", root.path() + "files.list", kOnDiskNameA + "\timg/a.png,8,8\n" + kOnDiskNameB + "\timg/b.png,8,8\n");
  manager()->updateGameFileList("files.list");
  std::vector<std::string> requested;
  manager()->addDownloadResEventHandler([&](const std::string& path) { requested.push_back(path); });
  // Four calls lead to one request: the second is a repeat, the third path is not in the list and
  // the fourth is empty.
  manager()->toDownloadRes("img/a.png");
  manager()->toDownloadRes("img/a.png");
  manager()->toDownloadRes("unknown.png");
  manager()->toDownloadRes("");
  EXPECT_EQ(requested, std::vector<std::string>{"img/a.png"});

  // The texture cache reports its misses through the registered manager.
  HeadlessGL gl;
  // The texture cache needs a GL context. Without one the test ends here, after the checks on
  // direct requests have already run.
  if (!gl.ok()) return environmentMissing(gl.error());
  ASSERT_EQ(MissingResourceReporter::get(), manager());
  auto* cache = new TextureCache(Director::getInstance()->getScheduler());
  Texture2D* texture = cache->addImage("img/b.png");
  // Either a null pointer or the placeholder texture is acceptable for a missing picture. What
  // counts is that the miss reached the handler, which has not been asked for img/b.png before.
  EXPECT_TRUE(texture == nullptr || texture->isDefaultTexture());
  cache->release();
  EXPECT_EQ(requested, (std::vector<std::string>{"img/a.png", "img/b.png"}));

  // A new manager (after a purge) asks again, and forgets the hook.
  ResourceManager::destroyInstance();
  // The reporter pointer has to be cleared together with the manager, or the next texture miss
  // would call into a destroyed object.
  EXPECT_EQ(MissingResourceReporter::get(), nullptr);
  // manager() gets a new instance here, which has no handler, so the list of requests stays at two
  // entries.
  manager()->toDownloadRes("img/a.png");
  EXPECT_EQ(requested.size(), 2u);
}

TEST_F(ResourceManagerTest, ArrivalsAreAnnouncedWithThePathAndTheLoadingImageIsHandedOutOnce) {
  std::vector<std::string> arrived;
  // The event carries a C string, which the listener copies into its own std::string at once, so
  // nothing depends on how long the sender's buffer lives.
  Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      "missing_resource_get", [&](EventCustom* event) { arrived.push_back(static_cast<const char*>(event->getUserData())); });
  // The path is 408 characters long (4 + 400 + 4), so a message built in a short fixed buffer
  // would arrive cut and fail the comparison.
  const std::string longPath = "dir/" + std::string(400, 'x') + ".png";
  manager()->finishMissingRes("a.png");
  manager()->finishMissingRes(longPath);
  EXPECT_EQ(arrived, (std::vector<std::string>{"a.png", longPath}));

  manager()->setDefaultLoadingImage("loading.png");
  EXPECT_EQ(manager()->getDefaultLoadingImage(), "loading.png");
  EXPECT_EQ(manager()->getDefaultLoadingImage(), "");
  EXPECT_EQ(manager()->getCodeRenameWords().size(), 50u);
}

TEST_F(ResourceManagerTest, ThePackerRefusesWhatItCannotPackAndWritesNothing) {
  const std::string key = keyFile("some key");
  const std::string empty = keyFile("");
  const std::string badList = scratch.write("bad.txt", "short\tpath.png,1,1\n");
  const std::string goodList = scratch.write("good.txt", kOnDiskNameA + "\tpath.png,1,1\n");
  const std::string out = scratch.path() + "out.bin";
  // Status 1 stands for input the packer reads and refuses, status 2 for a command line it cannot
  // act on, such as a missing key option or an unknown list kind.
  const struct {
    const char* what;
    std::string arguments;
    int status;
  } cases[] = {
      {"a name that is not 32 characters", "list files --key-file '" + key + "' '" + badList + "' '" + out + "'", 1},
      {"an empty key file", "list files --key-file '" + empty + "' '" + goodList + "' '" + out + "'", 1},
      {"no key file", "bundle '" + scratch.path() + "' '" + out + "'", 2},
      {"an unknown list", "list other --key-file '" + key + "' '" + goodList + "' '" + out + "'", 2},
      {"a bundle of no folder", "bundle --key-file '" + key + "' '" + goodList + "' '" + out + "'", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runCommand(std::string(TOLVIK_RESPACK) + " " + c.arguments), c.status) << c.what;
    // The output path is shared by all the cases, so a file left behind by one would also fail the
    // ones after it.
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(out)) << c.what;
  }
}

TEST_F(ResourceManagerTest, ThePack1ListIsReadOnce) {
  packList("pack1", root.path() + "p1.list", "a.png\nb.png\n");
  packList("pack1", root.path() + "p2.list", "c.png\n");
  manager()->updatePack1List("p1.list");
  // The second call names a valid list with other content, yet the first table stays: later calls
  // neither replace nor extend it.
  manager()->updatePack1List("p2.list");
  EXPECT_EQ(manager()->getPack1List(), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_TRUE(manager()->isFileExistPack1("b.png"));
  EXPECT_FALSE(manager()->isFileExistPack1("c.png"));
}

TEST_F(ResourceManagerTest, TheDemoPictureOpensWithTheSettingsKeyOnly) {
  // These 32 hex digits make a 16-byte key. The packer and the settings file get the same text, so
  // the test also covers both sides parsing it alike.
  const std::string hex = "00112233445566778899aabbccddeeff";
  const std::string packed = root.path() + "demo.gxzp";
  ASSERT_EQ(runCommand(std::string(TOLVIK_RESPACK) + " gxzp --key " + hex + " '" + TOLVIK_SOURCE_DIR +
                       "/demo/images/demo.png' '" + packed + "'"),
            0);
  const std::string settings = data.write("settings.json", "{\"containerKey\": \"" + hex + "\"}");
  tolvik::GameKeys read;
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(tolvik::loadGameSettings(settings, &read));
  const std::string out = ::testing::internal::GetCapturedStdout();
  // The settings hold only the container key. Loading still succeeds, and the absent script key is
  // merely logged.
  EXPECT_NE(out.find("setting \"scriptBundleKey\" is missing"), std::string::npos) << out;
  ASSERT_TRUE(read.hasContainerKey);
  // The picture key is static state in ZipUtils. It must be set before the image is read, and
  // clearing it further down both proves that the key was needed and keeps it from reaching later
  // tests.
  ZipUtils::setCCZKey(read.containerKey);
  Image* image = new Image();
  EXPECT_TRUE(image->initWithImageFile(packed));
  EXPECT_EQ(image->getWidth(), 32);
  image->release();

  ZipUtils::clearCCZKey();
  image = new Image();
  EXPECT_FALSE(image->initWithImageFile(packed));
  image->release();
}

TEST_F(ResourceManagerTest, SettingsFilesThatCannotBeReadAreOneLogLineEach) {
  const struct {
    const char* what;
    const char* text;  // nullptr: no file
    const char* line;
  } cases[] = {
      {"missing", nullptr, "no settings file at"},
      {"not JSON", "{\"scriptBundleKey\": ", "is not a JSON object"},
      {"an array", "[1]", "is not a JSON object"},
      {"bad container key", "{\"containerKey\": \"xyz\"}", "\"containerKey\" in"},
      {"a key that is a number", "{\"remapListKey\": 5}", "\"remapListKey\" in"},
  };
  for (const auto& c : cases) {
    const std::string path = data.path() + "s.json";
    // The cases share one path, so the file of the previous case is removed first; a case with
    // null text then really has no file.
    FileUtils::getInstance()->removeFile(path);
    if (c.text) data.write("s.json", c.text);
    tolvik::GameKeys read;
    ::testing::internal::CaptureStdout();
    tolvik::loadGameSettings(path, &read);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(c.line), std::string::npos) << c.what << ": " << out;
    EXPECT_FALSE(read.hasContainerKey) << c.what;
  }
}

// A hostile program's file in the settings' place: refused at once with one
// line, left as it is, and every reader of the settings goes on without it.
TEST_F(ResourceManagerTest, APlantedSettingsFileIsRefusedAtOnceByEveryReader) {
  for (const PlantedCase& c : plantedCases()) {
    SCOPED_TRACE(c.name);
    const std::string path = data.path() + "planted-" + std::to_string(static_cast<int>(c.planted)) + ".json";
    ASSERT_TRUE(plant(path, c.planted, PlantedFormat::kJson));
    tolvik::GameKeys read;
    // Starting from true means that the expected false has to come from the loader itself.
    bool loaded = true;
    std::map<std::string, std::string> texts;
    ::testing::internal::CaptureStdout();
    // The time limit turns a reader that blocks on a planted file into a failure instead of a test
    // run that hangs.
    returnsWithin(10, "reading planted settings", [&] {
      loaded = tolvik::loadGameSettings(path, &read);
      texts = tolvik::readTextSettings(path, {"consoleToken"});
    });
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(stillPlanted(path, c.planted));
    // Two readers open the file, but one refusal line in total is expected. The truncated file is
    // the exception: it must still fail to load, without being reported as refused.
    const size_t refusals = c.planted == Planted::kTruncated ? 0u : 1u;
    size_t said = 0;
    for (size_t at = out.find("is refused ("); at != std::string::npos; at = out.find("is refused (", at + 1)) ++said;
    EXPECT_EQ(said, refusals) << out;
  }
}

// The text keys open 16-byte ciphers: a longer key is taken whole, and one line says
// how much of it is used, without the key.
TEST_F(ResourceManagerTest, AKeyLongerThanItsCipherUsesIsOneLogLine) {
  // The three keys are 40, 16 and 17 bytes long: far over the limit, exactly on it, and one byte
  // past it. Only the first and the last may be logged.
  const std::string longKey(40, 'k');
  const std::string settings =
      data.write("long.json", "{\"scriptBundleKey\": \"" + longKey + "\", \"remapListKey\": \"" +
                                  std::string(16, 'r') + "\", \"gameFileListKey\": \"" + std::string(17, 'g') + "\"}");
  tolvik::GameKeys read;
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(tolvik::loadGameSettings(settings, &read));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("setting \"scriptBundleKey\" in " + settings + " is 40 bytes long; only its first 16 are used"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("setting \"gameFileListKey\" in " + settings + " is 17 bytes long; only its first 16 are used"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("\"remapListKey\" in"), std::string::npos) << "16 bytes are all used: " << out;
  // Searching for the first 16 characters also catches a message that prints just the part of the
  // key in use.
  EXPECT_EQ(out.find(longKey.substr(0, 16)), std::string::npos) << "the key reached the log: " << out;
  // The loader stores all 40 bytes; cutting the key to 16 is left to the cipher. The settings path
  // is kept beside the keys so that later messages can name the file.
  EXPECT_EQ(read.scriptBundle, longKey);
  EXPECT_EQ(read.settingsFile, settings);
}

}  // namespace

}  // namespace gx::test
