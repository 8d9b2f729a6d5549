// The text bundle (".g3t", JSON) branches of the bundle's section readers. Every
// lookup goes through the helpers below, which read a missing or mistyped member as
// empty, so no document shape can trip the JSON library's own checks.
#include <cstdint>
#include <utility>
#include <vector>

#include "3d/Bundle3D.h"
#include "3d/Bundle3DJson.h"
#include "base/Log.h"
#include "base/NumberUtils.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

using BundleTextValue = rapidjson::Value;

const BundleTextValue* bundleTextMember(const BundleTextValue* object, const char* key) {
  // A null object gives a null result, so lookups can be chained without checking each step.
  if (object == nullptr || !object->IsObject()) return nullptr;
  auto it = object->FindMember(key);
  return it == object->MemberEnd() ? nullptr : &it->value;
}

rapidjson::SizeType bundleTextSize(const BundleTextValue* array) {
  // Anything but an array counts as empty. A loop bounded by this size may therefore index the
  // array directly, as the readers below do.
  return (array != nullptr && array->IsArray()) ? array->Size() : 0;
}

const BundleTextValue* bundleTextAt(const BundleTextValue* array, rapidjson::SizeType i) {
  return i < bundleTextSize(array) ? &(*array)[i] : nullptr;
}

std::string bundleTextString(const BundleTextValue* value) {
  if (value == nullptr || !value->IsString()) return std::string();
  // The stored length is used, so a string with an embedded null character is not cut short.
  return std::string(value->GetString(), value->GetStringLength());
}

std::string bundleTextString(const BundleTextValue* object, const char* key) {
  return bundleTextString(bundleTextMember(object, key));
}

float bundleTextFloat(const BundleTextValue* value) {
  // The narrowing relies on loadJsonText having refused documents with numbers beyond the range of
  // a float.
  return (value != nullptr && value->IsNumber()) ? static_cast<float>(value->GetDouble()) : 0.0f;
}

uint32_t bundleTextUint(const BundleTextValue* value) {
  if (value == nullptr || !value->IsNumber()) return 0;
  if (value->IsUint()) return value->GetUint();
  const double d = value->GetDouble();
  // Numbers that are not plain unsigned integers are clamped and truncated: -5 gives 0, 3.7 gives
  // 3 and 5000000000 gives 4294967295. Casting an out-of-range double directly would be undefined
  // behaviour.
  if (!(d > 0)) return 0;
  return d >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(d);
}

// Whether every number of the document keeps its value as a float, which is how
// each one is stored. Walked with a stack of its own: documents may nest deeply.
bool bundleTextNumbersFitFloat(const BundleTextValue& root) {
  std::vector<const BundleTextValue*> pending{&root};
  while (!pending.empty()) {
    const BundleTextValue* value = pending.back();
    pending.pop_back();
    // Integers need no check, because even the largest 64-bit one lies well within the range of a
    // float.
    if (value->IsDouble()) {
      if (!utils::fitsFloat(value->GetDouble())) return false;
    } else if (value->IsArray()) {
      for (const BundleTextValue& element : value->GetArray()) pending.push_back(&element);
    } else if (value->IsObject()) {
      for (const auto& member : value->GetObject()) pending.push_back(&member.value);
    }
  }
  return true;
}

// Up to 16 numbers fill an identity matrix from its first element on.
Mat4 bundleTextMatrix(const BundleTextValue* array) {
  Mat4 matrix;
  const rapidjson::SizeType n = bundleTextSize(array);
  // A short array leaves the remaining elements as they are in the identity, and numbers after the
  // sixteenth are ignored.
  for (rapidjson::SizeType i = 0; i < n && i < 16; ++i) matrix.m[i] = bundleTextFloat(&(*array)[i]);
  return matrix;
}

void bundleTextAttributes(const BundleTextValue* mesh, MeshData& data) {
  const BundleTextValue* attributes = bundleTextMember(mesh, "attributes");
  const rapidjson::SizeType n = bundleTextSize(attributes);
  data.attribCount = static_cast<int32_t>(n);
  data.attribs.resize(n);
  for (rapidjson::SizeType i = 0; i < n; ++i) {
    const BundleTextValue* attribute = &(*attributes)[i];
    MeshVertexAttrib& attrib = data.attribs[i];
    // Oversized counts are kept saturated; the mesh is then dropped by its reader.
    uint32_t size = bundleTextUint(bundleTextMember(attribute, "size"));
    // One above the limit is enough for keepOrDrop to recognise the mesh as oversized, and it
    // keeps the multiplication by 4 from overflowing on a huge stated count.
    if (size > Bundle3D::kMaxAttribComponents) size = Bundle3D::kMaxAttribComponents + 1;
    attrib.size = static_cast<int32_t>(size);
    attrib.attribSizeBytes = attrib.size * 4;
    attrib.type = Bundle3D::parseGLType(bundleTextString(attribute, "type"));
    attrib.vertexAttrib = Bundle3D::parseGLProgramAttribute(bundleTextString(attribute, "attribute"));
  }
}

