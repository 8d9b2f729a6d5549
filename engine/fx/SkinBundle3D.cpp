/*
 * Loads a skinned model from a file or from memory, unzipping it when needed, and reads its bone
 * boxes and clip box. Both load forms reset the old state and go through loadUnpacked, which ends
 * in loadBinaryData. The section readers seek in the _binaryReader this leaves behind, so a load
 * must succeed first. They return true for an absent section.
 */
#include "fx/SkinBundle3D.h"

#include <atomic>
#include <cstring>

#include "3d/MeshVertexData.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/ZipArchive.h"

namespace gx {

namespace {

constexpr unsigned kSkinBoneBoxSection = 200;
constexpr unsigned kSkinClipBoxSection = 201;

bool skinBundleReadFloats(BundleReader& reader, float* out, int count) {
  return reader.read(out, 4, count) == count;
}

}  // namespace

uint64_t SkinSpriteData::nextSerial() {
  // Records are parsed on the preloader's worker too.
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

SkinSpriteData::~SkinSpriteData() {
  for (MeshVertexData* data : meshVertexDatas) data->release();
  delete nodeDatas;
  delete materialDatas;
  delete meshDatas;
  delete boneBoxes;
  delete boneBoxNames;
  delete boneBoxTransforms;
}

SkinBundle3D::~SkinBundle3D() = default;

// Asking for the path already loaded succeeds without reading again. A failed load leaves _path
// empty, so the next call tries the file again.
bool SkinBundle3D::load(const std::string& path) {
  if (path.empty()) return false;
  if (path == _path) return true;
  setModelRelativePath(path);
  _isBinary = true;
  clear();
  _binaryBuffer.clear();
  const bool ok = loadUnpacked(FileUtils::getInstance()->getDataFromFile(path));
  _path = ok ? path : std::string();
  return ok;
}

bool SkinBundle3D::loadBytes(const unsigned char* bytes, size_t length) {
  _isBinary = true;
  clear();
  // With the path forgotten, a later load of the earlier file reads it again instead of taking
  // these bytes for it.
  _path.clear();
  Data data;
  if (bytes && length > 0) data.copy(bytes, static_cast<int64_t>(length));
  return loadUnpacked(std::move(data));
}

bool SkinBundle3D::loadUnpacked(Data data) {
  if (data.isNull()) {
    clear();
    return false;
  }
  ZipArchive archive;
  if (archive.openBuffer(data.getBytes(), static_cast<size_t>(data.getSize()))) {
    std::string entry;
    if (!archive.readEntry(entry) || entry.empty()) {
      // A zip whose entry cannot be read whole is damaged, not a bundle.
      log("SkinBundle3D: the zipped model cannot be read whole");
      archive.close();
      clear();
      return false;
    }
    archive.close();
    Data unpacked;
    unpacked.copy(reinterpret_cast<const unsigned char*>(entry.data()), static_cast<int64_t>(entry.size()));
    return loadBinaryData(std::move(unpacked));
  }
  archive.close();
  return loadBinaryData(std::move(data));
}

bool SkinBundle3D::loadBoneBoxes(SkinBoneBoxes& boxes, std::vector<std::string>& names,
                                 std::vector<Mat4>& transforms) {
  if (!_isBinary || _version != "0.8") return true;
  if (!seekToFirstType(kSkinBoneBoxSection)) return true;
  uint32_t count = 0;
  if (_binaryReader.read(&count, 4, 1) != 1) return false;
  // The count is outside input: refuse one the remaining bytes cannot hold.
  if (static_cast<int64_t>(count) * kMinBoneBoxBytes > _binaryReader.remaining()) {
    // A box takes at least 92 bytes, so 10 boxes need 920 left. The product is 64-bit, so even the
    // largest count cannot overflow it.
    log("SkinBundle3D: %u bone boxes do not fit in the section", count);
    return false;
  }
  boxes.resize(count);
  names.resize(count);
  transforms.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t nameLength = 0;
    // Peeks at the stored length, then rewinds because readString reads it again itself. A name of
    // another size fails the load before floats are read from a wrong position.
    const int64_t at = _binaryReader.tell();
    if (_binaryReader.read(&nameLength, 4, 1) != 1) return false;
    _binaryReader.seek(at, 0);
    names[i] = _binaryReader.readString();
    if (names[i].size() != nameLength) return false;
    float corners[6];
    if (!skinBundleReadFloats(_binaryReader, corners, 6)) return false;
    boxes[i].first = Vec3(corners[0], corners[1], corners[2]);
    boxes[i].second = Vec3(corners[3], corners[4], corners[5]);
    if (!skinBundleReadFloats(_binaryReader, transforms[i].m, 16)) return false;
  }
  return true;
}

// The outputs are written only after everything was read, so on failure, an absent section or a
// zero flag they keep the caller's values.
bool SkinBundle3D::loadClipBox(bool& present, Mat4& transform) {
  if (!_isBinary || _version != "0.8") return true;
  if (!seekToFirstType(kSkinClipBoxSection)) return true;
  uint32_t flag = 0;
  if (_binaryReader.read(&flag, 4, 1) != 1) return false;
  if (flag == 0) return true;
  float corners[6];
  Mat4 matrix;
  if (!skinBundleReadFloats(_binaryReader, corners, 6) || !skinBundleReadFloats(_binaryReader, matrix.m, 16)) {
    return false;
  }
  const Vec3 min(corners[0], corners[1], corners[2]);
  const Vec3 max(corners[3], corners[4], corners[5]);
  // Maps the unit cube centred at the origin onto the box.
  matrix.translate((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f);
  // For corners (0, 0, 0) and (2, 4, 6) the move is (1, 2, 3) and the scale (2, 4, 6), so cube
  // corner (0.5, 0.5, 0.5) lands on (2, 4, 6) before the stored matrix applies.
  matrix.scale(max.x - min.x, max.y - min.y, max.z - min.z);
  transform = matrix;
  present = true;
  return true;
}

}  // namespace gx
