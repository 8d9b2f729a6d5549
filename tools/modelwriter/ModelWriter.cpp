// Writes model bundles from their readable description (see ModelWriter.h). Written
// from the file layouts alone; it shares nothing with the engine's reader.
#include "ModelWriter.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>
#include <rapidjson/stringbuffer.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace modelwriter {

namespace {

using Json = rapidjson::Value;

// Returns null both for an absent key and for a value that is not an object, so the helpers below
// can look into a missing or mistyped part without testing it first. The pointer refers into the
// parsed document and is good only while that lives.
const Json* mwMember(const Json& object, const char* key) {
  if (!object.IsObject()) return nullptr;
  auto it = object.FindMember(key);
  return it == object.MemberEnd() ? nullptr : &it->value;
}

// A missing member, or one that is not an array, reads as an empty array, so callers can loop or
// take Size() without a test. The shared static gives the returned reference something that
// outlives the call.
const Json& mwArray(const Json& object, const char* key) {
  static const Json empty(rapidjson::kArrayType);
  const Json* value = mwMember(object, key);
  return (value != nullptr && value->IsArray()) ? *value : empty;
}

std::string mwString(const Json& object, const char* key) {
  const Json* value = mwMember(object, key);
  return (value != nullptr && value->IsString()) ? value->GetString() : std::string();
}

double mwNumber(const Json& object, const char* key, double fallback) {
  const Json* value = mwMember(object, key);
  return (value != nullptr && value->IsNumber()) ? value->GetDouble() : fallback;
}

// True for a member of any type, including JSON null. The writers use it to tell an absent member,
// which is often left out of the output, from one that is present but empty.
bool mwHas(const Json& object, const char* key) { return mwMember(object, key) != nullptr; }

std::vector<float> mwFloats(const Json& object, const char* key) {
  std::vector<float> out;
  // An element that is not a number becomes 0 instead of being dropped, so the ones after it keep
  // their positions.
  for (const Json& v : mwArray(object, key).GetArray()) out.push_back(v.IsNumber() ? v.GetFloat() : 0.0f);
  return out;
}

// Identity filled from the given numbers (column-major).
std::vector<float> mwMatrix(const Json& object, const char* key) {
  std::vector<float> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const std::vector<float> given = mwFloats(object, key);
  // The result has 16 numbers whatever is given: a list of just {2} changes the first and leaves
  // the rest as identity, and numbers past the sixteenth are ignored. The binary layout relies on
  // this, as matrices are written without a count.
  for (size_t i = 0; i < given.size() && i < 16; ++i) m[i] = given[i];
  return m;
}

// Refuses valid JSON whose top level is an array or a plain value as well as broken JSON. The
// values that the other functions pass around refer into `doc`, so it must outlive the writing.
bool mwParse(const std::string& description, rapidjson::Document& doc, std::string& error) {
  doc.Parse(description.c_str());
  if (doc.HasParseError() || !doc.IsObject()) {
    error = "the description is not a JSON object";
    return false;
  }
  return true;
}

// ---- binary -------------------------------------------------------------------

struct MwBytes {
  // The bytes so far; the multi-byte writers below append with the low byte first, whatever the
  // byte order of the host. For instance u32(0x12345678) appends 78 56 34 12.
  std::string b;
  void u8(unsigned v) { b.push_back(static_cast<char>(v & 0xff)); }
  void u16(unsigned v) {
    u8(v);
    u8(v >> 8);
  }
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(v >> (8 * i));
  }
  void f32(float f) {
    // The bits of the float are copied, not its value converted, so 1.0f goes out as 0x3f800000,
    // low byte first.
    uint32_t v;
    std::memcpy(&v, &f, 4);
    u32(v);
  }
  // A 32-bit length and then the characters, with no terminating zero: "id" takes 6 bytes.
  void str(const std::string& s) {
    u32(static_cast<uint32_t>(s.size()));
    b += s;
  }
  // No count is written, so the caller writes one first or uses a length fixed by the layout.
  void floats(const std::vector<float>& fs) {
    for (float f : fs) f32(f);
  }
};

// Old layout usage codes of the semantic names.
uint32_t mwUsageCode(const std::string& semantic) {
  if (semantic == "VERTEX_ATTRIB_POSITION") return 0;
  if (semantic == "VERTEX_ATTRIB_COLOR") return 1;
  if (semantic == "VERTEX_ATTRIB_TEX_COORD") return 2;
  if (semantic == "VERTEX_ATTRIB_NORMAL") return 3;
  if (semantic == "VERTEX_ATTRIB_BLEND_WEIGHT") return 4;
  if (semantic == "VERTEX_ATTRIB_BLEND_INDEX") return 5;
  // Any other name gets the same code as colour. mwMeshesOld can bypass this table with a "usage"
  // number in the attribute.
  return 1;
}

