// Feeds arbitrary bytes to the keychain's fallback file ("keychain.json"): an item
// is loaded, then saved and removed. A file its reader refuses (too large, nested
// too deep) is set aside whole as ".refused" and the save starts a fresh file; a
// file that parses but is no keychain (not an object, a value that is not text)
// is left byte for byte and the save fails; a readable one holds the saved item
// afterwards, and its other items unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "FuzzScratchFolder.h"
#include "FuzzSeedFolder.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/SecretStore.h"

namespace {

constexpr const char* kKeychainFuzzService = "com.velmarsdk.app.game";

std::string keychainFuzzSlurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeKeychainSeeds(const std::string& folder) {
  std::ofstream(folder + "/items", std::ios::binary)
      << R"({"com.velmarsdk.app.game":"2F1A-ID","VX_loginToken":"tk-1"})";
  std::ofstream(folder + "/escapes", std::ios::binary) << R"({"a\u0000b":"\ud83d\ude00","":""})";
  std::ofstream(folder + "/not_text", std::ios::binary) << R"({"s":{"archived":1}})";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  vx::setLogSink([](const std::string&) {});
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_keychain_file_", writeKeychainSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& scratch = fuzzscratch::scratchFolder("fuzz_keychain_file_");
  fuzzscratch::emptyScratchFolder();
  const std::string folder = scratch + "keychain";
  const std::string path = folder + "/" + vx::FileSecretStore::kFileName;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vx::FileSecretStore store(folder);
  // The folder is made by the first save: a file in place beforehand.
  std::filesystem::create_directories(folder);
  fuzzscratch::writeScratchFile(path, data, size);

  const vx::SecretRead before = store.load("VX_loginToken");
  const bool readable = before.error.empty();
  const bool refused = before.error.rfind("cannot read the keychain file (", 0) == 0;
  const bool saved = store.save(kKeychainFuzzService, "ID-1");
  if (refused) {
    // Set aside whole; the save starts afresh with the one item.
    if (!saved || keychainFuzzSlurp(path + ".refused") != bytes) std::abort();
    if (store.load(kKeychainFuzzService).value != std::optional<std::string>("ID-1")) std::abort();
    if (store.load("VX_loginToken").value) std::abort();
    return 0;
  }
  if (!readable) {
    if (saved || keychainFuzzSlurp(path) != bytes) std::abort();
    return 0;
  }
  if (!saved) return 0;  // only when the items would pass the file's bound
  if (store.load(kKeychainFuzzService).value != std::optional<std::string>("ID-1")) std::abort();
  if (store.load("VX_loginToken").value != before.value) std::abort();
  if (!store.remove(kKeychainFuzzService) || store.load(kKeychainFuzzService).value) std::abort();
  return 0;
}
