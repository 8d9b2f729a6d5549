/*
 * Forwards a script's request for a picture to the image picker and gives the outcome of the save
 * to one Lua handler. The picker calls onImageSaved some time after the open call has returned, so
 * the handler has to be set by the time of the save.
 */
#include "bridge/KXCameraManager.h"

#include <new>

#include "base/Log.h"
#include "bridge/KXImagePicker.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"

namespace {

KXCameraManager* s_cameraManager = nullptr;

}  // namespace

KXCameraManager* KXCameraManager::getInstance() {
  if (!s_cameraManager) s_cameraManager = new (std::nothrow) KXCameraManager();
  return s_cameraManager;
}

void KXCameraManager::destroyInstance() {
  KXCameraManager* manager = s_cameraManager;
  s_cameraManager = nullptr;
  if (manager) manager->release();
}

KXCameraManager::~KXCameraManager() {
  if (s_cameraManager == this) s_cameraManager = nullptr;
}

void KXCameraManager::openCamera(const char* path, int width, int height, int doWhat) {
  if (!path) {
    gx::log("图片路径为空");
    return;
  }
  KXImagePicker* picker = KXImagePicker::getInstance();
  // Must come before opening: the picker uses the size and mode when it presents. It reads the
  // path only on saving, so another request before then changes where the earlier picture goes.
  picker->setPhotoPath(path, width, height, doWhat);
  picker->openFromCamera();
}

void KXCameraManager::openAlbum(const char* path, int width, int height, int doWhat) {
  if (!path) {
    gx::log("图片路径为空");
    return;
  }
  KXImagePicker* picker = KXImagePicker::getInstance();
  picker->setPhotoPath(path, width, height, doWhat);
  picker->openFromAlbum();
}

void KXCameraManager::onImageSaved(const std::string& name, const gx::LuaValueDict& table) {
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  // Without a handler or a Lua stack the outcome is dropped, not kept for later.
  if (name != "US_APP_DID_SAVE_IMAGE" || handlerId_ == 0 || !engine || !engine->getLuaStack()) return;
  gx::LuaStack* stack = engine->getLuaStack();
  stack->pushTaggedDict(table);
  stack->callHandler(handlerId_, 1);
}

void KXCameraManager::setCapturedImageHandler(int handlerId) {
  if (handlerId_ > 0 && handlerId_ != handlerId) {
    if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->forgetHandlerId(handlerId_);
  }
  handlerId_ = handlerId;
}

void KXCameraManager::unregisterHandler(int handlerId) {
  if (handlerId == 0) return;
  if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->forgetHandlerId(handlerId);
}
