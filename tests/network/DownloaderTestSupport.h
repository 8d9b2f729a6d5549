/*
 * Collects what a downloader reports so that a test can examine it afterwards. Success and error
 * handlers append to one event list in the order of their calls, while progress calls only update
 * a per-task pair and a counter. Results are looked up by task id, and two free functions inspect
 * files on disk.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HttpTestSupport.h"
#include "network/Downloader.h"

namespace gxtest {

// One handler call of a downloader.
struct DownloadEvent {
  std::string taskId;
  std::string kind;  // "data", "file", "error"
  int code = 0;
  int internal = 0;
  std::string text;
  std::string bytes;  // of a data task
};

// A downloader whose handlers record every call.
class RecordingDownloader {
 public:
  explicit RecordingDownloader(const gx::network::DownloaderHints& hints = gx::network::DownloaderHints())
      : downloader(std::make_unique<gx::network::Downloader>(hints)) {
    // The handlers capture this, so the recorder must stay at its address while the downloader can
    // call them.
    downloader->dataTaskSuccessHandler = [this](const gx::network::DownloadTask& task,
                                                std::vector<unsigned char>& data) {
      events.push_back({task.taskId, "data", 0, 0, "", std::string(data.begin(), data.end())});
    };
    downloader->fileTaskSuccessHandler = [this](const gx::network::DownloadTask& task) {
      events.push_back({task.taskId, "file", 0, 0, "", ""});
    };
    downloader->errorHandler = [this](const gx::network::DownloadTask& task, int code, int internal,
                                      const std::string& text) {
      events.push_back({task.taskId, "error", code, internal, text, ""});
    };
    downloader->progressHandler = [this](const gx::network::DownloadTask& task, int64_t, int64_t total,
                                         int64_t expected) {
      // Overwrites the task's earlier pair; the first byte count is ignored.
      lastProgress[task.taskId] = {total, expected};
      ++progressCalls;
    };
  }
  // Returns the task's first event, or null if none came. The pointer is good only until another
  // event is appended, which may move the vector's storage.
  const DownloadEvent* find(const std::string& taskId) const {
    for (const DownloadEvent& e : events) {
      if (e.taskId == taskId) return &e;
    }
    return nullptr;
  }
  std::unique_ptr<gx::network::Downloader> downloader;
  std::vector<DownloadEvent> events;
  std::map<std::string, std::pair<int64_t, int64_t>> lastProgress;
  int progressCalls = 0;
};

// A file that can't be opened reads as an empty string, just like an empty one.
inline std::string downloadTestRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool downloadTestExists(const std::string& path) { return std::ifstream(path).good(); }

}  // namespace gxtest
