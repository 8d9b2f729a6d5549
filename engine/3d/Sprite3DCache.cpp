/*
 * Keeps, per model path, the records and GPU objects that a later sprite of that path is built
 * from. An accepted entry belongs to the map until it is removed or the cache is destroyed, and
 * deleting it releases its references and frees both records. Lookups hand out borrowed pointers
 * that end with their entry.
 */
#include "3d/Sprite3DCache.h"

#include "3d/Bundle3DData.h"
#include "3d/MeshVertexData.h"
#include "renderer/GLProgramState.h"

namespace gx {
namespace {
Sprite3DCache* s_sprite3DCache = nullptr;
}  // namespace

Sprite3DCache::Sprite3DData::~Sprite3DData() {
  for (MeshVertexData* data : meshVertexDatas)
    if (data) data->release();
  for (GLProgramState* state : programStates)
    if (state) state->release();
  delete nodeDatas;
  delete materialDatas;
}

Sprite3DCache* Sprite3DCache::getInstance() {
  if (!s_sprite3DCache) s_sprite3DCache = new Sprite3DCache();
  return s_sprite3DCache;
}

Sprite3DCache* Sprite3DCache::peekInstance() { return s_sprite3DCache; }

void Sprite3DCache::destroyInstance() {
  delete s_sprite3DCache;
  // Cleared so that peekInstance reports no cache and the next getInstance starts an empty one
  // instead of returning the deleted object.
  s_sprite3DCache = nullptr;
}

Sprite3DCache::Sprite3DCache() { _spriteDatas.max_load_factor(1.0f); }

Sprite3DCache::~Sprite3DCache() { removeAllSprite3DData(); }

bool Sprite3DCache::addSprite3DData(const std::string& key, Sprite3DData* data) {
  return _spriteDatas.emplace(key, data).second;
}

Sprite3DCache::Sprite3DData* Sprite3DCache::getSprite3DData(const std::string& key) const {
  auto it = _spriteDatas.find(key);
  return it == _spriteDatas.end() ? nullptr : it->second;
}

void Sprite3DCache::removeSprite3DData(const std::string& key) {
  auto it = _spriteDatas.find(key);
  if (it == _spriteDatas.end()) return;
  delete it->second;
  _spriteDatas.erase(it);
}

void Sprite3DCache::removeAllSprite3DData() {
  for (auto& entry : _spriteDatas) delete entry.second;
  _spriteDatas.clear();
}

}  // namespace gx
