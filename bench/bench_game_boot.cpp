// Loading the script bundles at start-up: a 4 MiB main bundle of 500 modules
// read, decrypted, unzipped and split into the module table, against the bare
// work underneath (the same file read, XXTEA decryption and one minizip read of
// the entry) in the same binary.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <minizip/unzip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "GameKeys.h"
#include "ScriptBundleManager.h"
#include "ScriptPacking.h"
#include "Tolvik.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "scripting/Xxtea.h"

namespace {

const char* const kBenchKey = "bench key: only for this benchmark's own bundle, never a real one";

struct BootBundle {
  std::string folder;
  std::string path;
  size_t fileBytes = 0;
};

// 500 modules of script text holding random base64-like strings (which deflate
// only a little), so the bundle file is about 4 MiB.
const BootBundle& bootBundle() {
  static BootBundle bundle = [] {
    BootBundle b;
    char pattern[] = "/tmp/tolvik-bench-XXXXXX";
    b.folder = std::string(mkdtemp(pattern)) + "/";
    std::mt19937 random(7);
    respack::ModuleList modules;
    for (int i = 0; i < 500; ++i) {
      static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
      std::string text;
      while (text.size() < 12100) {
        text += "local s" + std::to_string(text.size()) + " = '";
        for (int c = 0; c < 100; ++c) text += kAlphabet[random() % 64];
        text += "'\n";
      }
      modules.emplace_back("game.module" + std::to_string(i), text);
    }
    const std::string file =
        respack::xxteaEncrypt(respack::zipOneEntry("index", respack::buildScriptIndex(modules)), kBenchKey);
    b.path = b.folder + "MorvaneS_arm64";
    std::ofstream(b.path, std::ios::binary).write(file.data(), static_cast<std::streamsize>(file.size()));
    b.fileBytes = file.size();
    return b;
  }();
  return bundle;
}

// Both sides take fresh multi-MiB blocks each load (the file, the plaintext).
// Served by mmap, each would page in anew and make the ratio follow memory
// pressure; kept in the heap, the blocks are allocated once, before the timed
// loop, and reused by every iteration on both sides alike.
void keepLargeBlocksInTheHeap() {
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

void setUpBootFiles() {
  keepLargeBlocksInTheHeap();
  const BootBundle& bundle = bootBundle();
  gx::FileUtils::destroyInstance();
  gx::FileUtilsLinux::setDefaultBundle(bundle.folder, "org.tolvik.bench");
  gx::FileUtils::getInstance()->setWritablePath(bundle.folder + "data/");
  tolvik::GameKeys keys;
  keys.scriptBundle = kBenchKey;
  tolvik::setGameKeys(keys);
}

void BM_LoadAllBundles(benchmark::State& state) {
  setUpBootFiles();
  ScriptBundleManager* manager = ScriptBundleManager::getInstance();
  manager->loadAllBundles();  // grows the heap once, outside the timed loop
  for (auto _ : state) {
    manager->loadAllBundles();
    benchmark::DoNotOptimize(manager->modules().data());
  }
  if (manager->modules().size() != 500) state.SkipWithError("the bundle did not load");
  state.counters["bundle_MiB"] = static_cast<double>(bootBundle().fileBytes) / (1 << 20);
  ScriptBundleManager::destroyInstance();
  Tolvik::destroyInstance();
}
BENCHMARK(BM_LoadAllBundles)->Unit(benchmark::kMillisecond);

struct BareMemory {
  const unsigned char* start;
  size_t size, offset;
};

voidpf bareOpen(voidpf opaque, const char*, int) { return opaque; }
uLong bareRead(voidpf, voidpf s, void* buf, uLong n) {
  auto* m = static_cast<BareMemory*>(s);
  const size_t count = std::min<size_t>(n, m->size - m->offset);
  std::memcpy(buf, m->start + m->offset, count);
  m->offset += count;
  return static_cast<uLong>(count);
}
uLong bareWrite(voidpf, voidpf, const void*, uLong) { return 0; }
long bareTell(voidpf, voidpf s) { return static_cast<long>(static_cast<BareMemory*>(s)->offset); }
long bareSeek(voidpf, voidpf s, uLong off, int origin) {
  auto* m = static_cast<BareMemory*>(s);
  m->offset = (origin == ZLIB_FILEFUNC_SEEK_SET ? 0 : origin == ZLIB_FILEFUNC_SEEK_CUR ? m->offset : m->size) + off;
  return 0;
}
int bareClose(voidpf, voidpf) { return 0; }
int bareError(voidpf, voidpf) { return 0; }

// The baseline: the same file read, the decryption and one read of the entry.
void bareDecryptAndUnzip(gx::FileUtils* files, std::string& entry) {
  gx::Data data = files->getDataFromFile("MorvaneS_arm64");
  unsigned int length = 0;
  unsigned char* plain = gx::xxtea_decrypt(data.getBytes(), static_cast<unsigned int>(data.getSize()),
                                           reinterpret_cast<const unsigned char*>(kBenchKey),
                                           static_cast<unsigned int>(std::strlen(kBenchKey)), &length);
  BareMemory memory{plain, length, 0};
  zlib_filefunc_def functions{bareOpen, bareRead, bareWrite, bareTell, bareSeek, bareClose, bareError, &memory};
  unzFile zip = unzOpen2(nullptr, &functions);
  unzGoToFirstFile(zip);
  unz_file_info info;
  unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
  entry.resize(info.uncompressed_size);
  unzOpenCurrentFile(zip);
  unzReadCurrentFile(zip, &entry[0], static_cast<unsigned>(entry.size()));
  unzCloseCurrentFile(zip);
  unzClose(zip);
  std::free(plain);
}

void BM_BareDecryptAndUnzip(benchmark::State& state) {
  setUpBootFiles();
  gx::FileUtils* files = gx::FileUtils::getInstance();
  // Kept across iterations, as the engine keeps its index reader's storage.
  std::string entry;
  bareDecryptAndUnzip(files, entry);  // grows the heap once, outside the timed loop
  for (auto _ : state) {
    bareDecryptAndUnzip(files, entry);
    benchmark::DoNotOptimize(entry.data());
  }
}
BENCHMARK(BM_BareDecryptAndUnzip)->Unit(benchmark::kMillisecond);

}  // namespace
