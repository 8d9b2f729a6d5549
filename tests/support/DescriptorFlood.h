#pragma once
// The process's file descriptors used up, as a flood of connections does: the
// soft limit is lowered to a little above the descriptors open now and the
// rest are taken, so every open() fails with EMFILE until the flood is freed
// (which closes them and restores the limit).
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace gx::test {

class DescriptorFlood {
 public:
  DescriptorFlood() {
    if (getrlimit(RLIMIT_NOFILE, &saved_) != 0) return;
    int highest = 2;
    if (DIR* dir = opendir("/proc/self/fd")) {
      while (const dirent* entry = readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        if (fd > highest) highest = fd;
      }
      closedir(dir);
    }
    rlimit lowered = saved_;
    lowered.rlim_cur = static_cast<rlim_t>(highest) + 16;
    if (lowered.rlim_cur > saved_.rlim_cur || setrlimit(RLIMIT_NOFILE, &lowered) != 0) return;
    lowered_ = true;
    for (;;) {
      const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        full_ = errno == EMFILE;
        break;
      }
      taken_.push_back(fd);
    }
  }
  ~DescriptorFlood() { free(); }
  DescriptorFlood(const DescriptorFlood&) = delete;
  DescriptorFlood& operator=(const DescriptorFlood&) = delete;

  // Whether every descriptor is taken.
  bool full() const { return full_; }
  void free() {
    for (int fd : taken_) close(fd);
    taken_.clear();
    if (lowered_) setrlimit(RLIMIT_NOFILE, &saved_);
    lowered_ = false;
    full_ = false;
  }

 private:
  rlimit saved_{};
  bool lowered_ = false;
  bool full_ = false;
  std::vector<int> taken_;
};

}  // namespace gx::test
