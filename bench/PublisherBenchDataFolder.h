#pragma once
// The data folder of a publisher SDK benchmark, made fresh and removed afterwards.
// The session store syncs every change it reports saved (write, fsync, rename). On
// a disk that sync waits for the device and the kernel's writeback threads, which
// share the other cores: the wait moves with the machine's load and with the disk,
// not with the SDK. A bench that compares the SDK's own path with a baseline keeps
// its folder in memory; one that reports the disk figure beside it asks for the disk.
#include <stdlib.h>
#include <sys/vfs.h>

#include <cstdlib>
#include <filesystem>
#include <string>

enum class PublisherBenchMedium {
  kMemory,  // /dev/shm, else the temporary folder
  kDisk,    // TOLVIK_BENCH_DATA_ROOT, else /var/tmp
};

class PublisherBenchDataFolder {
 public:
  PublisherBenchDataFolder(const std::string& name, PublisherBenchMedium medium) {
    std::string root = medium == PublisherBenchMedium::kMemory ? memoryRoot() : diskRoot();
    std::string pattern = root + "/tolvik-bench-" + name + "-XXXXXX";
    made_ = mkdtemp(pattern.data()) != nullptr;
    path_ = made_ ? pattern : root;
  }
  ~PublisherBenchDataFolder() {
    if (!made_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  PublisherBenchDataFolder(const PublisherBenchDataFolder&) = delete;
  PublisherBenchDataFolder& operator=(const PublisherBenchDataFolder&) = delete;

  const std::string& path() const { return path_; }

  // What the folder really lies on, for the bench's label: the roots fall back
  // silently, so a figure says where it was taken.
  bool inMemory() const {
    struct statfs info {};
    return statfs(path_.c_str(), &info) == 0 && info.f_type == kTmpfsMagic;
  }

 private:
  static constexpr long kTmpfsMagic = 0x01021994;

  static std::string memoryRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    std::string temp = std::filesystem::temp_directory_path(ec).string();
    return ec || temp.empty() ? "/tmp" : temp;
  }
  static std::string diskRoot() {
    const char* root = std::getenv("TOLVIK_BENCH_DATA_ROOT");
    return root && *root ? root : "/var/tmp";
  }

  std::string path_;
  bool made_ = false;
};
