/*
 * Turns a JSON description into the bytes of a sprite file, written front to back in one pass with
 * no seeking. Small readers fetch each field and fall back to a default when it is absent or of
 * the wrong type, and a big-endian writer appends the result to the caller's string. Sections
 * follow a fixed order: header, images, tile sets, frames, actions, file bounds, trailing bytes.
 * Counts and name lengths can be overridden without changing the data behind them, so a file can
 * deliberately contradict itself.
 */
#include "SpxWriter.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <cstdlib>

namespace spxwriter {

namespace {

using SwJson = rapidjson::Value;

// Appends big-endian values to a string it only references, so that string must outlive it. Each
// write keeps just the low bits: s16(-4) gives FF FC, and u8(300) gives 2C.
struct SwOut {
  std::string& bytes;
  void u8(int v) { bytes.push_back(static_cast<char>(v & 0xff)); }
  void s16(int v) {
    u8(v >> 8);
    u8(v);
  }
  void s32(int64_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    u8(static_cast<int>(u >> 24));
    u8(static_cast<int>(u >> 16));
    u8(static_cast<int>(u >> 8));
    u8(static_cast<int>(u));
  }
  void raw(const std::string& s) { bytes.append(s); }
};

// A value that is not an integer fitting in 32 bits, such as 1.5 or "7", counts as missing and
// gives the fallback.
int swInt(const SwJson& obj, const char* key, int fallback = 0) {
  if (!obj.IsObject()) return fallback;
  auto it = obj.FindMember(key);
  return it != obj.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

std::string swText(const SwJson& obj, const char* key) {
  if (!obj.IsObject()) return {};
  auto it = obj.FindMember(key);
  // Passing the length keeps any NUL bytes inside the string, which a plain C string copy would
  // cut off.
  return it != obj.MemberEnd() && it->value.IsString()
             ? std::string(it->value.GetString(), it->value.GetStringLength())
             : std::string();
}

const SwJson& swList(const SwJson& obj, const char* key) {
  // Static because callers hold the returned reference while they loop over it.
  static const SwJson empty(rapidjson::kArrayType);
  if (!obj.IsObject()) return empty;
  auto it = obj.FindMember(key);
  return it != obj.MemberEnd() && it->value.IsArray() ? it->value : empty;
}

bool swHas(const SwJson& obj, const char* key) { return obj.IsObject() && obj.HasMember(key); }

// A count: the override when given, else the list's length.
void swCount(SwOut& out, const SwJson& obj, const char* overrideKey, size_t length) {
  // With two images and "imageCount": 5 this writes 00 05, yet two records still follow. An
  // override that is not an integer writes 0, not the length.
  out.s16(swHas(obj, overrideKey) ? swInt(obj, overrideKey) : static_cast<int>(length));
}

void swRect(SwOut& out, const SwJson& rect) {
  for (unsigned i = 0; i < 4; ++i) {
    // Four shorts are written whatever the input, so [1, 2] becomes 1, 2, 0, 0 and later fields
    // keep their offsets.
    out.s16(rect.IsArray() && i < rect.Size() && rect[i].IsInt() ? rect[i].GetInt() : 0);
  }
}

void swRectField(SwOut& out, const SwJson& obj, const char* key) {
  static const SwJson none(rapidjson::kArrayType);
  swRect(out, swHas(obj, key) ? obj[key] : none);
}

void swName(SwOut& out, const SwJson& obj, bool asShort) {
  std::string name = swText(obj, "name");
  int length = swHas(obj, "nameLength") ? swInt(obj, "nameLength") : static_cast<int>(name.size());
  if (asShort) {
    out.s16(length);
  } else {
    out.u8(length);
  }
  out.raw(name);
}

bool swHex(const std::string& hex, std::string& bytes) {
  if (hex.size() % 2 != 0) return false;
  for (size_t i = 0; i < hex.size(); i += 2) {
    char* end = nullptr;
    std::string pair = hex.substr(i, 2);
    long v = std::strtol(pair.c_str(), &end, 16);
    // strtol stops at the first character it cannot use, so "0g" ends one short and is refused.
    if (end != pair.c_str() + 2) return false;
    bytes.push_back(static_cast<char>(v));
  }
  return true;
}

}  // namespace

bool writeSpxFile(const std::string& description, std::string& bytes, std::string& error) {
  rapidjson::Document doc;
  doc.Parse(description.c_str(), description.size());
  if (doc.HasParseError() || !doc.IsObject()) {
    error = "not a JSON object";
    return false;
  }
  // Cleared only after parsing succeeds, so a parse error leaves the caller's bytes as they were,
  // while a bad "trailing" leaves everything written before it.
  bytes.clear();
  SwOut out{bytes};
  // A "magic" that is present but not a string reads as empty and fails the length check.
  std::string magic = swHas(doc, "magic") ? swText(doc, "magic") : std::string("SPX3");
  if (magic.size() != 4) {
    error = "magic must be four bytes";
    return false;
  }
  out.raw(magic);
  int version = swInt(doc, "version", 14);
  out.u8(version);

  const SwJson& images = swList(doc, "images");
  swCount(out, doc, "imageCount", images.Size());
  for (const SwJson& image : images.GetArray()) {
    out.s16(swInt(image, "id"));
    out.s16(swInt(image, "a"));
    out.s16(swInt(image, "b"));
    swName(out, image, false);
  }

  const SwJson& sets = swList(doc, "tileSets");
  swCount(out, doc, "tileSetCount", sets.Size());
  for (const SwJson& set : sets.GetArray()) {
    int type = swInt(set, "type", 2);
    out.u8(type);
    out.s16(swInt(set, "image"));
    // Types other than 1 and 2 end after the image id, with no payload.
    if (type == 1) {
      swRectField(out, set, "grid");
    } else if (type == 2) {
      const SwJson& rects = swList(set, "rects");
      swCount(out, set, "rectCount", rects.Size());
      for (const SwJson& r : rects.GetArray()) swRect(out, r);
    }
  }

  const SwJson& frames = swList(doc, "frames");
  swCount(out, doc, "frameCount", frames.Size());
  for (const SwJson& frame : frames.GetArray()) {
    out.s32(swInt(frame, "kept"));
    swRectField(out, frame, "bounds");
    const SwJson& elements = swList(frame, "elements");
    swCount(out, frame, "elementCount", elements.Size());
    for (const SwJson& e : elements.GetArray()) {
      out.u8(swInt(e, "tag", 1));
      out.s32(swInt(e, "kept"));
      out.s16(swInt(e, "set"));
      out.s16(swInt(e, "tile"));
      out.u8(swInt(e, "byte"));
      out.s16(swInt(e, "x"));
      out.s16(swInt(e, "y"));
    }
    const SwJson& collisions = swList(frame, "collisions");
    swCount(out, frame, "collisionCount", collisions.Size());
    for (const SwJson& r : collisions.GetArray()) swRect(out, r);
  }

  const SwJson& actions = swList(doc, "actions");
  swCount(out, doc, "actionCount", actions.Size());
  for (const SwJson& action : actions.GetArray()) {
    swName(out, action, false);
    int kind = swInt(action, "kind", 1);
    out.u8(kind);
    swRectField(out, action, "rect");
    out.s16(swInt(action, "transform"));
    const SwJson& refs = swList(action, "refs");
    swCount(out, action, "refCount", refs.Size());
    for (const SwJson& ref : refs.GetArray()) {
      // A ref is either a [frame, delay] pair or a bare frame number. With kind 1, a bare 3 writes
      // frame 3 and delay 0; other kinds write no delay.
      bool pair = ref.IsArray() && ref.Size() >= 2 && ref[0].IsInt() && ref[1].IsInt();
      out.s16(pair ? ref[0].GetInt() : (ref.IsInt() ? ref.GetInt() : 0));
      if (kind == 1) out.s32(pair ? ref[1].GetInt() : 0);
    }
    // Bounds come before points, so version 13 has points alone and version 12 ends the action
    // after its refs.
    if (version >= 14) swRectField(out, action, "bounds");
    if (version >= 13) {
      const SwJson& points = swList(action, "points");
      swCount(out, action, "pointCount", points.Size());
      for (const SwJson& p : points.GetArray()) {
        swName(out, p, true);
        out.s32(swInt(p, "x"));
        out.s32(swInt(p, "y"));
      }
    }
  }
  if (version >= 14) swRectField(out, doc, "bounds");
  if (!swHex(swText(doc, "trailing"), bytes)) {
    error = "trailing must be hex bytes";
    return false;
  }
  return true;
}

}  // namespace spxwriter
