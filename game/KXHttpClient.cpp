// The HTTP face of the scripts' request object: GET and POST over the engine's
// shared HTTP client, the saved-body split and the inflate of zlib/gzip bodies.
#include "KXHttpClient.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include "KXHttpReport.h"
#include "Tolvik.h"
#include "base/Data.h"
#include "base/Log.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "network/StoragePath.h"
#include "platform/FileUtils.h"
#include "platform/LoggedUrl.h"
#include "platform/ZipUtils.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"

namespace {

constexpr ssize_t kKXHttpInflateHint = 3145728;
constexpr size_t kKXHttpWriteChunk = 1024;

// Held by the engine request's callback: the request object has no other owner
// until its answer comes, so when the engine request goes unanswered (the shared
// client was destroyed) the object goes with it, without a report. The engine
// client releases its requests on the engine thread only, so this does too.
struct KXHttpRequestHold {
  KXHttpClient* client;
  bool answered = false;
  explicit KXHttpRequestHold(KXHttpClient* c) : client(c) {}
  ~KXHttpRequestHold() {
    if (!answered) client->release();
  }
  KXHttpRequestHold(const KXHttpRequestHold&) = delete;
  KXHttpRequestHold& operator=(const KXHttpRequestHold&) = delete;
};

// Codes and sizes travel as 32-bit integers.
int kxHttpIntOf(int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int>(value);
}

bool kxHttpCodeCarriesBody(int64_t code) { return code == 33 || code == 200 || code == 206 || code == 416; }

// The bytes as text: up to the first zero byte, within `size`.
std::string kxHttpTextOf(const char* bytes, size_t size) {
  if (size == 0) return std::string();
  const void* zero = std::memchr(bytes, 0, size);
  return std::string(bytes, zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : size);
}

// Where the save separator starts in the body's text (up to its first zero byte);
// npos when it is not there.
size_t kxHttpSeparatorAt(const std::vector<char>& body) {
  if (body.empty()) return std::string::npos;
  const void* zero = std::memchr(body.data(), 0, body.size());
  const char* end = zero ? static_cast<const char*>(zero) : body.data() + body.size();
  const char* separator = KXHttpClient::kSaveSeparator;
  const char* found = std::search(body.data(), end, separator, separator + std::strlen(separator));
  return found == end ? std::string::npos : static_cast<size_t>(found - body.data());
}

}  // namespace

void kxHttpCallHandler(int handler, const gx::LuaValueDict& table) {
  if (handler == 0) return;
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  if (!engine || !engine->getLuaStack()) return;
  gx::LuaStack* stack = engine->getLuaStack();
  stack->pushTaggedDict(table);
  stack->callHandler(handler, 1);
}

void kxHttpForgetHandler(int handler) {
  if (handler == 0) return;
  if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->forgetHandlerId(handler);
}

KXHttpClient* KXHttpClient::create() {
  auto* client = new (std::nothrow) KXHttpClient();
  if (client) client->autorelease();
  return client;
}

KXHttpClient::~KXHttpClient() {
  kxHttpForgetHandler(handlerId);
  if (progressHandlerId > 0) kxHttpForgetHandler(progressHandlerId);
}

KXHttpClient* KXHttpClient::sendRequest(gx::network::RequestMethod method, const std::string& url,
                                        const std::vector<char>* body, int handler, bool unpackBody,
                                        bool saveRemainder, int connectTimeout, int readTimeout, bool immediate) {
  // Also releases, with their objects, the requests a destroyed client left unanswered.
  gx::network::HttpClient* http = gx::network::HttpClient::getInstance();
  auto* client = new (std::nothrow) KXHttpClient();
  if (!client || !http) {
    if (client) client->release();
    gx::log("KXHttpClient: no request could be made for %s", gx::urlForLog(url).c_str());
    return nullptr;
  }
  client->handlerId = handler;
  client->unpack = unpackBody;
  client->saveBody = saveRemainder;

  auto* request = new (std::nothrow) gx::network::HttpRequest();
  if (!request) {
    client->release();
    return nullptr;
  }
  request->setMethod(method);
  request->setUrl(url);
  if (body && !body->empty()) request->setRequestData(body->data(), body->size());
  auto hold = std::make_shared<KXHttpRequestHold>(client);
  request->setResponseCallback([hold](gx::network::HttpClient*, gx::network::HttpResponse* response) {
    if (hold->answered) return;
    hold->answered = true;
    hold->client->onHttpResponse(response);
  });
  hold.reset();

  http->setTimeoutForConnect(connectTimeout);
  http->setTimeoutForRead(readTimeout);
  // The object outlives the call only through the engine request: keep it alive
  // for the caller until the request has been handed over.
  client->retain();
  bool sent = true;
  try {
    if (immediate) {
      http->sendImmediate(request);
    } else {
      http->send(request);
    }
  } catch (const std::system_error& error) {
    gx::log("KXHttpClient: the request for %s could not start: %s", gx::urlForLog(url).c_str(), error.what());
    sent = false;
  }
  request->release();
  if (!sent) {
    // The engine request is gone and with it its hold on the object.
    client->release();
    return nullptr;
  }
  client->release();
  return client;
}

KXHttpClient* KXHttpClient::sendPost(const std::string& url, const std::string& body, int handler, bool unpackBody,
                                     int connectTimeout, int readTimeout, bool immediate) {
  const std::vector<char> bytes(body.begin(), body.end());
  return sendRequest(gx::network::RequestMethod::POST, url, &bytes, handler, unpackBody, false, connectTimeout,
                     readTimeout, immediate);
}

