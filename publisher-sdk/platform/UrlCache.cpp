#include "publisher-sdk/platform/UrlCache.h"

#include <openssl/evp.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/HttpCachePolicy.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/JsonFile.h"
#include "publisher-sdk/platform/Log.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// What one entry's line in the index may take, beyond its texts: counted with
// the body so the folder as a whole stays inside the capacity.
constexpr std::uint64_t kUrlCacheIndexOverhead = 256;
// An index larger than this is not one the cache wrote: it starts empty.
constexpr std::uint64_t kUrlCacheIndexCap = 16u * 1024u * 1024u;

std::string urlCacheSha256(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 15]);
  }
  return hex;
}

bool urlCacheIsBodyName(const std::string& name) {
  return name.size() == 64 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A body is written beside its place and renamed over it: a reader sees a whole file or none.
bool urlCacheWriteBody(const std::string& path, const std::string& body) {
  const std::string partial = path + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(partial, path, ec);
  if (ec) fs::remove(partial, ec);
  return !ec;
}

std::string urlCacheText(const rapidjson::Value& object, const char* key) {
  auto it = object.FindMember(key);
  return it != object.MemberEnd() && it->value.IsString() ? std::string(it->value.GetString(), it->value.GetStringLength())
                                                          : std::string();
}

double urlCacheNumber(const rapidjson::Value& object, const char* key, double fallback) {
  auto it = object.FindMember(key);
  return it != object.MemberEnd() && it->value.IsNumber() ? it->value.GetDouble() : fallback;
}

}  // namespace

UrlCache::UrlCache(std::uint64_t memoryCapacity, std::uint64_t diskCapacity, std::string diskPath, const Clock& clock)
    : memoryCapacity_(memoryCapacity), diskCapacity_(diskCapacity), diskPath_(std::move(diskPath)), clock_(clock) {
  std::lock_guard<std::mutex> lock(mutex_);
  loadIndex();
}

UrlCache::~UrlCache() = default;

std::uint64_t UrlCache::diskBytes(const std::string& url, const Entry& e) {
  return e.size + url.size() + e.contentType.size() + e.etag.size() + e.lastModified.size() + kUrlCacheIndexOverhead;
}

std::uint64_t UrlCache::currentMemoryUsage() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return memoryUsage_;
}

std::uint64_t UrlCache::currentDiskUsage() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return diskUsage_;
}

void UrlCache::loadIndex() {
  std::string bytes;
  std::error_code ec;
  const std::string indexPath = diskPath_ + "/" + kIndexName;
  const auto indexSize = fs::file_size(indexPath, ec);
  rapidjson::Document doc;
  if (!ec && indexSize <= kUrlCacheIndexCap && readWholeFile(indexPath, &bytes) == FileRead::kOk) {
    doc.Parse(bytes.data(), bytes.size());
  }
  if (!doc.HasParseError() && doc.IsObject()) {
    for (const auto& m : doc.GetObject()) {
      if (!m.value.IsObject()) continue;
      const std::string url(m.name.GetString(), m.name.GetStringLength());
      Entry e;
      e.file = urlCacheSha256(url);
      e.status = static_cast<long>(urlCacheNumber(m.value, "status", 200));
      e.contentType = urlCacheText(m.value, "type");
      e.size = static_cast<std::uint64_t>(std::max(0.0, urlCacheNumber(m.value, "size", 0)));
      e.storedAt = urlCacheNumber(m.value, "stored", 0);
      const double fresh = urlCacheNumber(m.value, "fresh", -1);
      if (fresh >= 0) e.freshFor = fresh;
      e.age = urlCacheNumber(m.value, "age", 0);
      e.noCache = urlCacheNumber(m.value, "noCache", 0) != 0;
      e.etag = urlCacheText(m.value, "etag");
      e.lastModified = urlCacheText(m.value, "lastModified");
      e.used = static_cast<std::uint64_t>(std::max(0.0, urlCacheNumber(m.value, "used", 0)));
      // The index's word is checked against the file: a torn or missing body is forgotten.
      const auto actual = fs::file_size(diskPath_ + "/" + e.file, ec);
      if (ec || actual != e.size) continue;
      useCounter_ = std::max(useCounter_, e.used);
      diskUsage_ += diskBytes(url, e);
      entries_.emplace(url, std::move(e));
    }
  }
  // Bodies the index does not name (a crash between the two writes) are removed.
  std::set<std::string> named;
  for (const auto& [url, e] : entries_) named.insert(e.file);
  for (fs::directory_iterator it(diskPath_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool stray = (urlCacheIsBodyName(name) && !named.count(name)) ||
                       (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0);
    std::error_code rec;
    if (stray && it->is_regular_file(rec)) fs::remove(it->path(), rec);
  }
  if (diskUsage_ > diskCapacity_) {
    evictDisk(0);
    writeIndex();
  }
}

bool UrlCache::writeIndex() {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  w.StartObject();
  for (const auto& [url, e] : entries_) {
    w.Key(url.data(), static_cast<rapidjson::SizeType>(url.size()));
    w.StartObject();
    w.Key("status");
    w.Int64(e.status);
    w.Key("type");
    w.String(e.contentType.c_str(), static_cast<rapidjson::SizeType>(e.contentType.size()));
    w.Key("size");
    w.Uint64(e.size);
    w.Key("stored");
    w.Double(e.storedAt);
    w.Key("fresh");
    w.Double(e.freshFor.value_or(-1));
    w.Key("age");
    w.Double(e.age);
    w.Key("noCache");
    w.Int(e.noCache ? 1 : 0);
    w.Key("etag");
    w.String(e.etag.c_str(), static_cast<rapidjson::SizeType>(e.etag.size()));
    w.Key("lastModified");
    w.String(e.lastModified.c_str(), static_cast<rapidjson::SizeType>(e.lastModified.size()));
    w.Key("used");
    w.Uint64(e.used);
    w.EndObject();
  }
  w.EndObject();
  if (!writeFileAtomically(diskPath_ + "/" + kIndexName, std::string(buffer.GetString(), buffer.GetSize()), 0600)) {
    logLine("URL cache: cannot write the index in " + diskPath_);
    return false;
  }
  return true;
}

void UrlCache::dropEntry(std::map<std::string, Entry>::iterator it) {
  std::error_code ec;
  fs::remove(diskPath_ + "/" + it->second.file, ec);
  if (it->second.memory) memoryUsage_ -= it->second.size;
  diskUsage_ -= diskBytes(it->first, it->second);
  entries_.erase(it);
}

void UrlCache::evictDisk(std::uint64_t incoming) {
  while (!entries_.empty() && diskUsage_ + incoming > diskCapacity_) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
    dropEntry(oldest);
  }
}

