#pragma once
// Opens the photo album or the camera, scales the chosen image, writes it as a
// JPEG file at the path the script gave and reports the outcome to the camera
// manager. Main thread only.
#include <string>

#include "host/ImagePickerHost.h"

namespace gx {
class Image;
}

class KXImagePicker : public tolvik::ImagePickerDelegate {
 public:
  static KXImagePicker* getInstance();
  static void destroyInstance();
  ~KXImagePicker() override;

  void setup(void* rootViewController) { rootViewController_ = rootViewController; }
  void setPhotoPath(const char* path, int width, int height, int doWhat);
  void openFromAlbum();
  void openFromCamera();
  // Writes the image (may be null) and reports the result; false on any failure.
  bool saveImage(gx::Image* image);
  // A new RGBA image of exactly width x height with the image stretched into it.
  static gx::Image* resizeImage(gx::Image* image, int width, int height);
  // The largest centred region of the image with the aspect ratio width:height,
  // as a new RGBA image; null when the image has no pixels to take.
  static gx::Image* cropToAspect(gx::Image* image, int width, int height);

  void didFinishPicking(gx::Image* image, bool edited) override;
  void didCancelPicking() override;

  double targetWidth() const { return targetWidth_; }
  double targetHeight() const { return targetHeight_; }

 private:
  KXImagePicker();
  void saveHeldImage();

  std::string photoPath_;
  bool hasPhotoPath_ = false;
  void* rootViewController_ = nullptr;
  double targetWidth_ = 300;
  double targetHeight_ = 300;
  int width_ = 1;
  int height_ = 1;
  int doWhat_ = 1;
  bool tablet_ = false;
  gx::Image* heldImage_ = nullptr;
};