// Lets the description state a count that differs from the real one. Only the count field changes:
// callers still write all the elements present, so a part with 3 indices and an "indexCount" of 9
// states 9 and is followed by 3.
uint32_t mwStated(const Json& object, const char* key, size_t actual) {
  return static_cast<uint32_t>(mwNumber(object, key, static_cast<double>(actual)));
}

// Min and max of the points the indices name (the position leads each vertex).
std::vector<float> mwBox(const Json& mesh, const Json& part) {
  // A box given with exactly six elements is used as it stands; any other length is ignored and
  // the box is computed.
  if (mwArray(part, "aabb").Size() == 6) return mwFloats(part, "aabb");
  int stride = 0;
  // Vertices are interleaved, so the stride in floats is the sum of the attribute sizes. With
  // sizes 3 and 2 the stride is 5, and index 2 reads its position from floats 10, 11 and 12.
  for (const Json& a : mwArray(mesh, "attributes").GetArray()) stride += static_cast<int>(mwNumber(a, "size", 0));
  const std::vector<float> v = mwFloats(mesh, "vertices");
  // The start is inside out, minimum above maximum, so that the first point replaces both ends.
  // With no usable index the box is returned like this.
  std::vector<float> box = {99999, 99999, 99999, -99999, -99999, -99999};
  for (const Json& i : mwArray(part, "indices").GetArray()) {
    const size_t at = static_cast<size_t>(i.GetUint()) * stride;
    // Indices that point past the vertex data are skipped, as is everything when the attributes
    // give no stride.
    if (stride <= 0 || at + 3 > v.size()) continue;
    for (int k = 0; k < 3; ++k) {
      if (v[at + k] < box[k]) box[k] = v[at + k];
      if (v[at + k] > box[3 + k]) box[3 + k] = v[at + k];
    }
  }
  return box;
}

// This layout holds a single mesh with a single part, so only the first of each is written and
// there are no mesh or part counts. With an empty "meshes" array the section body stays empty.
void mwMeshesOld(const Json& doc, MwBytes& out) {
  const Json& meshes = mwArray(doc, "meshes");
  if (meshes.Empty()) return;
  const Json& mesh = meshes[0];
  const Json& attributes = mwArray(mesh, "attributes");
  out.u32(mwStated(mesh, "attribCount", attributes.Size()));
  for (const Json& a : attributes.GetArray()) {
    out.u32(mwHas(a, "usage") ? static_cast<uint32_t>(mwNumber(a, "usage", 0)) : mwUsageCode(mwString(a, "attribute")));
    out.u32(static_cast<uint32_t>(mwNumber(a, "size", 0)));
  }
  const std::vector<float> vertices = mwFloats(mesh, "vertices");
  // The default is the number of floats, not of vertices: 4 vertices of 5 floats state 20.
  out.u32(mwStated(mesh, "vertexCount", vertices.size()));
  out.floats(vertices);
  const Json& parts = mwArray(mesh, "parts");
  // Stands in for a missing part, which then reads as having no indices and yields a count of 0.
  const Json empty(rapidjson::kObjectType);
  const Json& part = parts.Empty() ? empty : parts[0];
  const Json& indices = mwArray(part, "indices");
  out.u32(mwStated(part, "indexCount", indices.Size()));
  // Indices are stored in 16 bits, so they must lie between 0 and 65535 to come through unchanged;
  // GetUint also needs each one to be an unsigned integer.
  for (const Json& i : indices.GetArray()) out.u16(i.GetUint());
}

