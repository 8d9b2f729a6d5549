#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "3d/AABB.h"
#include "3d/Bundle3DData.h"
#include "3d/BundleReader.h"
#include "base/Data.h"
#include "base/Vec3.h"

namespace gx {

struct Bundle3DJson;

// Reads one model file at a time (binary ".g3b" bundle or text ".g3t" bundle) and
// fills the model records on request. Every count and index in a file is outside
// input: sections that state more than their bytes hold fail to read.
class Bundle3D {
 public:
  struct Reference {
    std::string id;
    uint32_t type = 0;
    uint32_t offset = 0;
  };

  // Deepest node tree a reader accepts; real skeletons nest a few dozen levels.
  static constexpr int kMaxNodeDepth = 1024;
  // Most components one vertex attribute may state (GL attributes have 1 to 4);
  // larger counts would overflow the vertex size.
  static constexpr uint32_t kMaxAttribComponents = 0xFFFF;

  // Scripts make bundles with "new"; Lua's collector deletes those.
  Bundle3D();
  virtual ~Bundle3D();
  Bundle3D(const Bundle3D&) = delete;
  Bundle3D& operator=(const Bundle3D&) = delete;

  // A new reader tracked as created here, or null.
  static Bundle3D* createBundle();
  // Deletes only a live bundle that createBundle made; anything else is logged and
  // left alone (null is ignored silently).
  static void destroyBundle(Bundle3D* bundle);
  // Whether `bundle` came from createBundle and has not been destroyed. Any thread.
  static bool isCreatedBundle(const Bundle3D* bundle);

  // Frees the loaded bytes (or text) and forgets the file, so the next `load` of
  // any path reads it again.
  virtual void clear();
  // Reads the file; the path loaded last answers true without reading again.
  virtual bool load(const std::string& path);
  virtual bool loadSkinData(const std::string& id, SkinData* skindata);
  virtual bool loadAnimationData(const std::string& id, Animation3DData* animationdata);
  virtual bool loadMeshDatas(MeshDatas& meshdatas);
  virtual bool loadNodes(NodeDatas& nodedatas);
  virtual bool loadMaterials(MaterialDatas& materialdatas);

  void setModelRelativePath(const std::string& path);

  // Three points per triangle of every mesh of the model file.
  static std::vector<Vec3> getTrianglesList(const std::string& path);
  // Box of the points an index list names; indices past the vertices are skipped.
  static AABB calculateAABB(const std::vector<float>& vertex, int stride,
                            const std::vector<unsigned short>& index);
  // Whether every index names a whole vertex of the list (position read at i * stride).
  static bool indicesFitVertices(const std::vector<float>& vertex, int stride,
                                 const std::vector<unsigned short>& index);

  // Reads OBJ with MTL. One vertex per distinct (position, normal, texcoord) corner.
  static bool loadObj(MeshDatas& meshdatas, MaterialDatas& materialdatas, NodeDatas& nodedatas,
                      const std::string& fullPath, const char* mtlBasePath = nullptr);

  static unsigned int parseGLType(const std::string& str);
  static int parseGLProgramAttribute(const std::string& str);
  static TextureData::Usage parseGLTextureType(const std::string& str);

  bool loadBinary(const std::string& path);
  // The byte form of loadBinary: the bundle takes the bytes.
  bool loadBinaryData(Data data);
  bool loadJson(const std::string& path);
  // The text form of loadJson: parses `text` in place.
  bool loadJsonText(std::string text);
  Reference* seekToFirstType(unsigned int type, const std::string& id = "");

  const std::string& getVersion() const { return _version; }

 protected:
  // binary sections
  bool loadMeshDatasBinary(MeshDatas& meshdatas);
  bool loadMeshDatasBinaryOld(MeshDatas& meshdatas);
  bool loadMaterialsBinary(MaterialDatas& materialdatas);
  bool loadMaterialsBinaryOld(MaterialDatas& materialdatas);
  bool loadNodesBinary(NodeDatas& nodedatas);
  NodeData* parseNodesRecursivelyBinary(bool& skeleton, bool singleSprite, int depth);
  bool loadSkinDataBinary(SkinData* skindata);
  bool loadAnimationDataBinary(const std::string& id, Animation3DData* animationdata);
  // text sections
  bool loadMeshDatasJson(MeshDatas& meshdatas);
  bool loadMaterialsJson(MaterialDatas& materialdatas);
  bool loadNodesJson(NodeDatas& nodedatas);
  // `jsonNode` is a node object of the parsed document.
  NodeData* parseNodesRecursivelyJson(const void* jsonNode, bool singleSprite, int depth);
  bool loadSkinDataJson(SkinData* skindata);
  bool loadAnimationDataJson(const std::string& id, Animation3DData* animationdata);
  // nodes of versions "0.1", "0.2" and "1.2"
  void loadNodesFromSkin(NodeDatas& nodedatas);
  bool usesOldNodeLayout() const;
  bool usesIdentityRule() const;
  // A texture name from the bundle, from the model's folder; empty when it would
  // leave the folders content may name.
  std::string textureFileName(const std::string& name) const;

  std::string _modelPath;
  std::string _path;
  std::string _version;
  std::string _jsonBuffer;
  std::unique_ptr<Bundle3DJson> _jsonReader;
  Data _binaryBuffer;
  BundleReader _binaryReader;
  uint32_t _referenceCount = 0;
  Reference* _references = nullptr;
  bool _isBinary = false;
  // Set while reading a node tree that passed kMaxNodeDepth.
  bool _nodeTreeTooDeep = false;
};

}  // namespace gx
