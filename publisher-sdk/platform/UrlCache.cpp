#include "publisher-sdk/platform/UrlCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <vector>

#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/HttpCachePolicy.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/JsonFile.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/UrlCacheIndexWriter.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Where the web view kept its disk cache before it moved beside the folder.
constexpr const char* kUrlCacheOldWebViewFolder = "WebKit";

bool urlCacheEndsWith(const std::string& name, const char* tail) {
  const std::string t(tail);
  return name.size() > t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
}

// A regular file (not followed through a link) of exactly this size.
bool urlCacheBodyIsThere(const std::string& path, std::uint64_t size) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         static_cast<std::uint64_t>(info.st_size) == size;
}

}  // namespace

UrlCache::UrlCache(std::uint64_t memoryCapacity, std::uint64_t diskCapacity, std::string diskPath, const Clock& clock,
                   int indexGatherMilliseconds)
    : memoryCapacity_(memoryCapacity), diskCapacity_(diskCapacity), diskPath_(std::move(diskPath)), clock_(clock) {
  std::random_device random;
  nameSeed_ = (static_cast<std::uint64_t>(random()) << 32) ^ random();
  writer_ = std::make_unique<UrlCacheIndexWriter>(diskPath_ + "/" + kIndexName, [this] {
    std::lock_guard<std::mutex> lock(mutex_);
    UrlCacheIndexWriter::Lines lines;
    lines.reserve(entries_.size());
    for (const auto& [url, e] : entries_) lines.push_back(e.line);
    return lines;
  }, std::chrono::milliseconds(indexGatherMilliseconds));
  std::lock_guard<std::mutex> lock(mutex_);
  loadIndex();
}

UrlCache::~UrlCache() { writer_.reset(); }

std::string UrlCache::webViewFolder() const {
  const fs::path own(diskPath_);
  return (own.parent_path() / (own.filename().string() + "-webkit")).string();
}

std::uint64_t UrlCache::currentMemoryUsage() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return memoryUsage_;
}

std::uint64_t UrlCache::currentDiskUsage() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return bodyBytes_ + indexSizeWith(0);
}

std::uint64_t UrlCache::currentIndexSize() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return indexSizeWith(0);
}

std::uint64_t UrlCache::indexSizeWith(std::uint64_t lineBytes) const {
  // "{" and each line with the comma or "}" after it; "{}" when empty.
  const std::uint64_t lines = lineBytes_ + (lineBytes ? lineBytes + 1 : 0);
  return lines ? 1 + lines : 2;
}

bool UrlCache::fits(std::uint64_t bodyBytes, std::uint64_t lineBytes) const {
  return bodyBytes_ + bodyBytes + indexSizeWith(lineBytes) <= diskCapacity_ && indexSizeWith(lineBytes) <= kIndexCap;
}

void UrlCache::remakeLine(Entry& e) { e.line = std::make_shared<const std::string>(urlCacheIndexLine(e.record)); }

void UrlCache::account(const Entry& e) {
  bodyBytes_ += e.record.size;
  lineBytes_ += e.line->size() + 1;
}

void UrlCache::unaccount(const Entry& e) {
  bodyBytes_ -= e.record.size;
  lineBytes_ -= e.line->size() + 1;
}

std::string UrlCache::nextBodyName(const std::string& url) {
  return urlCacheBodyName(url, nameSeed_ + ++nameCounter_);
}