void mwMeshes(const Json& doc, const std::string& version, MwBytes& out) {
  // Only these three versions leave out the part boxes; "0.6" and any other version that reaches
  // this function gets six floats after the indices of each part.
  const bool storedBoxes = !(version == "0.3" || version == "0.4" || version == "0.5");
  const Json& meshes = mwArray(doc, "meshes");
  out.u32(meshes.Size());
  for (const Json& mesh : meshes.GetArray()) {
    const Json& attributes = mwArray(mesh, "attributes");
    out.u32(mwStated(mesh, "attribCount", attributes.Size()));
    for (const Json& a : attributes.GetArray()) {
      out.u32(static_cast<uint32_t>(mwNumber(a, "size", 0)));
      out.str(mwString(a, "type"));
      out.str(mwString(a, "attribute"));
    }
    const std::vector<float> vertices = mwFloats(mesh, "vertices");
    out.u32(mwStated(mesh, "vertexCount", vertices.size()));
    out.floats(vertices);
    const Json& parts = mwArray(mesh, "parts");
    out.u32(parts.Size());
    for (const Json& part : parts.GetArray()) {
      out.str(mwString(part, "id"));
      const Json& indices = mwArray(part, "indices");
      out.u32(mwStated(part, "indexCount", indices.Size()));
      for (const Json& i : indices.GetArray()) out.u16(i.GetUint());
      if (storedBoxes) out.floats(mwBox(mesh, part));
    }
  }
}

std::string mwFirstTexture(const Json& material) {
  const Json& textures = mwArray(material, "textures");
  return textures.Empty() ? std::string() : mwString(textures[0], "filename");
}

void mwMaterials(const Json& doc, const std::string& version, MwBytes& out) {
  const Json& materials = mwArray(doc, "materials");
  // The oldest form is one bare string, without a count; with no material it is an empty string.
  if (version == "0.1") {
    out.str(materials.Empty() ? std::string() : mwFirstTexture(materials[0]));
    return;
  }
  // A stated "materialCount" changes only this number, and the loops below still write each
  // material present.
  out.u32(mwStated(doc, "materialCount", materials.Size()));
  if (version == "0.2") {
    for (const Json& m : materials.GetArray()) out.str(mwFirstTexture(m));
    return;
  }
  for (const Json& m : materials.GetArray()) {
    out.str(mwString(m, "id"));
    std::vector<float> values = mwFloats(m, "values");
    // The layout has room for exactly 14 numbers and no count, so a short list is filled up with
    // zeros and a long one is cut. Without this the strings that follow would shift.
    values.resize(14, 0.0f);
    out.floats(values);
    const Json& textures = mwArray(m, "textures");
    out.u32(textures.Size());
    for (const Json& t : textures.GetArray()) {
      out.str(mwString(t, "id"));
      out.str(mwString(t, "filename"));
      // These four numbers are the same for each texture and cannot be set from the description.
      out.floats({0, 0, 1, 1});
      out.str(mwString(t, "type"));
      out.str(mwString(t, "wrapModeU"));
      out.str(mwString(t, "wrapModeV"));
    }
  }
}

// Writes a node, then its child count, then each child in the same form, so the tree lies in the
// file depth first with parents ahead of their children.
void mwNode(const Json& node, MwBytes& out) {
  out.str(mwString(node, "id"));
  const Json* skeleton = mwMember(node, "skeleton");
  // Only a JSON true gives 1; an absent member or a value of another type gives 0.
  out.u8(skeleton != nullptr && skeleton->IsTrue() ? 1 : 0);
  out.floats(mwMatrix(node, "transform"));
  const Json& parts = mwArray(node, "parts");
  out.u32(parts.Size());
  for (const Json& part : parts.GetArray()) {
    out.str(mwString(part, "meshpartid"));
    out.str(mwString(part, "materialid"));
    const Json& bones = mwArray(part, "bones");
    out.u32(bones.Size());
    for (const Json& bone : bones.GetArray()) {
      out.str(mwString(bone, "node"));
      out.floats(mwMatrix(bone, "transform"));
    }
    const Json& mappings = mwArray(part, "uvMappings");
    out.u32(mappings.Size());
    for (const Json& mapping : mappings.GetArray()) {
      // A mapping that is not an array keeps its place as an empty one, because the count above
      // already includes it.
      out.u32(mapping.IsArray() ? mapping.Size() : 0);
      if (mapping.IsArray())
        for (const Json& i : mapping.GetArray()) out.u32(i.GetUint());
    }
  }
  const Json& children = mwArray(node, "children");
  out.u32(children.Size());
  for (const Json& child : children.GetArray()) mwNode(child, out);
}

// Flattens the tree into child, parent, transform records, each parent's record ahead of those of
// its children. The starting bone gets no record of its own: root r with child a, which has child
// b, gives (a, r) and (b, a) and adds 2 to `count`.
void mwTreeLinks(const Json& bone, MwBytes& out, uint32_t& count) {
  for (const Json& child : mwArray(bone, "children").GetArray()) {
    out.str(mwString(child, "id"));
    out.str(mwString(bone, "id"));
    out.floats(mwMatrix(child, "transform"));
    ++count;
    mwTreeLinks(child, out, count);
  }
}

