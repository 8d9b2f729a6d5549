#include "publisher-sdk/platform/UrlCacheIndex.h"

#include <openssl/evp.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "publisher-sdk/platform/HttpCachePolicy.h"

namespace vx {
namespace {

// Far past any wall clock this cache will run under (the year 5138).
constexpr double kUrlCacheLatestTime = 1e11;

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

double urlCacheFinite(double value) { return std::isfinite(value) ? value : 0; }

// Reads one record's fields. A field that is absent takes its default; one that is
// present with the wrong type or out of bounds makes the record unusable (false).
class UrlCacheFieldReader {
 public:
  explicit UrlCacheFieldReader(const rapidjson::Value& object) : object_(object) {}

  bool text(const char* key, std::string* out) const {
    const rapidjson::Value* v = find(key);
    if (!v) return true;
    if (!v->IsString()) return false;
    out->assign(v->GetString(), v->GetStringLength());
    return true;
  }
  // A finite number inside [low, high].
  bool number(const char* key, double low, double high, double* out) const {
    const rapidjson::Value* v = find(key);
    if (!v) return true;
    if (!v->IsNumber()) return false;
    const double d = v->GetDouble();
    if (!std::isfinite(d) || d < low || d > high) return false;
    *out = d;
    return true;
  }
  bool whole(const char* key, std::uint64_t high, std::uint64_t* out) const {
    const rapidjson::Value* v = find(key);
    if (!v) return true;
    if (!v->IsUint64() || v->GetUint64() > high) return false;
    *out = v->GetUint64();
    return true;
  }

 private:
  const rapidjson::Value* find(const char* key) const {
    auto it = object_.FindMember(key);
    return it == object_.MemberEnd() ? nullptr : &it->value;
  }
  const rapidjson::Value& object_;
};

std::optional<UrlCacheRecord> urlCacheReadRecord(const rapidjson::Value& name, const rapidjson::Value& value,
                                                 std::uint64_t maxBodySize) {
  if (!value.IsObject()) return std::nullopt;
  UrlCacheRecord r;
  r.url.assign(name.GetString(), name.GetStringLength());
  const UrlCacheFieldReader read(value);
  std::uint64_t status = 200;
  double fresh = -1;
  std::uint64_t noCache = 0;
  const bool ok = read.text("file", &r.file) && read.whole("status", 599, &status) && status >= 100 &&
                  read.text("type", &r.contentType) && read.whole("size", maxBodySize, &r.size) &&
                  read.number("stored", 0, kUrlCacheLatestTime, &r.storedAt) &&
                  read.number("fresh", -1, kUrlCacheLatestTime, &fresh) &&
                  read.number("age", 0, kUrlCacheLatestTime, &r.age) && read.whole("noCache", 1, &noCache) &&
                  read.text("etag", &r.etag) && read.text("lastModified", &r.lastModified) &&
                  read.whole("used", UINT64_MAX, &r.used);
  if (!ok) return std::nullopt;
  r.status = static_cast<long>(status);
  // Lifetimes are whole seconds, cut to the longest one the cache gives, and the
  // time stored whole milliseconds: a number written back reads as itself.
  if (fresh >= 0) r.freshFor = std::min(std::round(fresh), kHttpCacheLongest);
  r.age = std::min(std::round(r.age), kHttpCacheLongest);
  r.storedAt = std::round(r.storedAt * 1000) / 1000;
  r.noCache = noCache != 0;
  // An index from before bodies had their own names names them by the address.
  if (!value.HasMember("file")) r.file = urlCacheSha256(r.url);
  if (!isUrlCacheBodyName(r.file)) return std::nullopt;
  return r;
}

}  // namespace

std::string urlCacheIndexLine(const UrlCacheRecord& r) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  w.StartObject();
  w.Key(r.url.data(), static_cast<rapidjson::SizeType>(r.url.size()));
  w.StartObject();
  w.Key("file");
  w.String(r.file.data(), static_cast<rapidjson::SizeType>(r.file.size()));
  w.Key("status");
  w.Int64(r.status);
  w.Key("type");
  w.String(r.contentType.data(), static_cast<rapidjson::SizeType>(r.contentType.size()));
  w.Key("size");
  w.Uint64(r.size);
  w.Key("stored");
  w.Double(urlCacheFinite(r.storedAt));
  w.Key("fresh");
  w.Double(urlCacheFinite(r.freshFor.value_or(-1)));
  w.Key("age");
  w.Double(urlCacheFinite(r.age));
  w.Key("noCache");
  w.Int(r.noCache ? 1 : 0);
  w.Key("etag");
  w.String(r.etag.data(), static_cast<rapidjson::SizeType>(r.etag.size()));
  w.Key("lastModified");
  w.String(r.lastModified.data(), static_cast<rapidjson::SizeType>(r.lastModified.size()));
  w.Key("used");
  w.Uint64(r.used);
  w.EndObject();
  w.EndObject();
  // The member without the braces of the object that carried it.
  return std::string(buffer.GetString() + 1, buffer.GetSize() - 2);
}

std::vector<UrlCacheRecord> parseUrlCacheIndex(const std::string& text, std::uint64_t maxBodySize) {
  std::vector<UrlCacheRecord> records;
  rapidjson::Document doc;
  // Iterative: a deeply nested text must not run the stack out. (Not rapidjson's
  // full-precision reading, which passes zero to clz for "0e300": the numbers are
  // rounded to what the cache writes instead.)
  doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (doc.HasParseError() || !doc.IsObject()) return records;
  std::set<std::string> files;
  for (const auto& m : doc.GetObject()) {
    std::optional<UrlCacheRecord> record = urlCacheReadRecord(m.name, m.value, maxBodySize);
    if (record && files.insert(record->file).second) records.push_back(std::move(*record));
  }
  return records;
}

std::string urlCacheBodyName(const std::string& url, std::uint64_t generation) {
  return urlCacheSha256(url + '\n' + std::to_string(generation));
}

bool isUrlCacheBodyName(const std::string& name) {
  return name.size() == 64 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace vx
