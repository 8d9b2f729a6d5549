#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gx::network {

class IDownloadTask;
class IDownloaderImpl;

// How a downloader runs its transfers.
struct DownloaderHints {
  uint32_t countOfMaxProcessingTasks = 6;  // start waiting tasks while fewer run (0: no limit)
  uint32_t timeoutInSeconds = 45;          // connect time-out (0: libcurl's default)
  uint32_t timeoutInSecondsRead = 0;       // limit on a whole transfer (0: none)
  std::string tempFileNameSuffix = ".tmp";  // names the file that receives a file task's bytes
  // A data task's bytes are held in memory: one that grows past this fails
  // (0: no cap). File tasks stream to disk and are not capped.
  int64_t maxInMemoryBodyBytes = int64_t{64} << 20;
};

// One download, into memory (empty storagePath) or into a file. Shared between
// the caller and the implementation; read-only once created.
class DownloadTask {
 public:
  static constexpr int32_t DOWNLOAD_OK = 0;
  static constexpr int32_t DOWNLOAD_INVALID_ARGUMENTS = -1;
  static constexpr int32_t DOWNLOAD_FILE_FAILED = -2;
  static constexpr int32_t DOWNLOAD_TRANSFER_FAILED = -3;
  static constexpr int32_t DOWNLOAD_MD5_MISMATCH = -4;

  DownloadTask();
  virtual ~DownloadTask();
  DownloadTask(const DownloadTask&) = delete;
  DownloadTask& operator=(const DownloadTask&) = delete;

  // Stops the running transfer at its next body bytes; the task then ends with
  // DOWNLOAD_TRANSFER_FAILED.
  void cancel() const;

  std::string taskId;
  std::string url;
  std::string storagePath;
  std::string md5;  // 32 lower-case hexadecimal digits, or empty for no check
  bool resumable = false;
  std::unique_ptr<IDownloadTask> platformTask;
};

// The implementation's per-task object.
class IDownloadTask {
 public:
  virtual ~IDownloadTask() = default;
  virtual void cancel() = 0;
};

// The implementation behind a downloader; it calls its two notifiers on the
// engine thread.
class IDownloaderImpl {
 public:
  // Moves buffered bytes of a data task into (buffer, length) when they all fit;
  // returns how many it moved.
  using DrainFunction = std::function<int64_t(void*, int64_t)>;

  virtual ~IDownloaderImpl() = default;
  // Starts the task; failures arrive later through finishNotifier. The caller owns the result.
  virtual IDownloadTask* createPlatformTask(const std::shared_ptr<const DownloadTask>& task) = 0;
  virtual void setTimeouts(uint32_t connectSeconds, uint32_t transferSeconds) = 0;

  std::function<void(const DownloadTask&, int64_t bytesReceived, int64_t totalBytesReceived,
                     int64_t totalBytesExpected, const DrainFunction&)>
      progressNotifier;
  std::function<void(const DownloadTask&, int32_t errorCode, int32_t errorCodeInternal, const std::string& errorText,
                     std::vector<unsigned char>& data)>
      finishNotifier;
};

// The engine's download service. Every handler runs on the engine thread; an
// empty handler is skipped. Deleting the downloader abandons its running
// transfers and calls nothing more.
class Downloader {
 public:
  Downloader();
  explicit Downloader(const DownloaderHints& hints);
  ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  // Null when the arguments are invalid (reported at once through errorHandler).
  std::shared_ptr<const DownloadTask> createDownloadDataTask(const std::string& url, const std::string& taskId = "");
  std::shared_ptr<const DownloadTask> createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                                             const std::string& taskId = "",
                                                             const std::string& md5 = "", bool resumable = false);

  std::function<void(const DownloadTask&, std::vector<unsigned char>&)> dataTaskSuccessHandler;
  std::function<void(const DownloadTask&)> fileTaskSuccessHandler;
  std::function<void(const DownloadTask&, int64_t bytesReceived, int64_t totalBytesReceived,
                     int64_t totalBytesExpected)>
      progressHandler;
  std::function<void(const DownloadTask&, int32_t errorCode, int32_t errorCodeInternal, const std::string& errorText)>
      errorHandler;

 private:
  std::unique_ptr<IDownloaderImpl> impl_;
};

}  // namespace gx::network