MeshData::IndexArray bundleTextIndices(const BundleTextValue* array, rapidjson::SizeType count) {
  // The count must not exceed the array's size, since the elements are read unchecked; callers
  // pass the size itself or a count capped by it.
  MeshData::IndexArray indices(count);
  for (rapidjson::SizeType i = 0; i < count; ++i)
    indices[i] = static_cast<unsigned short>(bundleTextUint(&(*array)[i]));
  return indices;
}

// Fills boneChild and the origin matrices from one bone object and its children.
bool bundleTextChildMap(SkinData* skin, const BundleTextValue* bone, int depth) {
  // The root is visited at depth 1, so exactly kMaxNodeDepth levels are accepted. The limit
  // matters because this walk recurses on the C stack.
  if (depth > Bundle3D::kMaxNodeDepth) return false;
  const Mat4 transform = bundleTextMatrix(bundleTextMember(bone, "tansform"));
  const std::string name = bundleTextString(bone, "id");
  // With skin bones A and B and a tree in which X is the parent of A, X becomes node bone 2 + 0 =
  // 2 and the root, and boneChild[2] holds 0, the index of A.
  int index = skin->getSkinBoneNameIndex(name);
  if (index < 0) {
    // For a child the parent has already added this name, so the call changes nothing and only the
    // matrix is appended. The root's name is added here.
    skin->addNodeBoneNames(name);
    skin->nodeBoneOriginMatrices.push_back(transform);
    index = skin->getBoneNameIndex(name);
  } else {
    // The index is within range because loadSkinDataJson sizes this list to the skin names before
    // the walk starts.
    skin->skinBoneOriginMatrices[index] = transform;
  }
  // A parent is visited before its children, so the first bone to get here is the top of the tree.
  if (skin->rootBoneIndex < 0) skin->rootBoneIndex = index;
  const BundleTextValue* children = bundleTextMember(bone, "children");
  const rapidjson::SizeType n = bundleTextSize(children);
  for (rapidjson::SizeType i = 0; i < n; ++i) {
    const BundleTextValue* child = &(*children)[i];
    const std::string childName = bundleTextString(child, "id");
    int childIndex = skin->getSkinBoneNameIndex(childName);
    // The child needs an index before its own visit, as the link is stored by number. A child that
    // is no skin bone is therefore named here, and its matrix follows in the recursive call.
    if (childIndex < 0) {
      skin->addNodeBoneNames(childName);
      childIndex = skin->getBoneNameIndex(childName);
    }
    skin->boneChild[index].push_back(childIndex);
    // A failure is passed straight up and leaves the skin half filled; loadSkinDataJson then
    // resets it.
    if (!bundleTextChildMap(skin, child, depth + 1)) return false;
  }
  return true;
}

}  // namespace

bool Bundle3D::loadJson(const std::string& path) {
  clear();
  // The read is not checked here, as text that is empty or not JSON fails to parse in
  // loadJsonText.
  return loadJsonText(FileUtils::getInstance()->getStringFromFile(path));
}

bool Bundle3D::loadJsonText(std::string text) {
  _isBinary = false;
  clear();
  // The text is parsed in place: the parser writes into this buffer and the document's strings
  // point into it. The buffer must stay alive and unchanged for as long as the document is read.
  _jsonBuffer = std::move(text);
  rapidjson::Document& document = _jsonReader->document;
  // The iterative parser keeps deep nesting off the C stack.
  document.ParseInsitu<rapidjson::kParseIterativeFlag>(&_jsonBuffer[0]);
  if (document.HasParseError()) {
    clear();
    return false;
  }
  // This has to pass before any section reader runs, since they narrow numbers to float without a
  // check of their own.
  if (!bundleTextNumbersFitFloat(document)) {
    gx::log("Bundle3D: a number in the text bundle is past the range of a float; the bundle is refused");
    clear();
    return false;
  }
  const BundleTextValue* version = bundleTextMember(&document, "version");
  // An array as version selects the "1.2" layout. A missing version, or one that is neither array
  // nor string, becomes empty, and the section readers then use the layout with "meshes",
  // "materials" and "animations".
  _version = (version != nullptr && version->IsArray()) ? std::string("1.2") : bundleTextString(version);
  return true;
}