void UrlCache::evictMemory(std::uint64_t incoming) {
  while (memoryUsage_ + incoming > memoryCapacity_) {
    Entry* oldest = nullptr;
    for (auto& [url, e] : entries_) {
      if (e.memory && (!oldest || e.used < oldest->used)) oldest = &e;
    }
    if (!oldest) return;
    memoryUsage_ -= oldest->size;
    oldest->memory.reset();
  }
}

void UrlCache::keepInMemory(Entry& entry, std::shared_ptr<const std::string> body) {
  if (entry.memory || entry.size > memoryCapacity_) return;
  evictMemory(entry.size);
  entry.memory = std::move(body);
  memoryUsage_ += entry.size;
}

std::optional<CachedReply> UrlCache::lookup(const std::string& url) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(url);
  if (it == entries_.end()) return std::nullopt;
  Entry& e = it->second;
  e.used = ++useCounter_;
  std::shared_ptr<const std::string> body = e.memory;
  if (!body) {
    std::string bytes;
    if (readWholeFile(diskPath_ + "/" + e.file, &bytes) != FileRead::kOk || bytes.size() != e.size) {
      dropEntry(it);
      writeIndex();
      return std::nullopt;
    }
    body = std::make_shared<const std::string>(std::move(bytes));
    keepInMemory(e, body);
  }
  CachedReply reply;
  reply.status = e.status;
  reply.contentType = e.contentType;
  reply.body = std::move(body);
  const double currentAge = e.age + std::max(0.0, clock_.wallSeconds() - e.storedAt);
  reply.fresh = !e.noCache && e.freshFor && currentAge < *e.freshFor;
  reply.etag = e.etag;
  reply.lastModified = e.lastModified;
  return reply;
}

bool UrlCache::store(const std::string& url, const HttpResponse& response) {
  const double now = clock_.wallSeconds();
  const HttpCachePolicy policy = HttpCachePolicy::of(response, now);
  std::lock_guard<std::mutex> lock(mutex_);
  if (auto old = entries_.find(url); old != entries_.end()) dropEntry(old);
  // A reply that varies with request fields is not told apart here: not kept.
  const bool keep = response.transferOk && response.status == 200 && policy.storable() &&
                    response.header("vary").empty();
  Entry e;
  e.file = urlCacheSha256(url);
  e.status = response.status;
  e.contentType = response.contentType;
  e.size = response.body.size();
  e.storedAt = now;
  e.freshFor = policy.freshFor;
  e.age = policy.age;
  e.noCache = policy.noCache;
  e.etag = policy.etag;
  e.lastModified = policy.lastModified;
  e.used = ++useCounter_;
  const std::uint64_t bytes = diskBytes(url, e);
  if (!keep || bytes > diskCapacity_) {
    writeIndex();
    return false;
  }
  evictDisk(bytes);
  if (!ensureFolder(diskPath_, 0700) || !urlCacheWriteBody(diskPath_ + "/" + e.file, response.body)) {
    logLine("URL cache: cannot write into " + diskPath_);
    writeIndex();
    return false;
  }
  auto& placed = entries_.emplace(url, std::move(e)).first->second;
  diskUsage_ += bytes;
  keepInMemory(placed, std::make_shared<const std::string>(response.body));
  writeIndex();
  return true;
}

void UrlCache::refresh(const std::string& url, const HttpResponse& notModified) {
  const double now = clock_.wallSeconds();
  const HttpCachePolicy policy = HttpCachePolicy::of(notModified, now);
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(url);
  if (it == entries_.end()) return;
  if (policy.noStore) {
    dropEntry(it);
    writeIndex();
    return;
  }
  Entry& e = it->second;
  diskUsage_ -= diskBytes(url, e);
  e.storedAt = now;
  e.age = policy.age;
  // Fields the 304 leaves out keep their stored values.
  if (!notModified.header("cache-control").empty() || !notModified.header("expires").empty()) {
    e.freshFor = policy.freshFor;
    e.noCache = policy.noCache;
  }
  if (!policy.etag.empty()) e.etag = policy.etag;
  if (!policy.lastModified.empty()) e.lastModified = policy.lastModified;
  e.used = ++useCounter_;
  diskUsage_ += diskBytes(url, e);
  evictDisk(0);
  writeIndex();
}

void UrlCache::remove(const std::string& url) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(url);
  if (it == entries_.end()) return;
  dropEntry(it);
  writeIndex();
}

}  // namespace vx
