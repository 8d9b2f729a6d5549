#pragma once
// Materials for the built-in 3D programs, materials read from files (cached by
// full path) and materials around a program state. Every one handed out is a clone.
#include <string>

#include "renderer/Material.h"

namespace gx {

class GLProgramState;

class Sprite3DMaterial : public Material {
 public:
  enum class MaterialType {
    UNLIT = 0,
    UNLIT_NOTEX = 1,
    VERTEX_LIT = 2,
    DIFFUSE = 3,
    DIFFUSE_NOTEX = 4,
    BUMPED_DIFFUSE = 5,
    CUSTOM = 6,
  };

  static Sprite3DMaterial* createBuiltInMaterial(MaterialType type, bool skinned);
  static Sprite3DMaterial* createWithFilename(const std::string& path);
  static Sprite3DMaterial* createWithGLStateProgram(GLProgramState* programState);
  static void createBuiltInMaterial();
  static void releaseBuiltInMaterial();
  static void releaseCachedMaterial();

  Material* clone() const override;
  MaterialType getMaterialType() const { return type_; }

 protected:
  Sprite3DMaterial() = default;
  ~Sprite3DMaterial() override = default;

 private:
  bool initWithProgramState(GLProgramState* programState);

  MaterialType type_ = MaterialType::UNLIT;
};

}  // namespace gx