KXHttpClient* KXHttpClient::sendGet(const std::string& url, int handler, bool unpackBody, int connectTimeout,
                                    int readTimeout, bool immediate) {
  return sendRequest(gx::network::RequestMethod::GET, url, nullptr, handler, unpackBody, false, connectTimeout,
                     readTimeout, immediate);
}

KXHttpClient* KXHttpClient::postFile(int handler, int, const char* url, const char* localPath, bool unpackBody,
                                     int connectTimeout, int readTimeout) {
  if (!url) return nullptr;
  std::vector<char> bytes;
  if (localPath) {
    const gx::Data data = gx::FileUtils::getInstance()->getDataFromFile(localPath);
    if (!data.isNull()) {
      const char* begin = reinterpret_cast<const char*>(data.getBytes());
      bytes.assign(begin, begin + data.getSize());
    }
  }
  return sendRequest(gx::network::RequestMethod::POST, url, &bytes, handler, unpackBody, true, connectTimeout,
                     readTimeout, false);
}

KXHttpClient* KXHttpClient::getFileToFolder(int handler, int, const char* url, const char* fileName,
                                            const char* folderName, int connectTimeout, int readTimeout) {
  if (!url || !fileName) return nullptr;
  std::string target;
  if (folderName) {
    target = folderName;
  } else if (Tolvik* shell = Tolvik::getInstance()) {
    target = shell->getUpdateFolderPath();
  }
  const std::string path = target + fileName;
  // The names come from scripts and server lists; the file is removed and written.
  const std::string refusal = gx::network::storagePathRefusal(path);
  if (!refusal.empty()) {
    gx::log("KXHttpClient::getFileToFolder: %s", refusal.c_str());
    return nullptr;
  }
  gx::FileUtils* files = gx::FileUtils::getInstance();
  if (folderName && !files->isFileExist(target)) files->createDirectory(target);
  if (files->isFileExist(path)) files->removeFile(path);
  KXHttpClient* client = sendRequest(gx::network::RequestMethod::GET, url, nullptr, handler, false, true,
                                     connectTimeout, readTimeout, false);
  if (!client) return nullptr;
  client->savePath = path;
  client->folder = target;
  client->saveBody = true;
  return client;
}

void KXHttpClient::onHttpResponse(gx::network::HttpResponse* response) {
  autorelease();
  if (!response) return;
  const int64_t code = response->getResponseCode();
  // Taken over, not copied: the response goes right after this call.
  std::vector<char> body = std::move(response->responseData());
  int64_t size = static_cast<int64_t>(body.size());
  gx::LuaValueDict table;
  if (dlStatus == kStatusOk) {
    if (kxHttpCodeCarriesBody(code)) {
      std::string data;
      const size_t at = saveBody ? kxHttpSeparatorAt(body) : std::string::npos;
      if (at == std::string::npos) {
        putResponseData(body, data);
      } else {
        std::vector<char> head(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(at));
        putResponseData(head, data);
        body.erase(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(at + std::strlen(kSaveSeparator)));
        appendToSaveFile(body, size);
      }
      // The body is text now: let it go before the table copies the text.
      std::vector<char>().swap(body);
      table["data"] = gx::LuaValue::fromString(data);
    } else {
      dlStatus = kStatusBadResponseCode;
    }
  }
  table["status"] = gx::LuaValue::fromInt(kxHttpIntOf(code));
  table["dlstatus"] = gx::LuaValue::fromInt(dlStatus);
  table["dltotal"] = gx::LuaValue::fromInt(kxHttpIntOf(size));
  table["dlmsg"] = gx::LuaValue::fromString(message);
  table["dlspeed"] = gx::LuaValue::fromInt(speed);
  kxHttpCallHandler(handlerId, table);
}

void KXHttpClient::putResponseData(std::vector<char>& bytes, std::string& data) {
  // Read as if one zero byte followed the bytes (it would end the text), without
  // growing a body that may be large.
  if (unpack && bytes.size() + 1 >= 4) {
    unsigned char* inflated = nullptr;
    const ssize_t length = gx::ZipUtils::inflateMemoryWithHint(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                                static_cast<ssize_t>(bytes.size()), &inflated,
                                                                kKXHttpInflateHint);
    if (length < 1) {
      dlStatus = kStatusUnpackFailed;
      data = "-1";
    } else {
      data = kxHttpTextOf(reinterpret_cast<const char*>(inflated), static_cast<size_t>(length));
    }
    std::free(inflated);
    return;
  }
  data = kxHttpTextOf(bytes.data(), bytes.size());
}

void KXHttpClient::appendToSaveFile(std::vector<char>& bytes, int64_t& size) {
  if (bytes.empty()) return;
  FILE* file = std::fopen(savePath.c_str(), "ab+");
  if (!file) {
    dlStatus = kStatusSaveFileUnopenable;
    return;
  }
  for (size_t offset = 0; offset < bytes.size(); offset += kKXHttpWriteChunk) {
    const size_t chunk = std::min(kKXHttpWriteChunk, bytes.size() - offset);
    if (std::fwrite(bytes.data() + offset, 1, chunk, file) != chunk) {
      dlStatus = kStatusShortWrite;
      break;
    }
  }
  // Buffered bytes that cannot reach the file are a short write too.
  if (std::fflush(file) != 0 && dlStatus == kStatusOk) dlStatus = kStatusShortWrite;
  std::fseek(file, 0, SEEK_END);
  const long end = std::ftell(file);
  if (end >= 0) size = end;
  std::fclose(file);
  bytes.clear();
}
