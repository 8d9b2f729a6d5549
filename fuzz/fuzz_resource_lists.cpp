// The resource manager's enciphered file lists. The first byte picks the list
// (remap list, game file list, pack-1 list) and whether the rest is the list's
// text, packed here as respack packs it (zip, stored for speed, then XXTEA under
// the list's key),
// or the bytes of the list file as downloaded. The lists are process-wide: they
// are forgotten after each input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratchFolder.h"
#include "FuzzSeedFolder.h"
#include "GameKeys.h"
#include "ResourceManager.h"
#include "ScriptPacking.h"
#include "base/Size.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

namespace {

constexpr size_t kMaxListInput = 32 * 1024;
const char* const kListNames[3] = {"remap.list", "files.list", "pack1.list"};

const tolvik::GameKeys& listKeys() {
  static const tolvik::GameKeys keys = [] {
    tolvik::GameKeys k;
    k.remapList = "fuzz-remap-key";
    k.gameFileList = "fuzz-files-key-0123456789abcdef";
    k.pack1List = "";  // a list read without a key
    return k;
  }();
  return keys;
}

// The reference points into the static key set, so it stays valid for the whole process. A kind
// other than 0 or 1 gets the pack-1 key.
const std::string& listKey(int kind) {
  return kind == 0 ? listKeys().remapList : kind == 1 ? listKeys().gameFileList : listKeys().pack1List;
}

// An empty key skips the encryption, so a pack-1 list stays a plain zip archive.
std::string packList(int kind, const std::string& text) {
  const std::string zipped = respack::zipOneEntry("list", text, true);
  return listKey(kind).empty() ? zipped : respack::xxteaEncrypt(zipped, listKey(kind));
}

void writeListSeed(const std::string& folder, const char* name, int kind, bool packed, const std::string& text) {
  // Bit 2 set means the rest is taken as file bytes, so those seeds are packed here beforehand.
  // The game file list as a file gets 1 | 4 = 5, which the target reads back as kind 5 & 3 = 1,
  // not packed.
  const std::string seed = std::string(1, static_cast<char>(kind | (packed ? 0 : 4))) + (packed ? text : packList(kind, text));
  fuzzscratch::writeScratchFile(folder + "/" + name, seed.data(), seed.size());
}

void writeListSeeds(const std::string& folder) {
  // Two names of 32 characters each, joined with no separator on the first line of the file list.
  const std::string nameA(32, 'a'), nameB = "0123456789abcdef0123456789ABCDEF";
  const std::string files = nameA + nameB + "\nimg/a.png,64,32\nno comma here\nsnd/b.ogg,0,0\n";
  const std::string remap = "img/a.png=img/a-2.png\nnot a remap line\n=empty\nx=\n";
  const std::string pack1 = "img/a.png\nsnd/b.ogg\n\nlast without a line feed";
  writeListSeed(folder, "remap-text", 0, true, remap);
  writeListSeed(folder, "files-text", 1, true, files);
  writeListSeed(folder, "pack1-text", 2, true, pack1);
  writeListSeed(folder, "remap-file", 0, false, remap);
  writeListSeed(folder, "files-file", 1, false, files);
  writeListSeed(folder, "pack1-file", 2, false, pack1);
}

const std::string& listScratch() { return fuzzscratch::scratchFolder("fuzz_resource_lists_"); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_resource_lists_seeds_", writeListSeeds);
  // The manager must hold the same keys packList uses, or packed text would not decipher back to
  // the input.
  tolvik::setGameKeys(listKeys());
  gx::FileUtils::getInstance()->setSearchPaths({listScratch()});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An empty input has no selector byte, and size - 1 below would wrap around.
  if (size == 0 || size > kMaxListInput) return 0;
  // The remainder keeps the index within the three lists: low bits 3 fold back to 0, the remap
  // list.
  const int kind = (data[0] & 3) % 3;
  const bool packed = !(data[0] & 4);
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string bytes = packed ? packList(kind, rest) : rest;
  gx::FileUtils* files = gx::FileUtils::getInstance();
  files->setFilenameLookupDictionary(gx::ValueMap());
  // Folder and name are joined as they stand, so the scratch folder's string has to end in a
  // separator.
  fuzzscratch::writeScratchFile(listScratch() + kListNames[kind], bytes.data(), bytes.size());

  gx::ResourceManager* manager = gx::ResourceManager::getInstance();
  gx::Size size2d;
  switch (kind) {
    case 0: manager->updateFilenameLookupDictionary(); break;
    case 1:
      manager->updateGameFileList(kListNames[1]);
      manager->getImageSizeCheck("img/a.png", size2d);
      manager->isFileExistGame("snd/b.ogg");
      break;
    default:
      manager->updatePack1List(kListNames[2]);
      manager->isFileExistPack1("img/a.png");
      break;
  }
  // Runs for each kind; the remap seed has a line for this very name.
  files->fullPathForFilename("img/a.png");
  // State left behind would make a result depend on earlier inputs, so a crash might not repeat
  // from its own input.
  gx::ResourceManager::resetListsForTests();
  files->setFilenameLookupDictionary(gx::ValueMap());
  files->purgeCachedEntries();
  return 0;
}
