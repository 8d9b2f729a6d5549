#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "network/Downloader.h"

namespace gx::network {

// The libcurl downloader's state of one task: progress counters, the error, the
// bytes of a data task, and for a file task its three files beside storagePath
// (the temporary file that receives the bytes, the ".etag" validator file and
// the destination, written only by renaming the finished temporary file).
// The engine thread prepares and finishes it; the worker thread feeds it.
class DownloadTaskCURL : public IDownloadTask {
 public:
  DownloadTaskCURL();
  ~DownloadTaskCURL() override;
  DownloadTaskCURL(const DownloadTaskCURL&) = delete;
  DownloadTaskCURL& operator=(const DownloadTaskCURL&) = delete;

  // Engine thread, on creation. Failures are recorded as the task's error.
  void prepare(const std::string& storagePath, const std::string& tempSuffix);
  void resetForStart();
  void setError(int32_t code, int32_t internalCode, const std::string& text);
  void closeFile();
  void restartTempFile();
  // Worker thread, when a resumed transfer's range was not honoured: drops the
  // partial file and its validator so the next request starts from zero. False
  // when this start already did so (or nothing was resumed).
  bool restartWithoutRange();
  void cancel() override;

  // libcurl write callbacks; `self` is the task state.
  static size_t writeData(char* data, size_t size, size_t count, void* self);
  static size_t writeHeader(char* data, size_t size, size_t count, void* self);

  // Worker thread, after the header request ended without a transfer error
  // (`handle` is its CURL*): learns status, length, ranges and validator and
  // sets up the temporary file. False when libcurl could not be asked.
  bool evaluateHeader(void* handle, const DownloadTask& task);
  // Worker thread: the finished file against the task's md5.
  void checkMd5(const DownloadTask& task);
  // Engine thread, when the task is taken from the finished queue: closes,
  // renames or cleans up its files.
  void finish(const DownloadTask& task);

  // Moves all buffered bytes of a data task into (buffer, length) when they fit.
  int64_t drainInto(void* buffer, int64_t length);

  // Guards every field below against the worker thread; a progress handler may
  // cancel its task while the poll holds it.
  std::recursive_mutex mutex;
  bool acceptRanges = false;
  bool headerReceived = false;
  int64_t totalBytesExpected = 0;
  std::string headerText;  // worker-only between starts
  int64_t bytesReceived = 0;
  int64_t totalBytesReceived = 0;
  int32_t errorCode = DownloadTask::DOWNLOAD_OK;
  int32_t errorCodeInternal = 0;
  std::string errorText;
  std::string fileName;
  std::string tempFileName;
  std::string tempFileOpenName;  // tempFileName as fopen takes it
  std::vector<unsigned char> buffer;
  FILE* file = nullptr;
  bool cancelled = false;
  std::string etagFileName;
  int64_t maxBufferBytes = 0;  // cap on `buffer` (0: none)
  bool bufferOverCap = false;  // the transfer was cut at the cap

 private:
  bool registeredTempFile_ = false;  // this task holds tempFileName in the set of files in use
  bool restartedWithoutRange_ = false;  // once per start
};

}  // namespace gx::network
