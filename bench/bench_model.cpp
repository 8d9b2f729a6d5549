// Loading a 60-bone model of two 50k-vertex meshes from memory: meshes, materials
// and nodes. The binary bundle is measured against a plain reader in this file that
// walks the same bytes with memcpy into the same records without any checks
// (target: within 1.5x); the text bundle against rapidjson's in-place parse plus a
// walk that stores every number in a vector (target: within 1.3x).
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "3d/Bundle3D.h"
#include "ModelWriter.h"

namespace {

// Builds one model description as JSON, has modelwriter turn it into a binary and a text form, and
// times reading each form back. The Bundle3D runs load the bytes or text first and then ask for
// meshes, materials and nodes. PlainCursor, plainNode and plainLoad fill the same gx records from
// the binary form, while benchModelWalk gathers the values of a rapidjson document. All four runs
// share the files cached by benchModelFiles, and each checks its result inside the loop, so a
// failed load is reported as an error and not as a time.
constexpr int kBenchModelBones = 60;
// Indices run up to this count minus one and plainLoad reads each as two bytes, so the count must
// not exceed 65536.
constexpr int kBenchModelVertices = 50000;

// An identity matrix in column-major order with the translation in the last four numbers, so bone
// 5 is moved by (5, 0, 0).
std::string benchModelMatrix(int i) {
  return "[1,0,0,0, 0,1,0,0, 0,0,1,0, " + std::to_string(i) + ",0,0,1]";
}

std::string benchModelDescription() {
  std::string d = R"({"version": "0.7", "meshes": [)";
  for (int m = 0; m < 2; ++m) {
    if (m) d += ",";
    d += R"({"attributes": [
      {"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"},
      {"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_NORMAL"},
      {"size": 2, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_TEX_COORD"},
      {"size": 4, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_BLEND_WEIGHT"},
      {"size": 4, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_BLEND_INDEX"}], "vertices": [)";
    // Each vertex writes 16 numbers, which must match the attribute sizes above: 3 + 3 + 2 + 4 +
    // 4. The first blend index cycles through 0 to 59 and so names an existing bone.
    for (int v = 0; v < kBenchModelVertices; ++v) {
      const float x = v * 0.001f;
      d += (v ? "," : "") + std::to_string(x) + ",1.5,-2.25, 0,1,0, 0.5,0.25, 0.5,0.5,0,0, " +
           std::to_string(v % kBenchModelBones) + ",1,0,0";
    }
    d += R"(], "aabb": true, "parts": [{"id": "part)" + std::to_string(m) + R"(", "indices": [)";
    // Advances by one vertex per triangle, so neighbours overlap: 49,998 triangles, or 149,994
    // indices, per mesh.
    for (int i = 0; i + 2 < kBenchModelVertices; ++i)
      d += (i ? "," : "") + std::to_string(i) + "," + std::to_string(i + 1) + "," + std::to_string(i + 2);
    d += "]}]}";
  }
  d += R"(], "materials": [{"id": "skin", "values": [1,1,1,1,1,1,1,1,1,1,1,1,1,1],
      "textures": [{"id": "diffuse", "filename": "body.png", "type": "DIFFUSE", "wrapModeU": "REPEAT", "wrapModeV": "REPEAT"}]}],
      "nodes": [)";
  // The skeleton: a spine of 60 bones.
  for (int b = 0; b < kBenchModelBones; ++b)
    d += std::string(b == 0 ? R"({"skeleton": true, )" : "{") + R"("id": "bone)" + std::to_string(b) +
         R"(", "transform": )" + benchModelMatrix(b) + (b + 1 < kBenchModelBones ? R"(, "children": [)" : "");
  // Closes the bones from the innermost outwards. The last bone opened no children array and needs
  // only a brace; the other 59 each close an array and an object.
  for (int b = 0; b < kBenchModelBones; ++b) d += (b == 0 ? "}" : "]}");
  d += R"(, {"id": "body", "parts": [)";
  for (int m = 0; m < 2; ++m) {
    // The ids must match the part and material ids written above, "part0", "part1" and "skin".
    // Both parts list all 60 bones.
    d += std::string(m ? "," : "") + R"({"meshpartid": "part)" + std::to_string(m) + R"(", "materialid": "skin", "bones": [)";
    for (int b = 0; b < kBenchModelBones; ++b)
      d += std::string(b ? "," : "") + R"({"node": "bone)" + std::to_string(b) + R"(", "transform": )" + benchModelMatrix(b) + "}";
    d += "]}";
  }
  d += "]}]}";
  return d;
}

struct BenchModelFiles {
  std::string binary;
  std::string text;
  BenchModelFiles() {
    const std::string description = benchModelDescription();
    std::string error;
    modelwriter::writeBinaryModel(description, binary, error);
    modelwriter::writeTextModel(description, text, error);
  }
};

const BenchModelFiles& benchModelFiles() {
  // Built on the first call and kept for the process. The benchmarks call this before their loops,
  // so writing the model is not timed.
  static const BenchModelFiles files;
  return files;
}

// ---- the plain binary reader: no checks at all ------------------------------

struct PlainCursor {
  // The read position. Every read moves it past what was taken, so callers must read fields in
  // exactly the order the file stores them.
  const char* p;
  template <typename T>
  T get() {
    T v;
    // Copied instead of dereferenced, because strings of any length leave the values after them
    // unaligned.
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
  }
  std::string str() {
    // A string is a 32-bit length followed by its bytes with no terminator: "part0" takes 4 + 5 =
    // 9 bytes.
    const uint32_t n = get<uint32_t>();
    std::string s(p, n);
    p += n;
    return s;
  }
  void copy(void* out, size_t bytes) {
    std::memcpy(out, p, bytes);
    p += bytes;
  }
};

// Reads one node and, by recursion, its whole subtree, leaving the cursor just behind it. The node
// is allocated here and handed to the caller; the bone spine makes the recursion 60 levels deep.
gx::NodeData* plainNode(PlainCursor& c) {
  auto* node = new gx::NodeData();
  node->id = c.str();
  // Steps over the skeleton flag, which plainLoad has already peeked at for root nodes.
  c.get<uint8_t>();
  c.copy(node->transform.m, 64);
  const uint32_t parts = c.get<uint32_t>();
  for (uint32_t i = 0; i < parts; ++i) {
    auto* part = new gx::ModelData();
    part->subMeshId = c.str();
    part->materialId = c.str();
    const uint32_t bones = c.get<uint32_t>();
    for (uint32_t b = 0; b < bones; ++b) {
      part->bones.push_back(c.str());
      // Added together with the name, so entry b of invBindPose belongs to entry b of bones.
      part->invBindPose.emplace_back();
      c.copy(part->invBindPose.back().m, 64);
    }
    const uint32_t maps = c.get<uint32_t>();
    // Skips lists of four-byte values. The right side is evaluated first, so the cursor is already
    // past the count when the skip is added: a count of 3 moves it 4 + 12 = 16 bytes.
    for (uint32_t u = 0; u < maps; ++u) c.p += 4 * c.get<uint32_t>();
    node->modelNodeDatas.push_back(part);
  }
  const uint32_t children = c.get<uint32_t>();
  for (uint32_t i = 0; i < children; ++i) node->children.push_back(plainNode(c));
  return node;
}

void plainLoad(const gx::Data& data, gx::MeshDatas& meshes, gx::MaterialDatas& materials, gx::NodeDatas& nodes) {
  const char* base = reinterpret_cast<const char*>(data.getBytes());
  PlainCursor c{base + 6};
  const uint32_t refs = c.get<uint32_t>();
  uint32_t meshAt = 0, materialAt = 0, nodeAt = 0;
  for (uint32_t i = 0; i < refs; ++i) {
    // The id is not needed, but reading it is what brings the cursor to the type and offset.
    c.str();
    const uint32_t type = c.get<uint32_t>();
    const uint32_t offset = c.get<uint32_t>();
    // Offsets count from the start of the data, not from this table. Should a type occur twice,
    // the last entry wins.
    if (type == 34) meshAt = offset;
    if (type == 16) materialAt = offset;
    if (type == 2) nodeAt = offset;
  }
  c.p = base + meshAt;
  const uint32_t meshCount = c.get<uint32_t>();
  for (uint32_t m = 0; m < meshCount; ++m) {
    auto* mesh = new gx::MeshData();
    const uint32_t attribs = c.get<uint32_t>();
    mesh->attribCount = static_cast<int32_t>(attribs);
    mesh->attribs.resize(attribs);
    for (auto& a : mesh->attribs) {
      a.size = static_cast<int32_t>(c.get<uint32_t>());
      a.attribSizeBytes = a.size * 4;
      a.type = gx::Bundle3D::parseGLType(c.str());
      a.vertexAttrib = gx::Bundle3D::parseGLProgramAttribute(c.str());
    }
    const uint32_t floats = c.get<uint32_t>();
    mesh->vertex.resize(floats);
    // The stored count is in floats, not bytes: 50,000 vertices of 16 floats give 800,000, or
    // 3,200,000 bytes.
    c.copy(mesh->vertex.data(), floats * 4u);
    const uint32_t parts = c.get<uint32_t>();
    for (uint32_t p = 0; p < parts; ++p) {
      mesh->subMeshIds.push_back(c.str());
      const uint32_t count = c.get<uint32_t>();
      mesh->subMeshIndices.emplace_back(count);
      c.copy(mesh->subMeshIndices.back().data(), count * 2u);
      // Holds the number of index lists, not of indices; with one part per mesh it ends at 1.
      mesh->numIndex = static_cast<int32_t>(mesh->subMeshIndices.size());
      // Six floats, the box's two corners, are expected after every part's indices. The
      // description asks for them with "aabb"; without them the cursor would run out of step.
      float box[6];
      c.copy(box, sizeof box);
      mesh->subMeshAABB.emplace_back(gx::Vec3(box[0], box[1], box[2]), gx::Vec3(box[3], box[4], box[5]));
    }
    meshes.meshDatas.push_back(mesh);
  }
  c.p = base + materialAt;
  const uint32_t materialCount = c.get<uint32_t>();
  for (uint32_t i = 0; i < materialCount; ++i) {
    gx::MaterialData material;
    material.id = c.str();
    // The record's own array size decides how much is read, so it must equal what the file stores
    // per material.
    c.copy(material.materialValues, sizeof material.materialValues);
    const uint32_t textures = c.get<uint32_t>();
    for (uint32_t t = 0; t < textures; ++t) {
      gx::TextureData texture;
      texture.id = c.str();
      texture.filename = c.str();
      c.p += 16;
      texture.type = gx::Bundle3D::parseGLTextureType(c.str());
      texture.wrapS = gx::Bundle3D::parseGLType(c.str());
      texture.wrapT = gx::Bundle3D::parseGLType(c.str());
      material.textures.push_back(texture);
    }
    materials.materials.push_back(material);
  }
  c.p = base + nodeAt;
  const uint32_t nodeCount = c.get<uint32_t>();
  for (uint32_t i = 0; i < nodeCount; ++i) {
    // Looks ahead at the flag behind the id without moving the cursor, since plainNode reads the
    // node from its start. For "body" the flag is at byte 4 + 4 = 8.
    const bool skeleton = c.p[4 + *reinterpret_cast<const uint32_t*>(c.p)] != 0;
    (skeleton ? nodes.skeleton : nodes.nodes).push_back(plainNode(c));
  }
}

// Both binary runs call this inside their timed loop, so each pays for the same copy of the bytes.
gx::Data benchModelData(const std::string& bytes) {
  gx::Data data;
  data.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int64_t>(bytes.size()));
  return data;
}