void UrlCache::loadIndex() {
  const std::string indexPath = diskPath_ + "/" + kIndexName;
  std::string text;
  const FileRead read = readStoredFile(indexPath, kIndexCap, &text);
  if (read == FileRead::kError) logLine("URL cache: the index in " + diskPath_ + " is unreadable; starting empty");
  if (read == FileRead::kFailed) {
    // Not readable this moment: the bodies stay where they are (a later start
    // may read their index), and this run caches afresh.
    logLine("URL cache: the index in " + diskPath_ + " cannot be read now; starting empty");
    return;
  }
  std::vector<UrlCacheRecord> records = parseUrlCacheIndex(text, diskCapacity_);
  const std::size_t listed = records.size();
  // Recency is kept as an order, numbered afresh: no stored number can run the counter over.
  std::stable_sort(records.begin(), records.end(),
                   [](const UrlCacheRecord& a, const UrlCacheRecord& b) { return a.used < b.used; });
  for (UrlCacheRecord& r : records) {
    // The index's word is checked against the file: a torn, missing or swapped body is forgotten.
    if (!urlCacheBodyIsThere(diskPath_ + "/" + r.file, r.size)) continue;
    Entry e;
    e.record = std::move(r);
    e.record.used = 0;  // numbered afresh below
    const std::string url = e.record.url;
    auto placed = entries_.emplace(url, std::move(e));
    if (!placed.second) continue;
    touch(placed.first);
    remakeLine(placed.first->second);
    account(placed.first->second);
  }
  // Bodies the index does not name (a crash between the two writes), half-written
  // files and the web view's old cache are removed; links and FIFOs left in their
  // place go too (never followed or opened).
  std::set<std::string> named;
  for (const auto& [url, e] : entries_) named.insert(e.record.file);
  std::error_code ec;
  for (fs::directory_iterator it(diskPath_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code rec;
    const fs::file_status status = it->symlink_status(rec);
    if (rec) continue;
    if (name == kUrlCacheOldWebViewFolder && fs::is_directory(status)) {
      fs::remove_all(it->path(), rec);
      continue;
    }
    const bool stray = (isUrlCacheBodyName(name) && !named.count(name)) || urlCacheEndsWith(name, ".part") ||
                       urlCacheEndsWith(name, ".tmp");
    if (stray && !fs::is_directory(status)) fs::remove(it->path(), rec);
  }
  const bool trimmed = !fits(0, 0);
  if (trimmed) evictFor(0, 0);
  if (trimmed || entries_.size() != listed) writer_->changed();
}

void UrlCache::dropEntry(Entries::iterator it) {
  std::error_code ec;
  fs::remove(diskPath_ + "/" + it->second.record.file, ec);
  if (it->second.memory) {
    memoryUsage_ -= it->second.record.size;
    inMemoryByUse_.erase(it->second.record.used);
  }
  byUse_.erase(it->second.record.used);
  unaccount(it->second);
  entries_.erase(it);
}

void UrlCache::touch(Entries::iterator it) {
  Entry& e = it->second;
  // A number read from the index, or none yet, names no place in the orders.
  for (Recency* order : {&byUse_, &inMemoryByUse_}) {
    auto place = order->find(e.record.used);
    if (place != order->end() && place->second == it) order->erase(place);
  }
  e.record.used = ++useCounter_;
  byUse_.emplace_hint(byUse_.end(), e.record.used, it);
  if (e.memory) inMemoryByUse_.emplace_hint(inMemoryByUse_.end(), e.record.used, it);
}

void UrlCache::evictFor(std::uint64_t bodyBytes, std::uint64_t lineBytes) {
  while (!byUse_.empty() && !fits(bodyBytes, lineBytes)) dropEntry(byUse_.begin()->second);
}

void UrlCache::evictMemory(std::uint64_t incoming) {
  while (memoryUsage_ + incoming > memoryCapacity_ && !inMemoryByUse_.empty()) {
    Entry& oldest = inMemoryByUse_.begin()->second->second;
    inMemoryByUse_.erase(inMemoryByUse_.begin());
    memoryUsage_ -= oldest.record.size;
    oldest.memory.reset();
  }
}

void UrlCache::keepInMemory(Entries::iterator it, std::shared_ptr<const std::string> body) {
  Entry& entry = it->second;
  if (entry.memory || entry.record.size > memoryCapacity_) return;
  evictMemory(entry.record.size);
  entry.memory = std::move(body);
  memoryUsage_ += entry.record.size;
  inMemoryByUse_.emplace(entry.record.used, it);
}

std::optional<CachedReply> UrlCache::lookup(const std::string& url) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(url);
  if (it == entries_.end()) return std::nullopt;
  Entry& e = it->second;
  const UrlCacheRecord& r = e.record;
  // The use goes into the index's line, written with the next change or at the
  // latest when the cache closes: a restart evicts by the same order.
  unaccount(e);
  touch(it);
  remakeLine(e);
  account(e);
  std::shared_ptr<const std::string> body = e.memory;
  if (!body) {
    std::string bytes;
    const FileRead read = readStoredFile(diskPath_ + "/" + r.file, r.size, &bytes);
    // A body that cannot be read this moment is kept for a later ask.
    if (read == FileRead::kFailed) return std::nullopt;
    if (read != FileRead::kOk || bytes.size() != r.size) {
      dropEntry(it);
      writer_->changed();
      return std::nullopt;
    }
    body = std::make_shared<const std::string>(std::move(bytes));
    keepInMemory(it, body);
  }
  CachedReply reply;
  reply.status = r.status;
  reply.contentType = r.contentType;
  reply.body = std::move(body);
  const double currentAge = r.age + std::max(0.0, clock_.wallSeconds() - r.storedAt);
  reply.fresh = !r.noCache && r.freshFor && currentAge < *r.freshFor;
  reply.etag = r.etag;
  reply.lastModified = r.lastModified;
  // A longer use number may push the index over its bound: the least recently
  // used go (this one last; the reply holds its body).
  const std::size_t before = entries_.size();
  evictFor(0, 0);
  if (entries_.size() != before) {
    writer_->changed();
  } else {
    writer_->touched();
  }
  return reply;
}