bool Bundle3D::loadMeshDatasJson(MeshDatas& meshdatas) {
  const BundleTextValue* root = &_jsonReader->document;
  // Takes over the mesh: it is either handed to meshdatas or deleted, so callers must not touch
  // the pointer afterwards.
  const auto keepOrDrop = [this, &meshdatas](MeshData* mesh) {
    const int stride = mesh->getPerVertexSize();
    bool fits = true;
    for (const MeshVertexAttrib& attrib : mesh->attribs)
      if (static_cast<uint32_t>(attrib.size) > kMaxAttribComponents) fits = false;
    // A single list that does not fit drops the mesh with all its parts, not just the part
    // concerned.
    for (const MeshData::IndexArray& list : mesh->subMeshIndices)
      if (!indicesFitVertices(mesh->vertex, stride, list)) fits = false;
    if (!fits) {
      gx::log("Bundle3D: %s: a mesh indexes past its vertices; the mesh is dropped", _path.c_str());
      delete mesh;
      return;
    }
    meshdatas.meshDatas.push_back(mesh);
  };
  // These two versions hold one mesh, in the first element of "mesh", with its data in the first
  // element of "body". If either is missing, the lookups give null and the mesh simply comes out
  // empty.
  if (_version == "1.2" || _version == "0.2") {
    const BundleTextValue* mesh = bundleTextAt(bundleTextMember(root, "mesh"), 0);
    MeshData* data = new MeshData();
    bundleTextAttributes(mesh, *data);
    const BundleTextValue* body = bundleTextAt(bundleTextMember(mesh, "body"), 0);
    // Stated sizes are capped by the arrays that follow them.
    const BundleTextValue* vertices = bundleTextMember(body, "vertices");
    const BundleTextValue* vertexSize = bundleTextMember(body, "vertexsize");
    // The stated size counts floats, not vertices. If it says 100 and the array has 96 numbers, 96
    // are read; if it is absent, none are.
    rapidjson::SizeType floatCount = bundleTextUint(vertexSize);
    if (floatCount > bundleTextSize(vertices)) floatCount = bundleTextSize(vertices);
    data->vertexSizeInFloat = static_cast<int32_t>(floatCount);
    data->vertex.resize(floatCount);
    for (rapidjson::SizeType i = 0; i < floatCount; ++i) data->vertex[i] = bundleTextFloat(&(*vertices)[i]);
    const BundleTextValue* indices = bundleTextMember(body, "indices");
    rapidjson::SizeType indexCount = bundleTextUint(bundleTextMember(body, "indexnum"));
    if (indexCount > bundleTextSize(indices)) indexCount = bundleTextSize(indices);
    // This layout has a single index list and gives it no id, so subMeshIds stays empty.
    data->subMeshIndices.push_back(bundleTextIndices(indices, indexCount));
    data->subMeshAABB.push_back(
        calculateAABB(data->vertex, data->getPerVertexSize(), data->subMeshIndices.back()));
    keepOrDrop(data);
    // The result is true even when the mesh was dropped; the caller sees that only from the list.
    return true;
  }
  const BundleTextValue* meshes = bundleTextMember(root, "meshes");
  const rapidjson::SizeType meshCount = bundleTextSize(meshes);
  for (rapidjson::SizeType m = 0; m < meshCount; ++m) {
    const BundleTextValue* mesh = &(*meshes)[m];
    MeshData* data = new MeshData();
    bundleTextAttributes(mesh, *data);
    const BundleTextValue* vertices = bundleTextMember(mesh, "vertices");
    const rapidjson::SizeType floatCount = bundleTextSize(vertices);
    data->vertex.resize(floatCount);
    for (rapidjson::SizeType i = 0; i < floatCount; ++i) data->vertex[i] = bundleTextFloat(&(*vertices)[i]);
    data->vertexSizeInFloat = static_cast<int32_t>(floatCount);
    // Only the presence of the mesh's own box matters, as its numbers are never read. It decides
    // whether the boxes of the parts are used.
    const bool storedBoxes = bundleTextMember(mesh, "aabb") != nullptr;
    const int stride = data->getPerVertexSize();
    const BundleTextValue* parts = bundleTextMember(mesh, "parts");
    const rapidjson::SizeType partCount = bundleTextSize(parts);
    for (rapidjson::SizeType p = 0; p < partCount; ++p) {
      const BundleTextValue* part = &(*parts)[p];
      // Each part adds one id, one index list and one box, so the three lists stay parallel and
      // one position describes one part.
      data->subMeshIds.push_back(bundleTextString(part, "id"));
      const BundleTextValue* indices = bundleTextMember(part, "indices");
      data->subMeshIndices.push_back(bundleTextIndices(indices, bundleTextSize(indices)));
      // This counts index lists, not single indices: a mesh with three parts ends with 3.
      data->numIndex = static_cast<int32_t>(data->subMeshIndices.size());
      const BundleTextValue* box = bundleTextMember(part, "aabb");
      // A stored box needs exactly six numbers, the first three for one corner and the last three
      // for the other. In all other cases the box is computed from the vertices that the part
      // uses.
      if (storedBoxes && bundleTextSize(box) == 6) {
        float v[6];
        for (rapidjson::SizeType i = 0; i < 6; ++i) v[i] = bundleTextFloat(&(*box)[i]);
        data->subMeshAABB.push_back(AABB(Vec3(v[0], v[1], v[2]), Vec3(v[3], v[4], v[5])));
      } else {
        data->subMeshAABB.push_back(calculateAABB(data->vertex, stride, data->subMeshIndices.back()));
      }
    }
    keepOrDrop(data);
  }
  return true;
}