void BM_ModelBinaryBundle(benchmark::State& state) {
  const std::string& bytes = benchModelFiles().binary;
  for (auto _ : state) {
    gx::Bundle3D bundle;
    gx::MeshDatas meshes;
    gx::MaterialDatas materials;
    gx::NodeDatas nodes;
    bool ok = bundle.loadBinaryData(benchModelData(bytes));
    // The load stands left of && so that it runs even when an earlier step has failed.
    ok = bundle.loadMeshDatas(meshes) && ok;
    ok = bundle.loadMaterials(materials) && ok;
    ok = bundle.loadNodes(nodes) && ok;
    // One skeleton root is expected because the other 59 bones hang below "bone0".
    if (!ok || meshes.meshDatas.size() != 2 || nodes.skeleton.size() != 1) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(meshes.meshDatas.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ModelBinaryBundle)->Unit(benchmark::kMillisecond);

void BM_ModelBinaryPlainBaseline(benchmark::State& state) {
  const std::string& bytes = benchModelFiles().binary;
  for (auto _ : state) {
    const gx::Data data = benchModelData(bytes);
    gx::MeshDatas meshes;
    gx::MaterialDatas materials;
    gx::NodeDatas nodes;
    plainLoad(data, meshes, materials, nodes);
    if (meshes.meshDatas.size() != 2 || nodes.skeleton.size() != 1) state.SkipWithError("plain load failed");
    benchmark::DoNotOptimize(meshes.meshDatas.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ModelBinaryPlainBaseline)->Unit(benchmark::kMillisecond);

void BM_ModelTextBundle(benchmark::State& state) {
  const std::string& text = benchModelFiles().text;
  for (auto _ : state) {
    gx::Bundle3D bundle;
    gx::MeshDatas meshes;
    gx::MaterialDatas materials;
    gx::NodeDatas nodes;
    bool ok = bundle.loadJsonText(text);
    ok = bundle.loadMeshDatas(meshes) && ok;
    ok = bundle.loadMaterials(materials) && ok;
    ok = bundle.loadNodes(nodes) && ok;
    if (!ok || meshes.meshDatas.size() != 2 || nodes.skeleton.size() != 1) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(meshes.meshDatas.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ModelTextBundle)->Unit(benchmark::kMillisecond);

// Flattens the document depth first. Member names are not stored, and booleans and nulls are
// passed over.
void benchModelWalk(const rapidjson::Value& value, std::vector<float>& numbers, std::vector<std::string>& strings) {
  if (value.IsNumber()) {
    numbers.push_back(static_cast<float>(value.GetDouble()));
  } else if (value.IsString()) {
    strings.emplace_back(value.GetString(), value.GetStringLength());
  } else if (value.IsArray()) {
    for (const auto& item : value.GetArray()) benchModelWalk(item, numbers, strings);
  } else if (value.IsObject()) {
    for (const auto& member : value.GetObject()) benchModelWalk(member.value, numbers, strings);
  }
}

void BM_ModelTextRapidjsonBaseline(benchmark::State& state) {
  const std::string& text = benchModelFiles().text;
  for (auto _ : state) {
    // Parsing in place overwrites its input, so every iteration needs a fresh copy. It is declared
    // before the document, whose strings point into it, and so outlives it.
    std::string buffer = text;
    rapidjson::Document document;
    document.ParseInsitu<rapidjson::kParseIterativeFlag>(&buffer[0]);
    std::vector<float> numbers;
    std::vector<std::string> strings;
    benchModelWalk(document, numbers, strings);
    // A lower bound from the vertices alone, 2 * 50,000 * 16 = 1,600,000; indices and matrices
    // come on top.
    if (numbers.size() < 2u * kBenchModelVertices * 16) state.SkipWithError("walk failed");
    benchmark::DoNotOptimize(numbers.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ModelTextRapidjsonBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