void mwSkin(const Json& skin, MwBytes& out) {
  out.str("bindshape");
  out.floats(mwMatrix(skin, "bindShape"));
  const Json& bones = mwArray(skin, "bones");
  // The skin's own matrix is read from "bindShape", but each bone's from "bindshape"; the keys are
  // case-sensitive.
  out.u32(mwStated(skin, "boneCount", bones.Size()));
  for (const Json& bone : bones.GetArray()) {
    out.str(mwString(bone, "node"));
    out.floats(mwMatrix(bone, "bindshape"));
  }
  const Json empty(rapidjson::kObjectType);
  const Json* rootMember = mwMember(skin, "root");
  const Json& root = rootMember != nullptr ? *rootMember : empty;
  out.str(mwString(root, "id"));
  out.floats(mwMatrix(root, "transform"));
  // The number of links stands before them in the file but is known only after the tree walk, so
  // they are collected in a buffer of their own.
  MwBytes links;
  uint32_t count = 0;
  // Explicit "links" replace the ones derived from the root's children, even when the list is
  // empty. They are written as given and need not match the tree.
  if (mwHas(skin, "links")) {
    for (const Json& link : mwArray(skin, "links").GetArray()) {
      links.str(mwString(link, "bone"));
      links.str(mwString(link, "parent"));
      links.floats(mwMatrix(link, "transform"));
      ++count;
    }
  } else {
    mwTreeLinks(root, links, count);
  }
  out.u32(count);
  out.b += links.b;
}

void mwAnimation(const Json& animation, const std::string& version, MwBytes& out) {
  // Up to "0.3" a key has no flags byte and carries all three parts; in other versions the flags
  // byte tells which parts follow.
  const bool allParts = version == "0.1" || version == "0.2" || version == "0.3";
  out.str(mwString(animation, "id"));
  out.f32(static_cast<float>(mwNumber(animation, "length", 0)));
  const Json& bones = mwArray(animation, "bones");
  out.u32(bones.Size());
  for (const Json& bone : bones.GetArray()) {
    out.str(mwString(bone, "boneId"));
    const Json& keys = mwArray(bone, "keyframes");
    out.u32(keys.Size());
    for (const Json& key : keys.GetArray()) {
      out.f32(static_cast<float>(mwNumber(key, "keytime", 0)));
      std::vector<float> rotation = mwFloats(key, "rotation");
      std::vector<float> scale = mwFloats(key, "scale");
      std::vector<float> translation = mwFloats(key, "translation");
      unsigned flags = 0x7;
      if (!allParts) {
        // A key with a rotation and a translation gets 1 + 4 = 5.
        flags = (mwHas(key, "rotation") ? 1u : 0u) | (mwHas(key, "scale") ? 2u : 0u) |
                (mwHas(key, "translation") ? 4u : 0u);
        // A "flags" number in the description overrides the derived one and also decides what is
        // written below: 7 on a key that has only a rotation adds the default scale and
        // translation.
        flags = static_cast<unsigned>(mwNumber(key, "flags", flags));
        out.u8(flags);
      }
      // The defaults must be set before the resizing, which would otherwise turn an absent
      // rotation or scale into zeros. A partial list is filled with zeros instead: a scale of {2}
      // becomes 2, 0, 0.
      if (rotation.empty()) rotation = {0, 0, 0, 1};
      if (scale.empty()) scale = {1, 1, 1};
      rotation.resize(4, 0.0f);
      scale.resize(3, 0.0f);
      translation.resize(3, 0.0f);
      // The order in the file is rotation, scale, translation, and a part whose bit is clear takes
      // no bytes.
      if (flags & 1) out.floats(rotation);
      if (flags & 2) out.floats(scale);
      if (flags & 4) out.floats(translation);
    }
  }
}

// A finished section waiting for its place in the file: `id` and `type` go into the table at the
// front, `bytes` into the body after it.
struct MwSection {
  std::string id;
  uint32_t type;
  std::string bytes;
};

// Needs two numbers joined by a dot, each small enough for one byte: "0.6" gives 0 and 6, while
// "3" fails because only one number is found.
bool mwVersionBytes(const std::string& version, unsigned& major, unsigned& minor) {
  return std::sscanf(version.c_str(), "%u.%u", &major, &minor) == 2 && major < 256 && minor < 256;
}

