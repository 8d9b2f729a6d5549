#pragma once
// One drawable part of a 3D model: an index list of a mesh's vertex data drawn
// through a material, with an optional skin, textures by usage and lighting.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "3d/AABB.h"
#include "3d/Bundle3DData.h"
#include "base/Color.h"
#include "base/Ref.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "renderer/MeshCommand.h"

namespace gx {

class GLProgramState;
class Material;
class MeshIndexData;
class MeshSkin;
class MeshVertexData;
class Pass;
class Renderer;
class Scene;
class Texture2D;

class Mesh : public Ref {
 public:
  // Scripts make meshes with "new": such a mesh draws nothing until it has a part and a material.
  Mesh();
  static Mesh* create(const std::string& name, MeshIndexData* indexData, MeshSkin* skin = nullptr);

  void setMeshIndexData(MeshIndexData* indexData);
  MeshIndexData* getMeshIndexData() const { return meshIndexData_; }
  void setSkin(MeshSkin* skin);
  MeshSkin* getSkin() const { return skin_; }

  void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  void setVisibilityCallback(const std::function<void()>& callback) { visibilityCallback_ = callback; }

  void setTexture(const std::string& path);
  void setTexture(Texture2D* texture);
  void setTexture(Texture2D* texture, int usage, bool cacheFileName = true);
  Texture2D* getTexture() const;
  Texture2D* getTextureByUsage(int usage);
  const std::string& getTextureFileName() const { return textureFileName_; }

  void setMaterial(Material* material);
  Material* getMaterial() const { return material_; }
  void setGLProgramState(GLProgramState* state);
  GLProgramState* getGLProgramState() const;

  void setBlendFunc(const BlendFunc& blend);
  const BlendFunc& getBlendFunc() const { return blend_; }
  void setForce2DQueue(bool force) { force2DQueue_ = force; }
  void setTransparent(bool transparent) { isTransparent_ = transparent; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  const AABB& getAABB() const { return aabb_; }
  void calculateAABB();

  void draw(Renderer* renderer, float globalZOrder, const Mat4& transform, uint32_t flags,
            unsigned int lightMask, const Vec4& color, bool forceDepthWrite);

  // Buffer facts for drawing code; 0 or empty without a part.
  GLuint getVertexBuffer() const;
  bool hasVertexAttrib(int semantic) const;
  int getMeshVertexAttribCount() const;
  MeshVertexAttrib getMeshVertexAttribute(int index) const;
  int getVertexSizeInBytes() const;
  int getIndexCount() const;
  GLenum getPrimitiveType() const;
  GLenum getIndexFormat() const { return GL_UNSIGNED_SHORT; }
  GLuint getIndexBuffer() const;
  const MeshCommand& getMeshCommand() const { return meshCommand_; }

 protected:
  ~Mesh() override;

 private:
  void refreshMeshCommand();
  void resetLightUniforms();
  void applyLightUniforms(Pass* pass, Scene* scene, const Vec4& color, unsigned int lightMask);

  std::string name_;
  MeshIndexData* meshIndexData_ = nullptr;  // retained
  MeshVertexData* vertexData_ = nullptr;    // retained: the part's buffers live as long as the mesh
  MeshSkin* skin_ = nullptr;                // retained
  Material* material_ = nullptr;            // retained
  std::map<int, Texture2D*> textures_;      // retained
  std::string textureFileName_;
  bool visible_ = true;
  bool isTransparent_ = false;
  bool force2DQueue_ = false;
  BlendFunc blend_{0x0302, 0x0303};
  bool blendDirty_ = true;
  // Program states point at our palette and light arrays; a changed material or state
  // (maybe cloned from another mesh's) must be pointed at ours before the next draw.
  bool arrayUniformsStale_ = true;
  AABB aabb_;
  std::function<void()> visibilityCallback_;
  MeshCommand meshCommand_;

  std::vector<Vec3> dirLightColors_, dirLightDirections_;
  std::vector<Vec3> pointLightColors_, pointLightPositions_;
  std::vector<float> pointLightRangeInverses_;
  std::vector<Vec3> spotLightColors_, spotLightPositions_, spotLightDirections_;
  std::vector<float> spotLightInnerAngleCos_, spotLightOuterAngleCos_, spotLightRangeInverses_;
};

}  // namespace gx
