// HTTP answers as the scripts' request objects receive them, without a network:
// the first byte picks the object and the answer's status, the rest is the body
// (and, for XMLHttpRequest, the header bytes up to the first blank line).
//   bit 0     KXHttpClient (0) or XMLHttpRequest (1)
//   bit 1     KXHttpClient inflates the body (zlib or gzip)
//   bit 2     KXHttpClient saves what follows the save separator to a file
//   bits 3-5  the status code
//   bit 6     the transfer succeeded (XMLHttpRequest)
//   bits 6-7  both set: the inflate limit is 64 KiB past KXHttpClient's first
//             buffer of 3 MB (the buffer grows, then meets the limit); else
//             64 KiB (the first buffer starts at the limit). The large one is the
//             slow case, so it is the rare one.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzScratchFolder.h"
#include "FuzzSeedFolder.h"
#include "KXHttpClient.h"
#include "base/AutoreleasePool.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "platform/ZipUtils.h"
#include "scripting/manual/LuaXmlHttpRequest.h"

namespace {

constexpr size_t kMaxHttpInput = 64 * 1024;
constexpr size_t kHttpSmallLimit = 64 * 1024;
constexpr size_t kHttpLargeLimit = 3145728 + kHttpSmallLimit;
const int64_t kHttpCodes[8] = {200, 206, 416, 33, 404, 0, -1, 500};

// The text in zlib framing.
std::string zlibbed(const std::string& text) {
  uLongf length = compressBound(static_cast<uLong>(text.size()));
  std::string out(length, '\0');
  if (compress2(reinterpret_cast<Bytef*>(&out[0]), &length, reinterpret_cast<const Bytef*>(text.data()),
                static_cast<uLong>(text.size()), 9) != Z_OK)
    return {};
  out.resize(length);
  return out;
}

void writeHttpSeed(const std::string& folder, const char* name, uint8_t flags, const std::string& rest) {
  const std::string seed = std::string(1, static_cast<char>(flags)) + rest;
  fuzzscratch::writeScratchFile(folder + "/" + name, seed.data(), seed.size());
}

// A seed whose body is the text gzipped: the first byte, then a gzip member.
void writeGzipSeed(const std::string& folder, const char* name, uint8_t flags, const std::string& text) {
  writeHttpSeed(folder, name, flags, "");
  gzFile file = gzopen((folder + "/" + name).c_str(), "ab9");
  if (!file) return;
  gzwrite(file, text.data(), static_cast<unsigned>(text.size()));
  gzclose(file);
}

void writeHttpSeeds(const std::string& folder) {
  const std::string json = "{\"code\":0,\"list\":[1,2,3],\"text\":\"hello\"}";
  writeHttpSeed(folder, "plain", 0, json);
  writeHttpSeed(folder, "zlib", 2, zlibbed(json));
  writeGzipSeed(folder, "gzip", 2, json);
  writeGzipSeed(folder, "gzip-206", 2 | (1 << 3), json);
  writeHttpSeed(folder, "zeros-past-limit", 2, zlibbed(std::string(kHttpSmallLimit + 1, '\0')));
  writeGzipSeed(folder, "zeros-at-limit", 2, std::string(kHttpSmallLimit, '\0'));
  writeHttpSeed(folder, "zeros-grown", 2 | 0xC0, zlibbed(std::string(kHttpLargeLimit - 1000, '\0')));
  writeHttpSeed(folder, "saved", 4, "text for the script" + std::string(KXHttpClient::kSaveSeparator) + "file bytes");
  writeHttpSeed(folder, "saved-zlib", 6, zlibbed("head") + KXHttpClient::kSaveSeparator + "tail");
  writeHttpSeed(folder, "xhr", 1 | (1 << 6),
                "HTTP/1.1 200 OK\nContent-Type: application/json\nX-Two: a:b\nSet-Cookie: k=v\n\n" + json);
  writeHttpSeed(folder, "xhr-404", 1 | (4 << 3) | (1 << 6), "HTTP/2 404 Not Found\nContent-Length: 0\n\n");
}

const std::string& httpScratch() { return fuzzscratch::scratchFolder("fuzz_http_body_"); }

void answerKXHttpClient(uint8_t flags, const char* body, size_t size) {
  auto* request = new gx::network::HttpRequest();
  auto* response = new gx::network::HttpResponse(request);
  request->release();
  response->setResponseCode(kHttpCodes[(flags >> 3) & 7]);
  response->responseData().assign(body, body + size);
  auto* client = new KXHttpClient();
  client->unpack = flags & 2;
  client->saveBody = flags & 4;
  if (client->saveBody) client->savePath = httpScratch() + "saved";
  client->onHttpResponse(response);  // hands the client to the autorelease pool
  response->release();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  fuzzscratch::emptyScratchFolder();
}

void answerXmlHttpRequest(uint8_t flags, const char* bytes, size_t size) {
  const std::string input(bytes, size);
  const size_t blank = input.find("\n\n");
  const std::string head = blank == std::string::npos ? input : input.substr(0, blank);
  const std::string body = blank == std::string::npos ? std::string() : input.substr(blank + 2);
  auto* request = new gx::network::HttpRequest();
  auto* response = new gx::network::HttpResponse(request);
  request->release();
  response->setResponseCode(kHttpCodes[(flags >> 3) & 7]);
  response->setSucceed(flags & 0x40);
  response->responseHeader().assign(head.begin(), head.end());
  response->responseData().assign(body.begin(), body.end());
  auto* xhr = new gx::LuaMinXmlHttpRequest();
  xhr->open("GET", "http://127.0.0.1/fuzz.json");
  xhr->retain();  // as send() does: the response handler releases it
  xhr->onResponse(nullptr, response);
  xhr->getAllResponseHeaders();
  xhr->getResponseHeader("Content-Type");
  if (xhr->readyState() == 4 && xhr->responseBody() != body) std::abort();
  xhr->release();
  response->release();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_http_body_seeds_", writeHttpSeeds);
  httpScratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > kMaxHttpInput) return 0;
  const char* rest = reinterpret_cast<const char*>(data) + 1;
  gx::ZipUtils::setInflateLimit((data[0] & 0xC0) == 0xC0 ? kHttpLargeLimit : kHttpSmallLimit);
  if (data[0] & 1) {
    answerXmlHttpRequest(data[0], rest, size - 1);
  } else {
    answerKXHttpClient(data[0], rest, size - 1);
  }
  return 0;
}
