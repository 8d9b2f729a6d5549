#pragma once
// The node that shows a 3D model: meshes built from a model file (or the model
// cache), a skeleton, child sprites for loose parts, and nodes hung on bones.
// The skinned and effect models derive from it and override the virtual
// operations after the node's, so their order and the internal calls through
// them are fixed.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "3d/AABB.h"
#include "base/Color.h"
#include "base/Mat4.h"
#include "renderer/TextureProtocol.h"
#include "scene/Node.h"

namespace gx {

class AttachNode;
class GLProgram;
class GLProgramState;
class Material;
class Mesh;
class MeshIndexData;
class MeshVertexData;
class Skeleton3D;
class Texture2D;
struct MaterialDatas;
struct MeshDatas;
struct ModelData;
struct NodeData;
struct NodeDatas;

class Sprite3D : public Node, public BlendProtocol {
 public:
  // Completion of an asynchronous load: the sprite (empty when the load failed) and the
  // caller's pointer. Retain the sprite to keep it.
  using AsyncCallback = std::function<void(Sprite3D*, void*)>;

  // A pending load: owned by the pool's completion, so a load the pool drops frees it.
  struct AsyncLoadParam;

  static Sprite3D* create();
  static Sprite3D* create(const std::string& modelPath);
  static Sprite3D* create(const std::string& modelPath, const std::string& texturePath);
  static void createAsync(const std::string& modelPath, const AsyncCallback& callback, void* userParam);
  static void createAsync(const std::string& modelPath, const std::string& texturePath,
                          const AsyncCallback& callback, void* userParam);

  // Reads a model file into records; no GL, no nodes, so it runs on the file worker.
  static bool loadFromFile(const std::string& path, NodeDatas* nodeDatas, MeshDatas* meshDatas,
                           MaterialDatas* materialDatas);

  Sprite3D();

  // ---- node operations ----
  using Node::draw;
  using Node::visit;
  void setGLProgram(GLProgram* program) override;
  void setGLProgramState(GLProgramState* state) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  Rect getBoundingBox() const override;
  Action* runAction(Action* action) override;
  bool init() override;

  // ---- operations of the model chain, in this order ----
  virtual AttachNode* getAttachNode(const std::string& boneName);
  void setBlendFunc(const BlendFunc& blendFunc) override;
  const BlendFunc& getBlendFunc() const override;
  virtual bool loadFromCache(const std::string& path);
  virtual void genDefaultProgramStates(bool useLight);
  virtual void buildNodeTree(NodeData* nodeData, Node* parent, const MaterialDatas& materialDatas,
                             bool singleSprite);
  virtual Sprite3D* createPartSprite(NodeData* nodeData, ModelData* modelData,
                                     const MaterialDatas& materialDatas);

  bool initWithFile(const std::string& path);
  bool initFromData(NodeDatas* nodeDatas, MeshDatas* meshDatas, MaterialDatas* materialDatas);

  void setTexture(const std::string& texturePath);
  void setTexture(Texture2D* texture);
  void setMaterial(Material* material);
  // Index -1 means every mesh; an index out of range changes nothing.
  void setMaterial(Material* material, int meshIndex);
  // Null for an index out of range.
  Material* getMaterial(int meshIndex) const;
  void setCullFace(uint32_t face);
  void setCullFaceEnabled(bool enabled);
  void setForce2DQueue(bool force);
  void setLightMask(unsigned int mask) { _lightMask = mask; }
  unsigned int getLightMask() const { return _lightMask; }
  void setForceDepthWrite(bool value) { _forceDepthWrite = value; }
  bool isForceDepthWrite() const { return _forceDepthWrite; }

  Mesh* getMesh() const;
  // Null for an index out of range.
  Mesh* getMeshByIndex(int index) const;
  Mesh* getMeshByName(const std::string& name) const;
  ssize_t getMeshCount() const { return static_cast<ssize_t>(_meshes.size()); }
  const std::vector<Mesh*>& getMeshes() const { return _meshes; }
  Skeleton3D* getSkeleton() const { return _skeleton; }
  MeshIndexData* getMeshIndexData(const std::string& indexId) const;
  void addMesh(Mesh* mesh);

  void removeAttachNode(const std::string& boneName);
  void removeAllAttachNode();

  const AABB& getAABB() const;

 protected:
  ~Sprite3D() override;

  void attachPartSprites(NodeData* nodeData, const MaterialDatas& materialDatas);
  // Empties meshes, vertex datas, skeleton and attach nodes before a (re)load.
  void releaseModel();
  void afterAsyncLoad(AsyncLoadParam* param);
  // Keeps the records, this sprite's vertex datas and program states for the next
  // sprite of the path; the cache takes both records (or deletes them with a refused entry).
  void addCacheEntry(const std::string& path, NodeDatas* nodeDatas, MaterialDatas* materialDatas);

  Skeleton3D* _skeleton = nullptr;                  // retained
  std::vector<MeshVertexData*> _meshVertexDatas;    // retained
  // Children, and retained too: a script may remove one as a plain child.
  std::unordered_map<std::string, AttachNode*> _attachNodes;
  BlendFunc _blend{0x0302, 0x0303};
  std::vector<Mesh*> _meshes;  // retained
  mutable AABB _aabb;
  mutable Mat4 _nodeToWorldTransform;
  mutable bool _aabbDirty = true;
  unsigned int _lightMask = 0xFFFFFFFF;
  bool _programUsesLight = false;
  bool _forceDepthWrite = false;
  bool _usingDefaultPrograms = true;
};

}  // namespace gx