// ---- text ---------------------------------------------------------------------

using MwWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void mwWriteNumbers(MwWriter& w, const std::vector<float>& values) {
  w.StartArray();
  for (float f : values) w.Double(f);
  w.EndArray();
}

// Writes a member's array as given (any length), or the fallback when absent.
void mwWriteArrayMember(MwWriter& w, const Json& object, const char* key, const char* as,
                        const std::vector<float>& fallback) {
  w.Key(as);
  // The value is copied through whatever its length or type, unlike mwMatrix, which forces 16
  // numbers. `as` may differ from `key`: mwWriteSkinBone reads "transform" and writes "tansform".
  if (mwHas(object, key)) {
    mwMember(object, key)->Accept(w);
  } else {
    mwWriteNumbers(w, fallback);
  }
}

// The fallback for matrices absent from the description; being symmetric, it reads the same by
// rows or by columns.
const std::vector<float> kMwIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void mwWriteAttributes(MwWriter& w, const Json& mesh) {
  w.Key("attributes");
  w.StartArray();
  for (const Json& a : mwArray(mesh, "attributes").GetArray()) {
    w.StartObject();
    w.Key("size");
    w.Uint(static_cast<unsigned>(mwNumber(a, "size", 0)));
    w.Key("type");
    w.String(mwString(a, "type").c_str());
    w.Key("attribute");
    w.String(mwString(a, "attribute").c_str());
    w.EndObject();
  }
  w.EndArray();
}

// Optional members are written only if the description has them, so an absent "parts" and an empty
// one give different texts. `root` is true only for the top nodes; a "skeleton" on a child is left
// out.
void mwWriteTextNode(MwWriter& w, const Json& node, bool root) {
  w.StartObject();
  w.Key("id");
  w.String(mwString(node, "id").c_str());
  if (root && mwHas(node, "skeleton")) {
    w.Key("skeleton");
    mwMember(node, "skeleton")->Accept(w);
  }
  mwWriteArrayMember(w, node, "transform", "transform", kMwIdentity);
  if (mwHas(node, "parts")) {
    w.Key("parts");
    w.StartArray();
    for (const Json& part : mwArray(node, "parts").GetArray()) {
      w.StartObject();
      w.Key("meshpartid");
      w.String(mwString(part, "meshpartid").c_str());
      w.Key("materialid");
      w.String(mwString(part, "materialid").c_str());
      if (mwHas(part, "bones")) {
        w.Key("bones");
        w.StartArray();
        for (const Json& bone : mwArray(part, "bones").GetArray()) {
          w.StartObject();
          w.Key("node");
          w.String(mwString(bone, "node").c_str());
          mwWriteArrayMember(w, bone, "transform", "transform", kMwIdentity);
          w.EndObject();
        }
        w.EndArray();
      }
      w.EndObject();
    }
    w.EndArray();
  }
  if (mwHas(node, "children")) {
    w.Key("children");
    w.StartArray();
    for (const Json& child : mwArray(node, "children").GetArray()) mwWriteTextNode(w, child, false);
    w.EndArray();
  }
  w.EndObject();
}

// Writes the bone as a nested tree, where the binary form uses the flat links of mwTreeLinks.
void mwWriteSkinBone(MwWriter& w, const Json& bone) {
  w.StartObject();
  w.Key("id");
  w.String(mwString(bone, "id").c_str());
  mwWriteArrayMember(w, bone, "transform", "tansform", kMwIdentity);
  if (mwHas(bone, "children")) {
    w.Key("children");
    w.StartArray();
    for (const Json& child : mwArray(bone, "children").GetArray()) mwWriteSkinBone(w, child);
    w.EndArray();
  }
  w.EndObject();
}

// Writes only the elements; the caller opens and closes the array, because its key differs between
// the two text layouts.
void mwWriteAnimations(MwWriter& w, const Json& doc) {
  for (const Json& animation : mwArray(doc, "animations").GetArray()) {
    w.StartObject();
    w.Key("id");
    w.String(mwString(animation, "id").c_str());
    w.Key("length");
    w.Double(mwNumber(animation, "length", 0));
    w.Key("bones");
    w.StartArray();
    for (const Json& bone : mwArray(animation, "bones").GetArray()) {
      w.StartObject();
      w.Key("boneId");
      w.String(mwString(bone, "boneId").c_str());
      if (mwHas(bone, "keyframes")) {
        w.Key("keyframes");
        w.StartArray();
        for (const Json& key : mwArray(bone, "keyframes").GetArray()) {
          w.StartObject();
          w.Key("keytime");
          w.Double(mwNumber(key, "keytime", 0));
          for (const char* part : {"translation", "rotation", "scale"}) {
            // An absent part stays absent and a present one is copied unchanged; no defaults are
            // filled in here as mwAnimation does.
            if (!mwHas(key, part)) continue;
            w.Key(part);
            mwMember(key, part)->Accept(w);
          }
          w.EndObject();
        }
        w.EndArray();
      }
      w.EndObject();
    }
    w.EndArray();
    w.EndObject();
  }
}

}  // namespace

