#pragma once
// Reader of skinned-model and skin action files: a binary model bundle that may
// arrive zipped (the first entry is the bundle), and whose version "0.8" adds the
// bone boxes (section 200) and the clip box (section 201).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "3d/Bundle3D.h"
#include "base/Mat4.h"
#include "base/Vec3.h"

namespace gx {

class MeshVertexData;

using SkinBoneBoxes = std::vector<std::pair<Vec3, Vec3>>;

// One parsed skinned model, owned by the skin model cache.
struct SkinSpriteData {
  SkinSpriteData() = default;
  ~SkinSpriteData();
  SkinSpriteData(const SkinSpriteData&) = delete;
  SkinSpriteData& operator=(const SkinSpriteData&) = delete;

  std::vector<MeshVertexData*> meshVertexDatas;  // retained; built by the first sprite
  NodeDatas* nodeDatas = nullptr;
  MaterialDatas* materialDatas = nullptr;
  MeshDatas* meshDatas = nullptr;  // deleted once meshVertexDatas are built
  SkinBoneBoxes* boneBoxes = nullptr;
  std::vector<std::string>* boneBoxNames = nullptr;
  std::vector<Mat4>* boneBoxTransforms = nullptr;
  Mat4 clipBoxTransform;
  bool hasClipBox = false;
  bool hasAlphaTexture = false;
  int32_t useCount = 0;
  // Distinct for every record made, so a sprite gives its use back only to the
  // record it took it from, not to a later record of the same name.
  const uint64_t serial = nextSerial();

 private:
  static uint64_t nextSerial();
};

class SkinBundle3D : public Bundle3D {
 public:
  // Bytes one bone box takes at least: an empty name's length, six floats for the
  // corners and sixteen for the transform.
  static constexpr int64_t kMinBoneBoxBytes = 4 + 6 * 4 + 16 * 4;

  SkinBundle3D() = default;
  ~SkinBundle3D() override;

  // Reads the file as a binary bundle whatever its extension, unzipping it first
  // when it is a zip archive.
  bool load(const std::string& path) override;
  // The byte form of load for bytes already in memory (no path remembered).
  bool loadBytes(const unsigned char* bytes, size_t length);
  bool loadBoneBoxes(SkinBoneBoxes& boxes, std::vector<std::string>& names, std::vector<Mat4>& transforms);
  bool loadClipBox(bool& present, Mat4& transform);

 private:
  bool loadUnpacked(Data data);
};

}  // namespace gx
