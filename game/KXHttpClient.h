#pragma once
// HTTP requests and file downloads for scripts. Every call makes one request
// object that carries the script's handler ids, receives the engine's answer on
// the main thread and hands the script one result table:
//   {status, dlstatus, dltotal, dlmsg, dlspeed [, data]} for HTTP requests,
//   {dltotal, dlnow, dlstatus} as download progress.
// HTTP requests go through the engine's shared HTTP client; downloads through a
// pool of eight engine downloaders. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace gx::network {
class DownloadTask;
class HttpResponse;
enum class RequestMethod : int32_t;
}  // namespace gx::network

class KXHttpClient : public gx::Ref {
 public:
  // "dlstatus" values; downloads also report the downloader's negative codes.
  static constexpr int32_t kStatusOk = 0;
  static constexpr int32_t kStatusBadResponseCode = 1;
  static constexpr int32_t kStatusShortWrite = 2;
  static constexpr int32_t kStatusSaveFileUnopenable = 4;
  static constexpr int32_t kStatusUnpackFailed = 5;

  // Separates the text for the script from the bytes saved to a file.
  static constexpr const char* kSaveSeparator = "|{&&}|";

  // A fresh object, autoreleased (the scripts' "new").
  static KXHttpClient* create();

  // HTTP requests. Each returns the new request object with a reference count of
  // 1 that nothing else holds; it goes in the frame that reports its result.
  // Time-outs are whole seconds and are settings of the shared client: a request
  // runs with the values of the latest call made before the client starts it.
  static KXHttpClient* sendPost(const std::string& url, const std::string& body, int handler, bool unpack = true,
                                int connectTimeout = 30, int readTimeout = 60, bool immediate = false);
  static KXHttpClient* sendGet(const std::string& url, int handler, bool unpack = true, int connectTimeout = 30,
                               int readTimeout = 60, bool immediate = false);
  // POSTs the file's bytes (no body when it cannot be read); null without a URL.
  static KXHttpClient* postFile(int handler, int unusedHandler, const char* url, const char* localPath,
                                bool unpack = true, int connectTimeout = 30, int readTimeout = 60);
  // GETs the URL; the text before "|{&&}|" goes to the script and the rest is
  // appended to folder + fileName (the shell's update folder when folder is
  // null). Null without a URL or file name, or when that path leaves the
  // writable folder.
  static KXHttpClient* getFileToFolder(int handler, int unusedHandler, const char* url, const char* fileName,
                                       const char* folder, int connectTimeout = 30, int readTimeout = 60);

  // Downloads through the pool. Storage path = folder + fileName; both empty
  // make an in-memory download whose bytes are dropped. Null for an empty URL.
  static KXHttpClient* downloadFile(const std::string& url, const std::string& folder, const std::string& fileName,
                                    int handler, int progressHandler, bool unzip = true, int unused1 = 60,
                                    int unused2 = 0, int downloaderCount = 1, const std::string& md5 = "",
                                    bool resume = false);
  static KXHttpClient* createDownloadTask(const std::string& url, const std::string& storagePath, int handler,
                                          int progressHandler, int downloaderCount, const std::string& md5,
                                          bool resume);
  // How many pooled downloaders a download may be spread over (clamped to 1..8).
  static void setMaxDownloadCount(int count);
  // Ends the pool: its downloaders stop reporting, and the request objects of
  // running downloads are released without a report. The next pool numbers its
  // downloads from 0 again.
  static void purgeDownloader();

  // Cancels the object's download (it then reports one error); nothing for HTTP requests.
  void stop();

  // Response and report handling (engine thread).
  void onHttpResponse(gx::network::HttpResponse* response);
  void putResponseData(std::vector<char>& bytes, std::string& data);
  void appendToSaveFile(std::vector<char>& bytes, int64_t& size);
  bool unzipDownloadedFile();
  void onDownloadProgress(int64_t received, int64_t expected);
  void onDownloadSuccess();
  void onDownloadError(int32_t errorCode, int32_t internalErrorCode, const std::string& errorText);

  // An idle object (the scripts' "new").
  KXHttpClient() = default;
  ~KXHttpClient() override;

  std::string savePath;
  std::string folder;
  std::shared_ptr<const gx::network::DownloadTask> downloadTask;
  int32_t handlerId = 0;
  int32_t progressHandlerId = 0;
  std::string message;
  int32_t totalBytes = 0;
  int32_t receivedBytes = 0;
  int32_t dlStatus = 0;
  int32_t speed = 0;
  int32_t downloaderIndex = 0;
  bool unpack = true;
  bool saveBody = false;

 private:
  static KXHttpClient* sendRequest(gx::network::RequestMethod method, const std::string& url,
                                   const std::vector<char>* body, int handler, bool unpack, bool saveBody,
                                   int connectTimeout, int readTimeout, bool immediate);
};
