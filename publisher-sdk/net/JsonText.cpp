// JSON text to and from JsonValue over rapidjson.
#include <algorithm>

#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "publisher-sdk/net/JsonValue.h"

namespace vx {
namespace {

using JsonTextWriter = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                                         rapidjson::CrtAllocator, rapidjson::kWriteValidateEncodingFlag>;

bool jsonTextWrite(const JsonValue& v, JsonTextWriter& w, std::string* error) {
  switch (v.type()) {
    case JsonValue::Type::kNull: return w.Null();
    case JsonValue::Type::kBool: return w.Bool(v.asBool());
    case JsonValue::Type::kInt: return w.Int64(v.asInt());
    case JsonValue::Type::kDouble:
      if (!w.Double(v.asDouble())) {
        *error = "a number that JSON cannot hold (NaN or infinite)";
        return false;
      }
      return true;
    case JsonValue::Type::kString:
      if (!w.String(v.asString().data(), static_cast<rapidjson::SizeType>(v.asString().size()))) {
        *error = "a text that is not valid UTF-8";
        return false;
      }
      return true;
    case JsonValue::Type::kArray:
      w.StartArray();
      for (const JsonValue& item : v.items()) {
        if (!jsonTextWrite(item, w, error)) return false;
      }
      return w.EndArray();
    case JsonValue::Type::kObject:
      w.StartObject();
      for (const auto& m : v.members()) {
        if (!w.Key(m.first.data(), static_cast<rapidjson::SizeType>(m.first.size()))) {
          *error = "a key that is not valid UTF-8";
          return false;
        }
        if (!jsonTextWrite(m.second, w, error)) return false;
      }
      return w.EndObject();
  }
  return false;
}

// Replies nest a few levels; a hostile body could nest millions.
constexpr int kJsonTextMaxDepth = 256;

bool jsonTextRead(const rapidjson::Value& v, int depth, JsonValue* out) {
  if (v.IsNull()) {
    *out = JsonValue();
  } else if (v.IsBool()) {
    *out = JsonValue(v.GetBool());
  } else if (v.IsInt64()) {
    *out = JsonValue(static_cast<std::int64_t>(v.GetInt64()));
  } else if (v.IsNumber()) {
    *out = JsonValue(v.GetDouble());
  } else if (v.IsString()) {
    *out = JsonValue(std::string(v.GetString(), v.GetStringLength()));
  } else {
    if (depth >= kJsonTextMaxDepth) return false;
    if (v.IsArray()) {
      *out = JsonValue::array();
      out->reserve(v.Size());
      for (const auto& item : v.GetArray()) {
        if (!jsonTextRead(item, depth + 1, &out->push(JsonValue()))) return false;
      }
    } else {
      *out = JsonValue::object();
      out->reserve(v.MemberCount());
      for (const auto& m : v.GetObject()) {
        JsonValue& member = out->append(std::string(m.name.GetString(), m.name.GetStringLength()), JsonValue());
        if (!jsonTextRead(m.value, depth + 1, &member)) return false;
      }
    }
  }
  return true;
}

// What reading costs is bounded by the text's size: every value, key and long
// text is charged what it will take (its JsonValue, the parser's node, the
// bytes past the short-text buffer), and a text whose charge passes 24 times its
// size, after a small allowance every text gets, is refused before anything is
// built. Empty containers and bare digits are a few bytes of text but 120 bytes
// each once read (40 to 60 times their text); real replies of short keys, texts
// and nested lists cost about 20 times theirs.
constexpr std::size_t kJsonTextValueCost = sizeof(JsonValue) + sizeof(rapidjson::Value);
constexpr std::size_t kJsonTextKeyCost = sizeof(std::string) + sizeof(rapidjson::Value);
constexpr std::size_t kJsonTextShortText = 15;  // held inside the string itself
constexpr std::size_t kJsonTextFreeCost = 1024 * kJsonTextValueCost;
constexpr std::size_t kJsonTextCostPerByte = 24;

// Charges values as the reader meets them and stops it once the charge passes the budget.
struct JsonTextCostCounter : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonTextCostCounter> {
  std::size_t budget = 0;
  std::size_t cost = 0;
  bool charge(std::size_t bytes) {
    cost += bytes;
    return cost <= budget;
  }
  static std::size_t textCost(rapidjson::SizeType length) {
    return length > kJsonTextShortText ? static_cast<std::size_t>(length) + 1 : 0;
  }
  bool Default() { return charge(kJsonTextValueCost); }
  bool String(const char*, rapidjson::SizeType length, bool) { return charge(kJsonTextValueCost + 2 * textCost(length)); }
  bool StartObject() { return Default(); }
  bool StartArray() { return Default(); }
  bool Key(const char*, rapidjson::SizeType length, bool) { return charge(kJsonTextKeyCost + 2 * textCost(length)); }
  bool EndObject(rapidjson::SizeType) { return true; }
  bool EndArray(rapidjson::SizeType) { return true; }
};

// Whether reading the text would cost more than its size allows, found without
// building anything.
bool jsonTextCostsTooMuch(const std::string& bytes) {
  JsonTextCostCounter counter;
  counter.budget = kJsonTextFreeCost + kJsonTextCostPerByte * bytes.size();
  rapidjson::Reader reader;
  rapidjson::MemoryStream stream(bytes.data(), bytes.size());
  rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(stream);
  reader.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(input, counter);
  return counter.cost > counter.budget;
}

}  // namespace

bool writeJson(const JsonValue& value, std::string* out, std::string* error) {
  rapidjson::StringBuffer buffer;
  JsonTextWriter w(buffer);
  std::string reason;
  if (!jsonTextWrite(value, w, &reason)) {
    *error = reason.empty() ? "the value cannot be written as JSON" : reason;
    return false;
  }
  out->assign(buffer.GetString(), buffer.GetSize());
  return true;
}

bool readJson(const std::string& bytes, JsonValue* out, std::string* error) {
  if (jsonTextCostsTooMuch(bytes)) {
    *error = "more values than the text's " + std::to_string(bytes.size()) + " bytes may hold";
    return false;
  }
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(bytes.data(), bytes.size());
  if (doc.HasParseError()) {
    *error = std::string(rapidjson::GetParseError_En(doc.GetParseError())) + " (offset " +
             std::to_string(doc.GetErrorOffset()) + ")";
    return false;
  }
  if (!doc.IsObject() && !doc.IsArray()) {
    *error = "the top level is neither an object nor an array";
    return false;
  }
  if (!jsonTextRead(doc, 0, out)) {
    *error = "nested deeper than " + std::to_string(kJsonTextMaxDepth) + " levels";
    return false;
  }
  return true;
}

}  // namespace vx