bool Bundle3D::loadMaterialsJson(MaterialDatas& materialdatas) {
  const BundleTextValue* root = &_jsonReader->document;
  const auto diffuse = [this](const std::string& name) {
    TextureData texture;
    texture.filename = textureFileName(name);
    texture.type = TextureData::Diffuse;
    // The file gives no wrap modes.
    texture.wrapS = 0x812F;
    texture.wrapT = 0x812F;
    return texture;
  };
  if (_version == "1.2" || _version == "0.2") {
    const BundleTextValue* material = bundleTextMember(root, "material");
    // A missing section is a failure, while one that is present but empty still gives true.
    if (material == nullptr) return false;
    if (_version == "1.2") {
      const BundleTextValue* first = bundleTextAt(material, 0);
      const BundleTextValue* base = bundleTextMember(first, "base");
      // Only the first "base" entry is used. Without "base" the call succeeds and adds no
      // material.
      if (base != nullptr) {
        MaterialData data;
        data.textures.push_back(diffuse(bundleTextString(bundleTextAt(base, 0), "filename")));
        materialdatas.materials.push_back(data);
      }
      return true;
    }
    // In version "0.2" all entries are textures of one material, which is added even if there are
    // no entries.
    MaterialData data;
    const rapidjson::SizeType n = bundleTextSize(material);
    for (rapidjson::SizeType i = 0; i < n; ++i)
      data.textures.push_back(diffuse(bundleTextString(&(*material)[i], "textures")));
    materialdatas.materials.push_back(data);
    return true;
  }
  const BundleTextValue* materials = bundleTextMember(root, "materials");
  // As in the older layouts, false means that the section is absent, not that it is empty.
  if (materials == nullptr) return false;
  const rapidjson::SizeType n = bundleTextSize(materials);
  for (rapidjson::SizeType k = 0; k < n; ++k) {
    const BundleTextValue* material = &(*materials)[k];
    MaterialData data;
    data.id = bundleTextString(material, "id");
    const BundleTextValue* textures = bundleTextMember(material, "textures");
    const rapidjson::SizeType count = bundleTextSize(textures);
    for (rapidjson::SizeType t = 0; t < count; ++t) {
      const BundleTextValue* texture = &(*textures)[t];
      TextureData entry;
      const std::string name = bundleTextString(texture, "filename");
      entry.filename = textureFileName(name);
      entry.type = parseGLTextureType(bundleTextString(texture, "type"));
      // Here the file names the wrap modes itself, so the clamping used for the older layouts does
      // not apply.
      entry.wrapS = parseGLType(bundleTextString(texture, "wrapModeU"));
      entry.wrapT = parseGLType(bundleTextString(texture, "wrapModeV"));
      data.textures.push_back(entry);
    }
    materialdatas.materials.push_back(data);
  }
  return true;
}

