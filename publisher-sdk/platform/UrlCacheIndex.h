#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx {

// One kept reply as the URL cache's index ("index.json") lists it. The index is
// one JSON object whose members are these records by address.
struct UrlCacheRecord {
  std::string url;
  std::string file;  // the body's name inside the folder: 64 hex digits
  long status = 200;
  std::string contentType;
  std::uint64_t size = 0;  // of the body
  double storedAt = 0;     // seconds since 1970
  std::optional<double> freshFor;
  double age = 0;
  bool noCache = false;
  std::string etag;
  std::string lastModified;
  std::uint64_t used = 0;  // larger: used more recently
};

// The record's member as it stands in the index, `"<url>":{...}`: the index is
// "{", these joined by ",", and "}", so its size is known before it is written.
std::string urlCacheIndexLine(const UrlCacheRecord& record);

// The records of an index's text. Each number is checked against what the cache
// writes (`maxBodySize` bounds a body's size); a record out of bounds is left out,
// as is a second record naming a body already named. Nothing when the text is no index.
std::vector<UrlCacheRecord> parseUrlCacheIndex(const std::string& text, std::uint64_t maxBodySize);

// A body's file name: 64 lower-case hex digits, made from its address and the
// moment it was kept (a newer body never takes an older one's name, so the index
// on disk never names a body it does not describe).
std::string urlCacheBodyName(const std::string& url, std::uint64_t generation);
bool isUrlCacheBodyName(const std::string& name);

}  // namespace vx