// Packs each section into a buffer of its own, then writes header, section table and bodies. The
// bodies come first in time because the table needs their sizes. A section is normally made only
// if its member is in the description, and `bytes` is replaced only on success.
bool writeBinaryModel(const std::string& description, std::string& bytes, std::string& error) {
  rapidjson::Document doc;
  if (!mwParse(description, doc, error)) return false;
  const std::string version = mwString(doc, "version");
  unsigned major = 0, minor = 0;
  if (!mwVersionBytes(version, major, minor)) {
    error = "\"version\" must be two numbers below 256, as \"0.6\"";
    return false;
  }
  // This picks the mesh layout only; the material and animation writers test the version
  // themselves.
  const bool old = version == "0.1" || version == "0.2";
  std::vector<MwSection> sections;
  if (mwHas(doc, "meshes")) {
    MwBytes out;
    if (old) mwMeshesOld(doc, out); else mwMeshes(doc, version, out);
    sections.push_back({"meshes", 34, out.b});
  }
  if (mwHas(doc, "materials")) {
    MwBytes out;
    mwMaterials(doc, version, out);
    sections.push_back({"materials", 16, out.b});
  }
  if (mwHas(doc, "nodes")) {
    MwBytes out;
    const Json& nodes = mwArray(doc, "nodes");
    out.u32(nodes.Size());
    for (const Json& node : nodes.GetArray()) mwNode(node, out);
    sections.push_back({"nodes", 2, out.b});
  }
  if (mwHas(doc, "skin")) {
    MwBytes out;
    mwSkin(*mwMember(doc, "skin"), out);
    sections.push_back({"skin", 36, out.b});
  }
  // Skinned-model sections: bone boxes (200) and the clip box (201).
  if (mwHas(doc, "boneBoxes")) {
    MwBytes out;
    const Json& boxes = mwArray(doc, "boneBoxes");
    out.u32(mwStated(doc, "boneBoxCount", boxes.Size()));
    for (const Json& box : boxes.GetArray()) {
      out.str(mwString(box, "bone"));
      // The corners are written at the length given, without filling or cutting, so the
      // description has to supply as many numbers as the reader expects.
      out.floats(mwFloats(box, "min"));
      out.floats(mwFloats(box, "max"));
      out.floats(mwMatrix(box, "transform"));
    }
    sections.push_back({"boneboxes", 200, out.b});
  }
  if (mwHas(doc, "clipBox")) {
    MwBytes out;
    const Json& clip = *mwMember(doc, "clipBox");
    // Counts as present unless stated otherwise; with 0 the section consists of this number alone.
    const uint32_t present = static_cast<uint32_t>(mwNumber(clip, "present", 1));
    out.u32(present);
    if (present != 0) {
      out.floats(mwFloats(clip, "min"));
      out.floats(mwFloats(clip, "max"));
      out.floats(mwMatrix(clip, "transform"));
    }
    sections.push_back({"clipbox", 201, out.b});
  }
  const Json& animations = mwArray(doc, "animations");
  // These two versions put all animations into one section, with a count in front, and write none
  // if there are no animations. The others get one section per animation without a count, named
  // after it: "walk" becomes "walkanimation".
  if (version == "0.3" || version == "0.4") {
    if (!animations.Empty()) {
      MwBytes out;
      out.u32(animations.Size());
      for (const Json& a : animations.GetArray()) mwAnimation(a, version, out);
      sections.push_back({"animations", 3, out.b});
    }
  } else {
    for (const Json& a : animations.GetArray()) {
      MwBytes out;
      mwAnimation(a, version, out);
      sections.push_back({mwString(a, "id") + "animation", 3, out.b});
    }
  }

  MwBytes out;
  // The header takes 10 bytes: three letters, a zero, two version bytes and the 32-bit section
  // count.
  out.b.append("G3B", 3);
  out.u8(0);
  out.u8(major);
  out.u8(minor);
  out.u32(static_cast<uint32_t>(sections.size()));
  // Offsets are counted from the start of the file, so the first body begins after the header and
  // the whole table. An entry takes 4 bytes of length, the id, then 4 for the type and 4 for the
  // offset. With "meshes" as the only section that is 10 + 4 + 6 + 8 = 28.
  size_t offset = out.b.size();
  for (const MwSection& s : sections) offset += 4 + s.id.size() + 8;
  for (const MwSection& s : sections) {
    out.str(s.id);
    out.u32(s.type);
    out.u32(static_cast<uint32_t>(offset));
    offset += s.bytes.size();
  }
  // The bodies must follow in table order without gaps, since each offset was found by adding up
  // the sizes before it.
  for (const MwSection& s : sections) out.b += s.bytes;
  bytes.swap(out.b);
  return true;
}

