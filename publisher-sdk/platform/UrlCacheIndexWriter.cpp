#include "publisher-sdk/platform/UrlCacheIndexWriter.h"

#include "publisher-sdk/platform/JsonFile.h"
#include "publisher-sdk/platform/Log.h"

namespace vx {

UrlCacheIndexWriter::UrlCacheIndexWriter(std::string path, Snapshot snapshot, std::chrono::milliseconds gather)
    : path_(std::move(path)), snapshot_(std::move(snapshot)), gather_(gather) {}

UrlCacheIndexWriter::~UrlCacheIndexWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    if (touched_) startLocked();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void UrlCacheIndexWriter::startLocked() {
  // The thread starts with the first change: a cache only read never has one.
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void UrlCacheIndexWriter::changed() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++changes_;
    startLocked();
  }
  wake_.notify_all();
}

void UrlCacheIndexWriter::touched() {
  std::lock_guard<std::mutex> lock(mutex_);
  touched_ = true;
}

bool UrlCacheIndexWriter::flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (changes_ == writtenUpTo_ && lastOk_ && !touched_) return true;
  startLocked();
  // The write must begin after this call: one already under way may have taken
  // its lines before the latest change.
  const std::uint64_t after = attempts_;
  hurry_ = true;
  wake_.notify_all();
  written_.wait(lock, [&] { return finished_ > after || stopped_; });
  return lastOk_ && changes_ == writtenUpTo_;
}

std::uint64_t UrlCacheIndexWriter::writes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return writes_;
}

void UrlCacheIndexWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || hurry_ || changes_ != writtenUpTo_; });
    if (!stopping_ && !hurry_) {
      const auto until = std::chrono::steady_clock::now() + gather_;
      wake_.wait_until(lock, until, [&] { return stopping_ || hurry_; });
    }
    const bool pending = changes_ != writtenUpTo_ || hurry_;
    if (stopping_ && changes_ == writtenUpTo_ && !touched_) break;
    hurry_ = false;
    if (!pending && !stopping_) continue;
    ++attempts_;
    const std::uint64_t upTo = changes_;
    touched_ = false;  // the lines taken below hold every use made so far
    lock.unlock();
    const bool ok = writeNow();
    lock.lock();
    ++finished_;
    lastOk_ = ok;
    if (ok) ++writes_;
    // A failed write is not tried again until the next change or flush: a full disk stays full.
    writtenUpTo_ = upTo;
    written_.notify_all();
  }
  stopped_ = true;
  written_.notify_all();
}

bool UrlCacheIndexWriter::writeNow() {
  const Lines lines = snapshot_();
  std::size_t size = 2;
  for (const auto& line : lines) size += line->size() + 1;
  std::string text;
  text.reserve(size);
  text += '{';
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += ',';
    text += *lines[i];
  }
  text += '}';
  if (!writeFileAtomically(path_, text, 0600)) {
    logLine("URL cache: cannot write the index " + path_);
    return false;
  }
  return true;
}

}  // namespace vx
