/*
 * Creates awkward files on disk for a test, checks afterwards that they are still in place, and
 * bounds the time a call may take. plant() clears the path, then makes the chosen kind with system
 * calls or with text from the two document builders. stillPlanted() compares the path with what
 * plant() made, so both depend on the same size constants.
 */
#include "support/PlantedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

namespace gx::test {

namespace {

constexpr std::size_t kNestingBytes = 4u << 20;
// The 2 is widened before the shift, since 2 << 30 is 2147483648, one more than a 32-bit int
// holds.
constexpr off_t kSparseBytes = off_t(2) << 30;

std::string nestedDocument(PlantedFormat format) {
  if (format == PlantedFormat::kXml) {
    // Ten bytes of root plus three per element reach exactly 4194304 after 1398098 unclosed
    // elements.
    std::string text = "<defaults>";
    while (text.size() < kNestingBytes) text += "<a>";
    return text;
  }
  return std::string(kNestingBytes, '[');
}

std::string truncatedDocument(PlantedFormat format) {
  switch (format) {
    case PlantedFormat::kJson: return "{\"a\": {\"text\": \"cut";
    case PlantedFormat::kXml: return "<defaults><string key=\"a\">cut";
    case PlantedFormat::kText: return "[Notification]\nBo";
  }
  return "";
}

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out);
}

}  // namespace

const std::vector<PlantedCase>& plantedCases() {
  static const std::vector<PlantedCase> cases = {
      {Planted::kFifo, "a FIFO"},
      {Planted::kLinkToDevZero, "a link to /dev/zero"},
      {Planted::kSparse2G, "a 2 GB sparse file"},
      {Planted::kNestedArrays, "4 MB of nesting"},
      {Planted::kFolder, "a folder"},
      {Planted::kTruncated, "a truncated document"},
  };
  return cases;
}

bool plant(const std::string& path, Planted planted, PlantedFormat format) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // Removes a link itself, not its target. The error is dropped because mkfifo() and symlink()
  // fail anyway on a path that still exists.
  std::filesystem::remove_all(path, error);
  switch (planted) {
    case Planted::kFifo:
      return ::mkfifo(path.c_str(), 0600) == 0;
    case Planted::kLinkToDevZero:
      return ::symlink("/dev/zero", path.c_str()) == 0;
    case Planted::kSparse2G: {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd < 0) return false;
      // Sets the length without writing, so a reader meets 2 GB of zeros that use almost no disk.
      const bool ok = ::ftruncate(fd, kSparseBytes) == 0;
      ::close(fd);
      return ok;
    }
    case Planted::kNestedArrays:
      return writeText(path, nestedDocument(format));
    case Planted::kFolder:
      return std::filesystem::create_directory(path, error);
    case Planted::kTruncated:
      return writeText(path, truncatedDocument(format));
  }
  return false;
}

bool stillPlanted(const std::string& path, Planted planted) {
  struct stat info {};
  // stat() would follow the link to /dev/zero and report a device instead of the link.
  if (::lstat(path.c_str(), &info) != 0) return false;
  switch (planted) {
    case Planted::kFifo: return S_ISFIFO(info.st_mode);
    case Planted::kLinkToDevZero: return S_ISLNK(info.st_mode);
    case Planted::kSparse2G: return S_ISREG(info.st_mode) && info.st_size == kSparseBytes;
    case Planted::kNestedArrays: return S_ISREG(info.st_mode) && info.st_size >= off_t(kNestingBytes);
    case Planted::kFolder: return S_ISDIR(info.st_mode);
    case Planted::kTruncated: return S_ISREG(info.st_mode);
  }
  return false;
}

void returnsWithin(double seconds, const char* what, std::function<void()> work) {
  // Shared with the detached thread, because the caller can wake and return while set_value() is
  // still finishing.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread([done, work = std::move(work)] {
    work();
    done->set_value();
  }).detach();
  if (finished.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready) return;
  std::fprintf(stderr, "FAILED: %s did not return within %.0f s\n", what, seconds);
  // Skips static destructors and exit handlers, which the thread still running could block or race
  // with.
  std::_Exit(1);
}

}  // namespace gx::test