// The version selects one of two layouts: "1.2" and "0.2" use the old one, any other string the
// newer one. The version itself is not checked here, so the only failure is a description that is
// not a JSON object.
bool writeTextModel(const std::string& description, std::string& text, std::string& error) {
  rapidjson::Document doc;
  if (!mwParse(description, doc, error)) return false;
  const std::string version = mwString(doc, "version");
  const bool old = version == "1.2" || version == "0.2";
  rapidjson::StringBuffer buffer;
  MwWriter w(buffer);
  w.StartObject();
  w.Key("version");
  // Version "1.2" is written as the array [1,2]; the others are written as a string.
  if (version == "1.2") {
    w.StartArray();
    w.Uint(1);
    w.Uint(2);
    w.EndArray();
  } else {
    w.String(version.c_str());
  }
  const Json& meshes = mwArray(doc, "meshes");
  if (old) {
    w.Key("mesh");
    w.StartArray();
    if (!meshes.Empty()) {
      const Json& mesh = meshes[0];
      w.StartObject();
      mwWriteAttributes(w, mesh);
      w.Key("body");
      w.StartArray();
      w.StartObject();
      const Json& vertices = mwArray(mesh, "vertices");
      w.Key("vertexsize");
      // As in the binary form, the default counts the numbers in the array, not the vertices.
      w.Uint(mwStated(mesh, "vertexCount", vertices.Size()));
      w.Key("vertices");
      vertices.Accept(w);
      const Json& parts = mwArray(mesh, "parts");
      const Json empty(rapidjson::kObjectType);
      const Json& part = parts.Empty() ? empty : parts[0];
      const Json& indices = mwArray(part, "indices");
      w.Key("indexnum");
      w.Uint(mwStated(part, "indexCount", indices.Size()));
      w.Key("indices");
      indices.Accept(w);
      w.EndObject();
      w.EndArray();
      w.EndObject();
    }
    w.EndArray();
    if (mwHas(doc, "materials")) {
      const Json& materials = mwArray(doc, "materials");
      w.Key("material");
      w.StartArray();
      // Version "1.2" writes the first material only, its file name nested in a "base" array;
      // "0.2" writes each material with the file name directly under "textures".
      if (version == "1.2") {
        if (!materials.Empty()) {
          w.StartObject();
          w.Key("base");
          w.StartArray();
          w.StartObject();
          w.Key("filename");
          w.String(mwFirstTexture(materials[0]).c_str());
          w.EndObject();
          w.EndArray();
          w.EndObject();
        }
      } else {
        for (const Json& m : materials.GetArray()) {
          w.StartObject();
          w.Key("textures");
          w.String(mwFirstTexture(m).c_str());
          w.EndObject();
        }
      }
      w.EndArray();
    }
    if (mwHas(doc, "skin")) {
      const Json& skin = *mwMember(doc, "skin");
      w.Key("skin");
      // The array holds unlike elements: first an object with the list of bones, then, if the
      // description has a root, the bone tree.
      w.StartArray();
      w.StartObject();
      w.Key("bones");
      w.StartArray();
      for (const Json& bone : mwArray(skin, "bones").GetArray()) {
        w.StartObject();
        w.Key("node");
        w.String(mwString(bone, "node").c_str());
        mwWriteArrayMember(w, bone, "bindshape", "bindshape", kMwIdentity);
        w.EndObject();
      }
      w.EndArray();
      w.EndObject();
      if (mwHas(skin, "root")) mwWriteSkinBone(w, *mwMember(skin, "root"));
      w.EndArray();
    }
    // Both branches end with an open key, "animation" or "animations", and the shared code below
    // supplies its array.
    w.Key("animation");
  } else {
    w.Key("meshes");
    w.StartArray();
    for (const Json& mesh : meshes.GetArray()) {
      w.StartObject();
      mwWriteAttributes(w, mesh);
      w.Key("vertices");
      mwArray(mesh, "vertices").Accept(w);
      if (mwHas(mesh, "aabb")) {
        w.Key("aabb");
        // A mesh with an "aabb" gets six zeros whatever the description holds; the boxes of the
        // parts below are copied as given.
        mwWriteNumbers(w, {0, 0, 0, 0, 0, 0});
      }
      w.Key("parts");
      w.StartArray();
      for (const Json& part : mwArray(mesh, "parts").GetArray()) {
        w.StartObject();
        w.Key("id");
        w.String(mwString(part, "id").c_str());
        w.Key("indices");
        mwArray(part, "indices").Accept(w);
        if (mwHas(part, "aabb")) {
          w.Key("aabb");
          mwMember(part, "aabb")->Accept(w);
        }
        w.EndObject();
      }
      w.EndArray();
      w.EndObject();
    }
    w.EndArray();
    if (mwHas(doc, "materials")) {
      w.Key("materials");
      w.StartArray();
      for (const Json& m : mwArray(doc, "materials").GetArray()) {
        w.StartObject();
        w.Key("id");
        w.String(mwString(m, "id").c_str());
        w.Key("textures");
        w.StartArray();
        for (const Json& t : mwArray(m, "textures").GetArray()) {
          w.StartObject();
          for (const char* key : {"filename", "type", "wrapModeU", "wrapModeV"}) {
            w.Key(key);
            w.String(mwString(t, key).c_str());
          }
          w.EndObject();
        }
        w.EndArray();
        w.EndObject();
      }
      w.EndArray();
    }
    if (mwHas(doc, "nodes")) {
      w.Key("nodes");
      w.StartArray();
      // Only these top nodes may carry "skeleton".
      for (const Json& node : mwArray(doc, "nodes").GetArray()) mwWriteTextNode(w, node, true);
      w.EndArray();
    }
    w.Key("animations");
  }
  w.StartArray();
  mwWriteAnimations(w, doc);
  w.EndArray();
  w.EndObject();
  text.assign(buffer.GetString(), buffer.GetSize());
  return true;
}