bool Bundle3D::loadNodesJson(NodeDatas& nodedatas) {
  const BundleTextValue* nodes = bundleTextMember(&_jsonReader->document, "nodes");
  // Unlike materials, nodes are optional: a bundle without them succeeds with empty lists.
  if (nodes == nullptr || !nodes->IsArray()) return true;
  const rapidjson::SizeType n = nodes->Size();
  for (rapidjson::SizeType i = 0; i < n; ++i) {
    const BundleTextValue* node = &(*nodes)[i];
    // The flag is cleared for each root, so a tree that is too deep costs only itself and the
    // roots after it are still read.
    _nodeTreeTooDeep = false;
    // A sole root makes singleSprite true for its whole tree, which can turn the transforms into
    // identity.
    NodeData* data = parseNodesRecursivelyJson(node, n == 1, 1);
    const BundleTextValue* skeleton = bundleTextMember(node, "skeleton");
    // The result may be null for an unreadable tree and is stored all the same, so code that walks
    // these lists must expect null entries.
    if (skeleton != nullptr && skeleton->IsTrue())
      nodedatas.skeleton.push_back(data);
    else
      nodedatas.nodes.push_back(data);
  }
  return true;
}

NodeData* Bundle3D::parseNodesRecursivelyJson(const void* jsonNode, bool singleSprite, int depth) {
  if (depth > kMaxNodeDepth) {
    gx::log("Bundle3D: %s: node tree deeper than %d levels", _path.c_str(), kMaxNodeDepth);
    // The flag tells this null apart from that of a malformed node: the callers above give up the
    // whole tree instead of keeping a null child.
    _nodeTreeTooDeep = true;
    return nullptr;
  }
  // The pointer must be to a JSON value of the bundle's document. One that is not an object still
  // gives a node, with an empty id and an identity transform.
  const BundleTextValue* object = static_cast<const BundleTextValue*>(jsonNode);
  // The unique_ptr frees the node and the children read so far on each early return below.
  std::unique_ptr<NodeData> node(new NodeData());
  node->id = bundleTextString(object, "id");
  const Mat4 transform = bundleTextMatrix(bundleTextMember(object, "transform"));
  bool skinned = false;
  const BundleTextValue* parts = bundleTextMember(object, "parts");
  const rapidjson::SizeType partCount = bundleTextSize(parts);
  for (rapidjson::SizeType p = 0; p < partCount; ++p) {
    const BundleTextValue* part = &(*parts)[p];
    std::unique_ptr<ModelData> model(new ModelData());
    model->subMeshId = bundleTextString(part, "meshpartid");
    model->materialId = bundleTextString(part, "materialid");
    // A part without either id makes this node unreadable. The parent keeps null in its place and
    // goes on with the siblings.
    if (model->subMeshId.empty() || model->materialId.empty()) return nullptr;
    const BundleTextValue* bones = bundleTextMember(part, "bones");
    const rapidjson::SizeType boneCount = bundleTextSize(bones);
    for (rapidjson::SizeType b = 0; b < boneCount; ++b) {
      const BundleTextValue* bone = &(*bones)[b];
      const BundleTextValue* name = bundleTextMember(bone, "node");
      // Only a missing name rejects the node; a name that is not a string is read as empty.
      if (name == nullptr) return nullptr;
      model->bones.push_back(bundleTextString(name));
      // One matrix is added per bone name, so both lists have the same length and share their
      // positions.
      model->invBindPose.push_back(bundleTextMatrix(bundleTextMember(bone, "transform")));
    }
    if (boneCount > 0) skinned = true;
    node->modelNodeDatas.push_back(model.release());
  }
  // Where the identity rule applies, the stored transform is discarded for a node with bones and
  // for every node under a sole root. Elsewhere it is kept.
  node->transform = (usesIdentityRule() && (skinned || singleSprite)) ? Mat4() : transform;
  const BundleTextValue* children = bundleTextMember(object, "children");
  const rapidjson::SizeType childCount = bundleTextSize(children);
  for (rapidjson::SizeType c = 0; c < childCount; ++c) {
    // The child is stored before the flag is tested, so a child that is null for another reason
    // keeps its position in the list.
    node->children.push_back(parseNodesRecursivelyJson(&(*children)[c], singleSprite, depth + 1));
    if (_nodeTreeTooDeep) return nullptr;  // the whole tree is unreadable
  }
  return node.release();
}

