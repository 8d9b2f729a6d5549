// Script bundles and the content envelope. The first byte picks the layer the rest
// of the input reaches:
//   0  a bundle index, read by the index reader;
//   1  a bundle index, packed as respack packs it (zip, stored for speed, then
//      XXTEA under the bundle key) and loaded from a file as the game loads
//      bundles;
//   2  the bytes of a bundle file as downloaded;
//   3  the bytes of a deciphered bundle (the zip archive);
//   4  a content envelope, unwrapped both ways; the next byte gives the
//      parameter and mode that wrap the remaining bytes, which must unwrap to
//      themselves.
// Modules read by 0 to 3 are then asked of the bundle loader by name, as
// `require` asks for them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzScratchFolder.h"
#include "FuzzSeedFolder.h"
#include "GameKeys.h"
#include "ScriptBundleLoader.h"
#include "ScriptBundleManager.h"
#include "ScriptIndexReader.h"
#include "ScriptPacking.h"
#include "platform/ContentEnvelope.h"
#include "scripting/LuaHeaders.h"

namespace {

constexpr size_t kMaxBundleInput = 16 * 1024;
const char* const kBundleFuzzKey = "fuzz-bundle-key-0123456789";

void writeBundleSeed(const std::string& path, char layer, const std::string& bytes) {
  const std::string seed = std::string(1, layer) + bytes;
  fuzzscratch::writeScratchFile(path, seed.data(), seed.size());
}

void writeBundleSeeds(const std::string& folder) {
  const respack::ModuleList modules = {
      {"Main", "return 1"}, {"Agent", "local a = ... return a"}, {"zh_CNui.Menu", std::string(300, '-')}};
  const respack::ModuleList empty = {};
  const std::string index = respack::buildScriptIndex(modules);
  const std::string archive = respack::zipOneEntry("index", index);
  const std::string prefix = folder + "/";
  writeBundleSeed(prefix + "index", 0, index);
  writeBundleSeed(prefix + "index-empty", 0, respack::buildScriptIndex(empty));
  writeBundleSeed(prefix + "packed", 1, index);
  writeBundleSeed(prefix + "bundle", 2, respack::xxteaEncrypt(archive, kBundleFuzzKey));
  writeBundleSeed(prefix + "archive", 3, archive);
  const std::string text = "local t = {}\nreturn t\n";
  const std::vector<unsigned char> wrapped =
      gx::scrambleContents(reinterpret_cast<const unsigned char*>(text.data()), text.size(), 0x5A, 0x81);
  writeBundleSeed(prefix + "envelope", 4, std::string(1, '\x00') + std::string(wrapped.begin(), wrapped.end()));
}

lua_State* bundleLua() {
  static lua_State* L = [] {
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    return state;
  }();
  return L;
}

int fuzzRequire(lua_State* L) {
  loader_Script(ScriptBundleManager::getInstance(), L);
  return 1;
}

// Asks the loader for the first two modules, and for one name no module has.
void requireModules(const std::vector<ScriptModule>& modules) {
  ScriptBundleManager* manager = ScriptBundleManager::getInstance();
  manager->modules() = modules;
  std::vector<std::string> names = {"Absent.Module"};
  for (size_t i = 0; i < modules.size() && i < 2; ++i) names.push_back(modules[i].name);
  lua_State* L = bundleLua();
  for (const std::string& name : names) {
    lua_pushcfunction(L, fuzzRequire);
    lua_pushlstring(L, name.data(), name.size());
    lua_pcall(L, 1, 1, 0);
    lua_settop(L, 0);
  }
  manager->modules().clear();
}

// A malformed index leaves the table as it was.
void readIndex(const std::string& bytes) {
  ScriptIndexReader reader;
  reader.append(bytes.data(), bytes.size());
  std::vector<ScriptModule> modules(1);
  modules[0].name = "kept";
  if (!readModuleTable(reader, modules, false)) {
    if (modules.size() != 1 || modules[0].name != "kept") std::abort();
    return;
  }
  requireModules(modules);
}

void loadBundleBytes(const std::string& bytes) {
  const std::string path = fuzzscratch::scratchFolder("fuzz_script_bundle_") + "bundle";
  fuzzscratch::writeScratchFile(path, bytes.data(), bytes.size());
  std::vector<ScriptModule> modules;
  ScriptBundleManager::getInstance()->loadBundleFile(path, modules);
  for (const ScriptModule& module : modules)
    if (module.fromResourceRoot) std::abort();  // a file outside the resource root
  requireModules(modules);
}

void readArchive(const std::string& bytes) {
  std::vector<ScriptModule> modules(1);
  modules[0].name = "kept";
  if (!ScriptBundleManager::getInstance()->readBundleArchive(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                             bytes.size(), modules, false)) {
    if (modules.size() != 1 || modules[0].name != "kept") std::abort();
    return;
  }
  requireModules(modules);
}

void unwrapEnvelope(const std::string& input) {
  if (input.empty()) return;
  const auto* bytes = reinterpret_cast<const unsigned char*>(input.data()) + 1;
  const size_t n = input.size() - 1;
  size_t length = 0;
  std::unique_ptr<unsigned char[]> copy = gx::descrambleContents(bytes, n, &length);
  std::vector<unsigned char> inPlace(bytes, bytes + n);
  const size_t inPlaceLength = gx::descrambleContentsInPlace(inPlace.data(), inPlace.size());
  if ((copy != nullptr) != (inPlaceLength != 0)) std::abort();
  if (copy && (length != inPlaceLength || std::memcmp(copy.get(), inPlace.data(), length) != 0)) std::abort();
  // Any payload, wrapped with the first byte's parameter and mode, unwraps to itself.
  const uint8_t param = static_cast<uint8_t>(input[0]), mode = static_cast<uint8_t>(input[0] * 37u);
  const std::vector<unsigned char> wrapped = gx::scrambleContents(bytes, n, param, mode);
  if (n == 0) return;
  size_t back = 0;
  std::unique_ptr<unsigned char[]> unwrapped = gx::descrambleContents(wrapped.data(), wrapped.size(), &back);
  if (!unwrapped || back != n || std::memcmp(unwrapped.get(), bytes, n) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_script_bundle_seeds_", writeBundleSeeds);
  tolvik::GameKeys keys;
  keys.scriptBundle = kBundleFuzzKey;
  tolvik::setGameKeys(keys);
  fuzzscratch::scratchFolder("fuzz_script_bundle_");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > kMaxBundleInput) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0: readIndex(rest); break;
    case 1: loadBundleBytes(respack::xxteaEncrypt(respack::zipOneEntry("index", rest, true), kBundleFuzzKey)); break;
    case 2: loadBundleBytes(rest); break;
    case 3: readArchive(rest); break;
    default: unwrapEnvelope(rest); break;
  }
  return 0;
}