bool writeZipped(const std::string& entryName, const std::string& content, std::string& zipped,
                 std::string& error, uint32_t statedSize) {
  // minizip writes files, so the archive passes through a temporary one.
  char path[] = "/tmp/modelwriter-zip-XXXXXX";
  // mkstemp creates the file to reserve a unique name. The descriptor is closed at once because
  // minizip opens the archive by its path.
  const int fd = mkstemp(path);
  if (fd < 0) {
    error = "cannot make a temporary file";
    return false;
  }
  close(fd);
  zipFile zf = zipOpen64(path, APPEND_STATUS_CREATE);
  bool ok = zf != nullptr;
  if (ok) {
    zip_fileinfo info = {};
    ok = zipOpenNewFileInZip64(zf, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                               Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
         zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
         zipCloseFileInZip(zf) == ZIP_OK;
    // zipClose stands first so that it runs even after a failed step and releases the handle; with
    // `ok` in front it would be skipped.
    ok = zipClose(zf, nullptr) == ZIP_OK && ok;
  }
  if (ok) {
    std::ifstream in(path, std::ios::binary);
    zipped.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Removed on success and on failure alike, and only after the archive has been read back.
  std::remove(path);
  if (!ok) {
    error = "minizip could not write the archive";
    return false;
  }
  // Zero keeps the true size. Any other value changes only the stated sizes, so the compressed
  // data still unpacks to its real length.
  if (statedSize != 0) {
    // Overwrite the uncompressed size in the local header (offset 22) and in the
    // central directory entry (offset 24 from its signature).
    auto put = [&zipped](size_t at, uint32_t v) {
      for (int i = 0; i < 4; ++i) zipped[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // The archive has a single entry, so its local header starts at byte 0 and the field's offset
    // needs no base.
    put(22, statedSize);
    const size_t central = zipped.find(std::string("PK\x01\x02", 4));
    if (central == std::string::npos) {
      error = "no central directory";
      return false;
    }
    put(central + 24, statedSize);
  }
  return true;
}

}  // namespace modelwriter
