// The download face of the scripts' request object: one shared pool of eight
// engine downloaders, downloads spread over them, reports routed back to the
// request object that started each download, and the optional unzip.
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "KXHttpClient.h"
#include "KXHttpReport.h"
#include "ScriptBundleManager.h"
#include "base/Log.h"
#include "network/Downloader.h"
#include "network/StoragePath.h"
#include "platform/LoggedUrl.h"

namespace {

constexpr int kDownloaderPoolSize = 8;
constexpr size_t kDownloaderPoolReserve = 10000;

// The request objects of the pool's downloads by task identifier (the index as
// decimal text), and the downloaders. An entry is cleared once its download has
// reported its end, so the purge knows which objects it still has to release;
// entries are never reused, so identifiers run 0, 1, 2... from the pool's creation.
class DownloaderPool {
 public:
  DownloaderPool();
  ~DownloaderPool();
  DownloaderPool(const DownloaderPool&) = delete;
  DownloaderPool& operator=(const DownloaderPool&) = delete;

  KXHttpClient* clientOf(const gx::network::DownloadTask& task) const;
  // The object of a download that reports its end; its entry is cleared.
  KXHttpClient* takeClientOf(const gx::network::DownloadTask& task);

  std::vector<KXHttpClient*> clients;
  gx::network::Downloader* downloaders[kDownloaderPoolSize] = {};
};

DownloaderPool* s_downloaderPool = nullptr;
// Bumped by every purge: a report handler may purge the pool under the report.
unsigned s_downloaderPoolGeneration = 0;
int s_activeDownloads[kDownloaderPoolSize] = {};
int s_maxDownloaders = 6;

// Taken by stop and by progress reports; a progress handler may stop its own download.
std::recursive_mutex& downloaderClientMutex() {
  static auto* mutex = new std::recursive_mutex();
  return *mutex;
}

DownloaderPool::DownloaderPool() {
  clients.reserve(kDownloaderPoolReserve);
  for (gx::network::Downloader*& downloader : downloaders) {
    downloader = new gx::network::Downloader();
    downloader->progressHandler = [this](const gx::network::DownloadTask& task, int64_t, int64_t received,
                                         int64_t expected) {
      if (KXHttpClient* client = clientOf(task)) client->onDownloadProgress(received, expected);
    };
    downloader->fileTaskSuccessHandler = [this](const gx::network::DownloadTask& task) {
      if (KXHttpClient* client = takeClientOf(task)) client->onDownloadSuccess();
    };
    downloader->dataTaskSuccessHandler = [this](const gx::network::DownloadTask& task, std::vector<unsigned char>&) {
      if (KXHttpClient* client = takeClientOf(task)) client->onDownloadSuccess();
    };
    downloader->errorHandler = [this](const gx::network::DownloadTask& task, int32_t code, int32_t internalCode,
                                      const std::string& text) {
      if (KXHttpClient* client = takeClientOf(task)) client->onDownloadError(code, internalCode, text);
    };
  }
}

DownloaderPool::~DownloaderPool() {
  for (int i = kDownloaderPoolSize - 1; i >= 0; --i) {
    delete downloaders[i];
    downloaders[i] = nullptr;
  }
  // Their downloads will never report: the objects go now, without a call.
  for (KXHttpClient* client : clients) {
    if (client) client->release();
  }
}

KXHttpClient* DownloaderPool::clientOf(const gx::network::DownloadTask& task) const {
  char* end = nullptr;
  const long index = std::strtol(task.taskId.c_str(), &end, 10);
  if (task.taskId.empty() || *end != '\0' || index < 0 || static_cast<size_t>(index) >= clients.size()) {
    return nullptr;
  }
  return clients[static_cast<size_t>(index)];
}

KXHttpClient* DownloaderPool::takeClientOf(const gx::network::DownloadTask& task) {
  KXHttpClient* client = clientOf(task);
  if (client) clients[static_cast<size_t>(std::strtol(task.taskId.c_str(), nullptr, 10))] = nullptr;
  return client;
}

void downloaderPoolFinished(int index, unsigned generation) {
  if (generation != s_downloaderPoolGeneration || index < 0 || index >= kDownloaderPoolSize) return;
  if (s_activeDownloads[index] > 0) --s_activeDownloads[index];
}

}  // namespace

KXHttpClient* KXHttpClient::downloadFile(const std::string& url, const std::string& folderName,
                                         const std::string& fileName, int handler, int progressHandler, bool unzip,
                                         int, int, int downloaderCount, const std::string& md5, bool resume) {
  if (url.empty()) return nullptr;
  const std::string path = folderName + fileName;
  KXHttpClient* client = createDownloadTask(url, path, handler, progressHandler, downloaderCount, md5, resume);
  if (!client) return nullptr;
  client->unpack = unzip;
  client->savePath = path;
  client->folder = folderName;
  return client;
}

