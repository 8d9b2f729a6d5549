// Loading a 3D sprite on the file worker: the worker only reads records; GPU
// data, meshes, the cache entry and the callback happen on the engine thread.
#include <memory>

#include "3d/Bundle3DData.h"
#include "3d/Sprite3D.h"
#include "3d/Sprite3DCache.h"
#include "base/AsyncTaskPool.h"

namespace gx {

struct Sprite3D::AsyncLoadParam {
  AsyncCallback callback;
  void* userParam = nullptr;
  bool result = false;
  std::string modelPath;
  std::string texturePath;
  std::unique_ptr<MeshDatas> meshDatas = std::make_unique<MeshDatas>();
  std::unique_ptr<MaterialDatas> materialDatas = std::make_unique<MaterialDatas>();
  std::unique_ptr<NodeDatas> nodeDatas = std::make_unique<NodeDatas>();
  // The pending reference: the sprite lives until the completion, or until the
  // pool drops the load and with it this request.
  Sprite3D* sprite = nullptr;

  ~AsyncLoadParam() {
    if (sprite) sprite->release();
  }
};

void Sprite3D::createAsync(const std::string& modelPath, const AsyncCallback& callback, void* userParam) {
  createAsync(modelPath, std::string(), callback, userParam);
}

void Sprite3D::createAsync(const std::string& modelPath, const std::string& texturePath,
                           const AsyncCallback& callback, void* userParam) {
  auto* sprite = new Sprite3D();
  if (sprite->loadFromCache(modelPath)) {
    sprite->autorelease();
    if (!texturePath.empty()) sprite->setTexture(texturePath);
    if (callback) callback(sprite, userParam);
    return;
  }

  auto param = std::make_shared<AsyncLoadParam>();
  param->callback = callback;
  param->userParam = userParam;
  param->modelPath = modelPath;
  param->texturePath = texturePath;
  param->sprite = sprite;
  // The worker borrows the request: its completion, which owns it, is queued and
  // dropped together with the task and is posted only after the task ran.
  AsyncLoadParam* borrowed = param.get();
  AsyncTaskPool::enqueueOnInstance(
      AsyncTaskPool::TASK_FILE,
      [param](void*) {
        Sprite3D* loaded = param->sprite;
        loaded->afterAsyncLoad(param.get());
      },
      nullptr,
      [borrowed] {
        borrowed->result = loadFromFile(borrowed->modelPath, borrowed->nodeDatas.get(),
                                        borrowed->meshDatas.get(), borrowed->materialDatas.get());
      });
}

void Sprite3D::afterAsyncLoad(AsyncLoadParam* param) {
  // Hand the pending reference to the pool: the callback must retain the sprite.
  param->sprite = nullptr;
  autorelease();
  if (param->result) {
    releaseModel();
    initFromData(param->nodeDatas.get(), param->meshDatas.get(), param->materialDatas.get());
    // Another load of the path may have finished first: its entry stays.
    if (!Sprite3DCache::getInstance()->getSprite3DData(param->modelPath))
      addCacheEntry(param->modelPath, param->nodeDatas.release(), param->materialDatas.release());
    if (!param->texturePath.empty()) setTexture(param->texturePath);
  }
  // Records not taken by the cache go with the request.
  if (param->callback) param->callback(this, param->userParam);
}

}  // namespace gx