bool UrlCache::store(const std::string& url, const HttpResponse& response, std::optional<double> reuseLimit) {
  const double now = clock_.wallSeconds();
  const HttpCachePolicy policy = HttpCachePolicy::of(response, now);
  std::lock_guard<std::mutex> lock(mutex_);
  bool changed = false;
  if (auto old = entries_.find(url); old != entries_.end()) {
    dropEntry(old);
    changed = true;
  }
  // A reply that varies with request fields is not told apart here: not kept.
  const bool keep = response.transferOk && response.status == 200 && policy.storable() &&
                    response.header("vary").empty() && reuseLimit.value_or(1) > 0;
  Entry e;
  UrlCacheRecord& r = e.record;
  r.url = url;
  r.status = response.status;
  r.contentType = response.contentType;
  r.size = response.body.size();
  r.storedAt = now;
  r.freshFor = policy.freshFor;
  if (r.freshFor && reuseLimit) r.freshFor = std::min(*r.freshFor, policy.age + *reuseLimit);
  r.age = policy.age;
  r.noCache = policy.noCache;
  r.etag = policy.etag;
  r.lastModified = policy.lastModified;
  r.file = nextBodyName(url);
  // Its use number is the next one: the line is sized with it.
  r.used = useCounter_ + 1;
  e.line = std::make_shared<const std::string>(urlCacheIndexLine(r));
  const std::uint64_t lineBytes = e.line->size();
  // What would not fit even alone in the folder is not kept, and evicts nothing.
  const std::uint64_t indexAlone = lineBytes + 3;
  if (!keep || r.size + indexAlone > diskCapacity_ || indexAlone > kIndexCap) {
    if (changed) writer_->changed();
    return false;
  }
  evictFor(r.size, lineBytes);
  if (!ensureFolder(diskPath_, 0700) ||
      !writeFileAtomically(diskPath_ + "/" + r.file, response.body, 0600, /*sync=*/false)) {
    logLine("URL cache: cannot write into " + diskPath_);
    writer_->changed();
    return false;
  }
  r.used = 0;
  const auto placed = entries_.emplace(url, std::move(e)).first;
  touch(placed);
  account(placed->second);
  keepInMemory(placed, std::make_shared<const std::string>(response.body));
  writer_->changed();
  return true;
}

void UrlCache::refresh(const std::string& url, const HttpResponse& notModified, std::optional<double> reuseLimit) {
  const double now = clock_.wallSeconds();
  const HttpCachePolicy policy = HttpCachePolicy::of(notModified, now);
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(url);
  if (it == entries_.end()) return;
  if (policy.noStore || reuseLimit.value_or(1) <= 0) {
    dropEntry(it);
    writer_->changed();
    return;
  }
  Entry& e = it->second;
  UrlCacheRecord& r = e.record;
  unaccount(e);
  r.storedAt = now;
  r.age = policy.age;
  // Fields the 304 leaves out keep their stored values.
  if (!notModified.header("cache-control").empty() || !notModified.header("expires").empty()) {
    r.freshFor = policy.freshFor;
    r.noCache = policy.noCache;
  }
  if (r.freshFor && reuseLimit) r.freshFor = std::min(*r.freshFor, r.age + *reuseLimit);
  if (!policy.etag.empty()) r.etag = policy.etag;
  if (!policy.lastModified.empty()) r.lastModified = policy.lastModified;
  touch(it);
  remakeLine(e);
  account(e);
  // Longer validators may push the folder over: the least recently used go, this one last.
  evictFor(0, 0);
  writer_->changed();
}

void UrlCache::remove(const std::string& url) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(url);
  if (it == entries_.end()) return;
  dropEntry(it);
  writer_->changed();
}

bool UrlCache::flush() { return writer_->flush(); }

std::uint64_t UrlCache::indexWrites() const { return writer_->writes(); }

}  // namespace vx