KXHttpClient* KXHttpClient::createDownloadTask(const std::string& url, const std::string& storagePath, int handler,
                                               int progressHandler, int downloaderCount, const std::string& md5,
                                               bool resume) {
  if (!s_downloaderPool) s_downloaderPool = new (std::nothrow) DownloaderPool();
  auto* client = new (std::nothrow) KXHttpClient();
  if (!s_downloaderPool || !client) {
    gx::log("KXHttpClient: no download could be made for %s", gx::urlForLog(url).c_str());
    if (client) client->release();
    return nullptr;
  }
  client->handlerId = handler;
  client->progressHandlerId = progressHandler;
  DownloaderPool* pool = s_downloaderPool;
  const std::string taskId = std::to_string(pool->clients.size());
  pool->clients.push_back(client);

  const int spread = std::min(s_maxDownloaders, downloaderCount);
  int chosen = 0;
  if (spread >= 2) {
    for (int i = 1; i < spread; ++i) {
      if (s_activeDownloads[i] < s_activeDownloads[chosen]) chosen = i;
    }
  }
  // Counted before the task starts: a task refused at once reports its end right away.
  client->downloaderIndex = chosen;
  ++s_activeDownloads[chosen];
  gx::network::Downloader* downloader = pool->downloaders[chosen];
  std::shared_ptr<const gx::network::DownloadTask> task =
      storagePath.empty() ? downloader->createDownloadDataTask(url, taskId)
                          : downloader->createDownloadFileTask(url, storagePath, taskId, md5, resume);
  client->downloadTask = task;
  return client;
}

void KXHttpClient::setMaxDownloadCount(int count) {
  s_maxDownloaders = count < 1 ? 1 : count > kDownloaderPoolSize ? kDownloaderPoolSize : count;
}

void KXHttpClient::purgeDownloader() {
  DownloaderPool* pool = s_downloaderPool;
  s_downloaderPool = nullptr;
  ++s_downloaderPoolGeneration;
  for (int& count : s_activeDownloads) count = 0;
  delete pool;
}

void KXHttpClient::stop() {
  std::shared_ptr<const gx::network::DownloadTask> task;
  {
    std::lock_guard<std::recursive_mutex> lock(downloaderClientMutex());
    task = downloadTask;
  }
  // Cancelled outside the client mutex: a progress report takes the task's lock first.
  if (task) task->cancel();
}

void KXHttpClient::onDownloadProgress(int64_t received, int64_t expected) {
  if (progressHandlerId == 0) return;
  std::lock_guard<std::recursive_mutex> lock(downloaderClientMutex());
  totalBytes = static_cast<int32_t>(expected);
  receivedBytes = static_cast<int32_t>(received);
  gx::LuaValueDict table;
  table["dltotal"] = gx::LuaValue::fromInt(totalBytes);
  table["dlnow"] = gx::LuaValue::fromInt(receivedBytes);
  table["dlstatus"] = gx::LuaValue::fromInt(dlStatus);
  kxHttpCallHandler(progressHandlerId, table);
}

void KXHttpClient::onDownloadSuccess() {
  autorelease();
  if (!downloadTask) return;
  const unsigned generation = s_downloaderPoolGeneration;
  if (unzipDownloadedFile()) message = downloadTask->taskId;
  gx::LuaValueDict table;
  table["status"] = gx::LuaValue::fromInt(200);
  table["dlstatus"] = gx::LuaValue::fromInt(dlStatus);
  table["dltotal"] = gx::LuaValue::fromInt(0);
  table["dlmsg"] = gx::LuaValue::fromString(message);
  table["dlspeed"] = gx::LuaValue::fromInt(speed);
  kxHttpCallHandler(handlerId, table);
  downloaderPoolFinished(downloaderIndex, generation);
}

void KXHttpClient::onDownloadError(int32_t errorCode, int32_t internalErrorCode, const std::string& errorText) {
  autorelease();
  const unsigned generation = s_downloaderPoolGeneration;
  gx::LuaValueDict table;
  table["status"] = gx::LuaValue::fromInt(internalErrorCode + 10000);
  table["dlstatus"] = gx::LuaValue::fromInt(errorCode);
  table["dltotal"] = gx::LuaValue::fromInt(0);
  table["dlmsg"] = gx::LuaValue::fromString(errorText);
  table["dlspeed"] = gx::LuaValue::fromInt(speed);
  kxHttpCallHandler(handlerId, table);
  downloaderPoolFinished(downloaderIndex, generation);
}

bool KXHttpClient::unzipDownloadedFile() {
  if (!unpack) return true;
  bool extracted = false;
  if (savePath.empty()) {
    // An in-memory download has no archive to extract.
  } else {
    // The archive's entries land below the folder, which the script or a server
    // list names: it must lie in the writable folder as the archive does.
    std::string root = folder;
    if (root.empty() || root.back() != '/') root += '/';
    const std::string refusal = gx::network::storagePathRefusal(root);
    if (!refusal.empty()) {
      gx::log("KXHttpClient: no extraction into %s: %s", root.c_str(), refusal.c_str());
    } else {
      extracted = ScriptBundleManager::unzipFile(savePath, folder);
    }
  }
  if (extracted) return true;
  message = "unzip file:" + savePath + " failed!";
  dlStatus = kStatusUnpackFailed;
  return false;
}
