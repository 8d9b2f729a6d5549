/*
 * Parses skinned model files into heap records and keeps them in one map keyed by model name.
 * Loading fills a record without touching the map; storing it passes ownership to the cache, which
 * deletes it on removal. Use counts delete nothing by themselves: they only shield records in the
 * selective sweep, while the other removals ignore them.
 */
#include "fx/SkinSprite3DCache.h"

#include <new>

#include "fx/SkinAnimation3D.h"
#include "fx/SkinBundle3D.h"
#include "fx/SkinSetting.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

SkinSprite3DCache* s_skinSprite3DCache = nullptr;

}  // namespace

SkinSprite3DCache::SkinSprite3DCache() { _datas.max_load_factor(1.0f); }

SkinSprite3DCache::~SkinSprite3DCache() {
  for (auto& entry : _datas) delete entry.second;
}

SkinSprite3DCache* SkinSprite3DCache::getInstance() {
  if (!s_skinSprite3DCache) s_skinSprite3DCache = new SkinSprite3DCache();
  return s_skinSprite3DCache;
}

SkinSprite3DCache* SkinSprite3DCache::peekInstance() { return s_skinSprite3DCache; }

void SkinSprite3DCache::destroyInstance() {
  if (!s_skinSprite3DCache) return;
  s_skinSprite3DCache->removeAllSprite3DData();
  delete s_skinSprite3DCache;
  s_skinSprite3DCache = nullptr;
}

// An empty part returns the other unchanged, so no stray slash appears. "a/" with "/b" drops one
// slash and gives "a/b", as does "a" with "b".
std::string SkinSprite3DCache::joinPath(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  const bool firstSlash = first.back() == '/';
  const bool secondSlash = second.front() == '/';
  if (firstSlash && secondSlash) return first + second.substr(1);
  if (firstSlash || secondSlash) return first + second;
  return first + "/" + second;
}

SkinSpriteData* SkinSprite3DCache::load(const std::string& name) {
  return loadWithMeshFile(name, SkinSetting::getMeshFileName());
}

SkinSpriteData* SkinSprite3DCache::loadWithMeshFile(const std::string& name, const std::string& meshFileName) {
  const std::string path = joinPath(name, meshFileName);
  if (FileUtils::getInstance()->fullPathForFilename(path).empty()) return nullptr;
  auto* data = new (std::nothrow) SkinSpriteData();
  if (!data) return nullptr;
  data->meshDatas = new MeshDatas();
  data->materialDatas = new MaterialDatas();
  data->nodeDatas = new NodeDatas();
  data->boneBoxes = new SkinBoneBoxes();
  data->boneBoxNames = new std::vector<std::string>();
  data->boneBoxTransforms = new std::vector<Mat4>();
  SkinBundle3D bundle;
  // The chain stops at the first failing step, and the bundle has to be loaded before the later
  // steps can read from it. A partly filled record is deleted below, not returned.
  const bool ok = bundle.load(path) && bundle.loadMeshDatas(*data->meshDatas) &&
                  bundle.loadMaterials(*data->materialDatas) && bundle.loadNodes(*data->nodeDatas) &&
                  bundle.loadBoneBoxes(*data->boneBoxes, *data->boneBoxNames, *data->boneBoxTransforms) &&
                  bundle.loadClipBox(data->hasClipBox, data->clipBoxTransform);
  if (!ok) {
    delete data;
    return nullptr;
  }
  return data;
}

bool SkinSprite3DCache::addSprite3DData(const std::string& name) {
  SkinSpriteData* data = load(name);
  if (!data) return false;
  // A refused record still belongs to this method. The one already stored stays in place, so
  // pointers handed out earlier by getSpriteData remain valid.
  if (!storeSpriteData(name, data)) delete data;
  return true;
}

SkinSpriteData* SkinSprite3DCache::getSpriteData(const std::string& name) const {
  auto it = _datas.find(name);
  return it == _datas.end() ? nullptr : it->second;
}

void SkinSprite3DCache::retainSpriteData(const std::string& name) {
  if (SkinSpriteData* data = getSpriteData(name)) ++data->useCount;
}

void SkinSprite3DCache::releaseSpriteData(const std::string& name) {
  if (SkinSpriteData* data = getSpriteData(name)) --data->useCount;
}

void SkinSprite3DCache::removeSprite3DData(const std::string& name) {
  auto it = _datas.find(name);
  if (it != _datas.end()) {
    delete it->second;
    _datas.erase(it);
  }
  // Outside the if, so cached actions are swept even when the name has no record.
  SkinAnimation3D::removeActions(name);
}

void SkinSprite3DCache::removeAllSprite3DData() {
  for (auto& entry : _datas) delete entry.second;
  _datas.clear();
  SkinAnimation3D::removeAllActions();
}

// Moves the survivors to a second map, so that whatever is left in _datas can go through
// removeAllSprite3DData. With a listed, b in use and c neither, a and b move and c is deleted. The
// action sweep is not limited to the dropped models.
void SkinSprite3DCache::removeSprite3DDataExcept(const std::vector<std::string>& names) {
  std::unordered_map<std::string, SkinSpriteData*> kept;
  kept.max_load_factor(1.0f);
  for (const std::string& name : names) {
    auto it = _datas.find(name);
    if (it == _datas.end()) continue;
    kept.emplace(it->first, it->second);
    // Erasing here keeps the coming sweep from deleting a kept record. A name listed twice is
    // simply not found the second time.
    _datas.erase(it);
  }
  for (auto it = _datas.begin(); it != _datas.end();) {
    if (it->second->useCount > 0) {
      kept.emplace(it->first, it->second);
      it = _datas.erase(it);
    } else {
      ++it;
    }
  }
  removeAllSprite3DData();
  _datas.swap(kept);
}

bool SkinSprite3DCache::storeSpriteData(const std::string& name, SkinSpriteData* data) {
  if (!data) return false;
  return _datas.emplace(name, data).second;
}

}  // namespace gx
