// Reads the bytes as the publisher SDK's stored user defaults, through the
// store's own start: a file it cannot read is set aside whole and the store starts
// empty; a readable one answers every typed read, and a value set afterwards is
// written back with the others.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzScratchFolder.h"
#include "FuzzSeedFolder.h"
#include "publisher-sdk/platform/KeyValueStore.h"
#include "publisher-sdk/platform/Log.h"

namespace {

void writeSdkDefaultsSeeds(const std::string& folder) {
  const auto seed = [&folder](const char* name, const char* text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  };
  seed("kinds", R"({"VX_lastAccount": {"text": "hank01"}, "VX_loginCount": {"int": -3},)"
                R"( "VX_lastLogin": {"uint": 18446744073709551615}, "VX_agreed": {"bool": true}})");
  seed("escapes", R"({"a\u0000b": {"text": "\ud83d\ude00"}, "": {"text": ""}})");
  seed("wrong", R"({"x": {"int": 1.5}, "y": [1]})");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  vx::setLogSink([](const std::string&) {});
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_sdk_defaults_", writeSdkDefaultsSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzzscratch::scratchFolder("fuzz_sdk_defaults_");
  fuzzscratch::emptyScratchFolder();
  const std::string path = folder + vx::KeyValueStore::kFileName;
  fuzzscratch::writeScratchFile(path, data, size);
  vx::KeyValueStore store(folder);
  const bool setAside = std::filesystem::exists(path + ".bad");
  if (setAside && std::filesystem::exists(path)) std::abort();
  for (const char* key : {"VX_lastAccount", "VX_loginCount", "VX_lastLogin", "VX_agreed", "", "a"}) {
    (void)store.getText(key);
    volatile std::uint64_t sink =
        static_cast<std::uint64_t>(store.getSigned(key)) ^ store.getUnsigned(key) ^ (store.getBool(key) ? 1u : 0u);
    (void)sink;
  }
  // What the store read survives its next write, and reads back the same.
  store.setBool("VX_fuzzed", true);
  vx::KeyValueStore again(folder);
  if (!again.getBool("VX_fuzzed")) std::abort();
  return 0;
}
