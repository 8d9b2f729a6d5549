// The file digest scripts ask for: MD5 of a 64 MiB file read whole, against
// OpenSSL's EVP MD5 over the same bytes read the same way, in the same binary.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "CryptoUtils.h"
#include "base/Data.h"
#include "platform/FileUtils.h"

namespace {

// The 64 MiB file, removed again when the program ends.
struct DigestBenchFile {
  std::string path;
  ~DigestBenchFile() { std::remove(path.c_str()); }
};

const std::string& digestBenchFile() {
  static const DigestBenchFile file{[] {
    const std::string p = "/tmp/tolvik-bench-digest.bin";
    std::mt19937 random(11);
    std::string bytes(64u << 20, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
  }()};
  return file.path;
}

void BM_FileMD5(benchmark::State& state) {
  const std::string& path = digestBenchFile();
  for (auto _ : state) benchmark::DoNotOptimize(KXFileMD5(path));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (64 << 20));
}
BENCHMARK(BM_FileMD5)->Unit(benchmark::kMillisecond);

void BM_FileMD5Baseline_EvpMd5(benchmark::State& state) {
  const std::string& path = digestBenchFile();
  for (auto _ : state) {
    gx::Data data = gx::FileUtils::getInstance()->getDataFromFile(path);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.getBytes(), static_cast<size_t>(data.getSize()), digest, &length, EVP_md5(), nullptr);
    char hex[2 * EVP_MAX_MD_SIZE + 1];
    for (unsigned int i = 0; i < length; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    benchmark::DoNotOptimize(std::string(hex, 2 * length));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (64 << 20));
}
BENCHMARK(BM_FileMD5Baseline_EvpMd5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
