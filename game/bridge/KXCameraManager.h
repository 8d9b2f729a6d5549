#pragma once
// Scripts open the album or the camera here; the saved-image result comes back
// to the script's captured-image handler as {capOK, fullpath}.
#include <string>

#include "base/Ref.h"
#include "scripting/LuaValue.h"

class KXCameraManager : public gx::Ref {
 public:
  static KXCameraManager* getInstance();
  static void destroyInstance();

  KXCameraManager() = default;
  ~KXCameraManager() override;

  void openCamera(const char* path, int width, int height, int doWhat);
  void openAlbum(const char* path, int width, int height, int doWhat);
  void onImageSaved(const std::string& name, const gx::LuaValueDict& table);

  int getCapturedImageHandler() const { return handlerId_; }
  // The previous id is released first.
  void setCapturedImageHandler(int handlerId);
  // Forgets the given id (not 0); the stored handler stays.
  void unregisterHandler(int handlerId);

 private:
  int handlerId_ = 0;
};