bool Bundle3D::loadSkinDataJson(SkinData* skindata) {
  const BundleTextValue* skin = bundleTextMember(&_jsonReader->document, "skin");
  if (skin == nullptr) return false;
  // The first element of "skin" lists the bones and the second holds the bone tree. The early
  // returns here leave skindata untouched.
  const BundleTextValue* bones = bundleTextMember(bundleTextAt(skin, 0), "bones");
  if (bones == nullptr) return false;
  const rapidjson::SizeType n = bundleTextSize(bones);
  for (rapidjson::SizeType b = 0; b < n; ++b) {
    const BundleTextValue* bone = &(*bones)[b];
    skindata->addSkinBoneNames(bundleTextString(bone, "node"));
    skindata->inverseBindPoseMatrices.push_back(bundleTextMatrix(bundleTextMember(bone, "bindshape")));
  }
  // All skin names must be in by now: the tree walk writes these matrices by skin index and
  // numbers the node bones from the end of the skin names. A skin bone that the tree does not
  // mention keeps its default matrix.
  skindata->skinBoneOriginMatrices.resize(skindata->skinBoneNames.size());
  if (!bundleTextChildMap(skindata, bundleTextAt(skin, 1), 1)) {
    gx::log("Bundle3D: %s: bone tree deeper than %d levels", _path.c_str(), kMaxNodeDepth);
    // The walk may have stored part of the tree, so everything is reset and a failed call leaves
    // no half-built skin.
    skindata->resetData();
    return false;
  }
  return true;
}

bool Bundle3D::loadAnimationDataJson(const std::string& id, Animation3DData* animationdata) {
  const char* key = (_version == "1.2" || _version == "0.2") ? "animation" : "animations";
  const BundleTextValue* animations = bundleTextMember(&_jsonReader->document, key);
  const rapidjson::SizeType n = bundleTextSize(animations);
  if (n == 0) return false;
  const BundleTextValue* animation = nullptr;
  // An empty id asks for the first animation, whatever its own id is.
  if (id.empty()) {
    animation = &(*animations)[0];
  } else {
    // The loop does not stop at a match, so if several animations share the id, the last one is
    // taken.
    for (rapidjson::SizeType i = 0; i < n; ++i)
      if (bundleTextString(&(*animations)[i], "id") == id) animation = &(*animations)[i];
  }
  // Nothing has been written up to this point, so a failed lookup leaves animationdata as it was.
  if (animation == nullptr) return false;
  animationdata->totalTime = bundleTextFloat(bundleTextMember(animation, "length"));
  const BundleTextValue* bones = bundleTextMember(animation, "bones");
  const rapidjson::SizeType boneCount = bundleTextSize(bones);
  for (rapidjson::SizeType b = 0; b < boneCount; ++b) {
    const BundleTextValue* bone = &(*bones)[b];
    const std::string name = bundleTextString(bone, "boneId");
    const BundleTextValue* frames = bundleTextMember(bone, "keyframes");
    // A bone without "keyframes" gets no entry at all, while one with an empty list gets an empty
    // entry in all three maps.
    if (frames == nullptr) continue;
    const rapidjson::SizeType frameCount = bundleTextSize(frames);
    // Keys are appended to what is already stored under the name. A bone listed twice continues
    // its lists, and a caller who reuses the record must reset it first.
    auto& translations = animationdata->translationKeys[name];
    auto& rotations = animationdata->rotationKeys[name];
    auto& scales = animationdata->scaleKeys[name];
    translations.reserve(translations.size() + frameCount);
    rotations.reserve(rotations.size() + frameCount);
    scales.reserve(scales.size() + frameCount);
    for (rapidjson::SizeType k = 0; k < frameCount; ++k) {
      const BundleTextValue* frame = &(*frames)[k];
      const float time = bundleTextFloat(bundleTextMember(frame, "keytime"));
      // Components that are missing read as 0, so a translation of [1, 2] becomes (1, 2, 0).
      const auto number = [](const BundleTextValue* array, rapidjson::SizeType i) {
        return bundleTextFloat(bundleTextAt(array, i));
      };
      // A frame adds a key only for the members it has. The three lists can therefore differ in
      // length, which is why each key carries its own time and positions must not be matched
      // across them.
      if (const BundleTextValue* t = bundleTextMember(frame, "translation"))
        translations.emplace_back(time, Vec3(number(t, 0), number(t, 1), number(t, 2)));
      if (const BundleTextValue* r = bundleTextMember(frame, "rotation"))
        rotations.emplace_back(time, Quaternion(number(r, 0), number(r, 1), number(r, 2), number(r, 3)));
      if (const BundleTextValue* s = bundleTextMember(frame, "scale"))
        scales.emplace_back(time, Vec3(number(s, 0), number(s, 1), number(s, 2)));
    }
  }
  return true;
}

}  // namespace gx
