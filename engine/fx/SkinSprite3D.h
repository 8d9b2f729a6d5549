#pragma once
// A 3D sprite that shows a skinned model by name, taking the model's data from
// the skin model cache and holding a use on its record while it shows it. The
// base of the game's skinned nodes; also the plain sprite of a model's parts.
#include <string>
#include <vector>

#include "3d/Sprite3D.h"
#include "base/Mat4.h"
#include "base/Vec4.h"
#include "fx/SkinBundle3D.h"
#include "renderer/PixelFormat.h"

namespace gx {

class Texture2D;

class SkinSprite3D : public Sprite3D {
 public:
  static SkinSprite3D* create();

  // Shows the model of `name`; false (sprite cleared, name empty) when it cannot
  // be loaded.
  bool loadModel(const std::string& name);
  bool loadFromCache(const std::string& name) override;
  Sprite3D* createPartSprite(NodeData* nodeData, ModelData* modelData, const MaterialDatas& materialDatas) override;
  // Drops the model shown: meshes, vertex data, part sprite list, skeleton, attach
  // nodes and the alpha and clip flags.
  virtual void clearModel();
  void removePartSprites();

  const std::vector<SkinSprite3D*>& getPartSprites() const { return _partSprites; }
  const std::string& getModelName() const { return _modelName; }
  const std::string& getModelFolder() const { return _modelFolder; }
  bool hasAlphaTexture() const { return _hasAlphaTexture; }
  Texture2D* getSpecularTexture() const { return _specularTexture; }
  const Vec4& getSpecularColor() const { return _specularColor; }
  bool hasNormals() const { return _hasNormals; }
  // The sprite's own copies, so they outlive a record the cache deletes.
  const SkinBoneBoxes& getBoneBoxes() const { return _boneBoxes; }
  const std::vector<std::string>& getBoneBoxNames() const { return _boneBoxNames; }
  const std::vector<Mat4>& getBoneBoxTransforms() const { return _boneBoxTransforms; }
  const Mat4& getClipBoxTransform() const { return _clipBoxTransform; }
  bool hasClipBox() const { return _hasClipBox; }
  // Material records of the cached model, or null when the cache has none.
  const MaterialDatas* getMaterialDatas() const;

  // Pixel formats that keep an alpha channel (RGBA8888, RGBA4444, PVRTC4A, PVRTC2A).
  static bool pixelFormatHasAlpha(PixelFormat format);
  // Whether some texture of the materials has alpha (loading them as it goes).
  static bool materialsHaveAlphaTexture(const MaterialDatas& materials);

 protected:
  SkinSprite3D() = default;
  ~SkinSprite3D() override;

  bool _hasAlphaTexture = false;
  SkinBoneBoxes _boneBoxes;
  std::vector<std::string> _boneBoxNames;
  std::vector<Mat4> _boneBoxTransforms;
  Mat4 _clipBoxTransform;
  bool _hasClipBox = false;
  std::vector<SkinSprite3D*> _partSprites;  // not retained; they live in the node tree
  std::string _modelName;
  std::string _modelFolder;
  Texture2D* _specularTexture = nullptr;  // retained
  Vec4 _specularColor{0, 0, 0, 0};
  bool _hasNormals = false;
  // The record the use was taken from.
  uint64_t _recordSerial = 0;

 private:
  void giveBackUse();
};

}  // namespace gx
