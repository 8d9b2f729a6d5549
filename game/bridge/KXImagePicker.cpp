/*
 * Turns a picture from the album or the camera into a JPEG at the requested path. setPhotoPath
 * stores the request and the host's crop options, an open call presents the host's picker with
 * this object as delegate, and the host answers through didFinishPicking or didCancelPicking. A
 * picked image is cropped or measured, held, and written by a scheduled callback half a second
 * later. For an image it was given, saveImage tells KXCameraManager whether the file was written.
 */
#include "bridge/KXImagePicker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "bridge/KXCameraManager.h"
#include "host/PictureRegion.h"
#include "renderer/Image.h"
#include "scripting/LuaValue.h"

namespace {

KXImagePicker* s_imagePicker = nullptr;
// The destructor finds the pending save by this key and the object pointer, so scheduling and
// unscheduling must use the same pair.
const char kImagePickerSaveKey[] = "KXImagePicker.save";

}  // namespace

KXImagePicker* KXImagePicker::getInstance() {
  if (!s_imagePicker) s_imagePicker = new (std::nothrow) KXImagePicker();
  return s_imagePicker;
}

void KXImagePicker::destroyInstance() {
  delete s_imagePicker;
  s_imagePicker = nullptr;
}

KXImagePicker::KXImagePicker() : tablet_(tolvik::ImagePickerHost::instance().tablet) {}

// The host and the scheduler both hold a pointer to this object and must drop it before it goes.
// An image still waiting for its save is discarded.
KXImagePicker::~KXImagePicker() {
  tolvik::ImagePickerHost::instance().forgetDelegate(this);
  if (gx::Director* director = gx::Director::peekInstance())
    director->getScheduler()->unscheduleKey(kImagePickerSaveKey, this);
  if (heldImage_) heldImage_->release();
}

void KXImagePicker::setPhotoPath(const char* path, int width, int height, int doWhat) {
  // A std::string cannot be built from null, so a null path is stored as empty text and remembered
  // in the flag, which makes saveImage report a failure.
  hasPhotoPath_ = path != nullptr;
  photoPath_ = path ? path : "";
  width_ = width;
  height_ = height;
  doWhat_ = doWhat;
  targetWidth_ = width;
  targetHeight_ = height;
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  host.allowsEditing = doWhat == 1;
  host.cropWidth = width;
  host.cropHeight = height;
}

void KXImagePicker::openFromAlbum() {
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  if (!host.albumAvailable()) {
    gx::log("Error! 对不起！不支持PhotoLibrary");
    return;
  }
  if (!tablet_) {
    // Posted before presenting; both delegate callbacks post false when the picker is done.
    host.postOrientationChange(true);
    host.present("album", this);
    return;
  }
  // The tablet's album shows in a popover without cropping.
  host.allowsEditing = false;
  // Half the requested size in whole numbers: 300 by 201 gives "popover 150x100".
  host.present("popover " + std::to_string(width_ / 2) + "x" + std::to_string(height_ / 2), this);
}

void KXImagePicker::openFromCamera() {
  tolvik::ImagePickerHost& host = tolvik::ImagePickerHost::instance();
  if (!host.cameraAvailable()) {
    gx::log("Error! 对不起！不支持Camera");
    return;
  }
  host.postOrientationChange(true);
  host.present("camera front", this);
}

void KXImagePicker::didFinishPicking(gx::Image* picked, bool edited) {
  tolvik::ImagePickerHost::instance().postOrientationChange(false);
  gx::Image* image = picked;
  // After this the method owns one reference in either branch: the crop's new image takes the
  // place of the retained one.
  if (image) image->retain();
  if (image && edited) {
    // The player's region has the requested shape already; without a crop window
    // the centre of the picture with that shape stands for it. Either is scaled
    // to the requested size on saving.
    gx::Image* cropped = cropToAspect(image, width_, height_);
    image->release();
    image = cropped;
  } else if (image) {
    // The smaller ratio keeps the whole picture inside the requested box. A 1200x800 picture for
    // 300x300 gives min(0.375, 0.25) = 0.25, so 300x200; a 100x50 one is enlarged to 300x150.
    const float s = std::min(static_cast<float>(height_) / static_cast<float>(image->getHeight()),
                             static_cast<float>(width_) / static_cast<float>(image->getWidth()));
    targetWidth_ = s * static_cast<float>(image->getWidth());
    targetHeight_ = s * static_cast<float>(image->getHeight());
  }
  // Held until the save; a second pick before then replaces it.
  if (heldImage_) heldImage_->release();
  heldImage_ = image;
  gx::Director::getInstance()->getScheduler()->schedule([this](float) { saveHeldImage(); }, this, 0, 0, 0.5f, false,
                                                        kImagePickerSaveKey);
}

void KXImagePicker::saveHeldImage() {
  // Saving can run a Lua handler, so the member is emptied first and the local pointer carries the
  // reference. A pick made meanwhile then keeps its own image.
  gx::Image* image = heldImage_;
  heldImage_ = nullptr;
  saveImage(image);
  if (image) image->release();
}

void KXImagePicker::didCancelPicking() { tolvik::ImagePickerHost::instance().postOrientationChange(false); }

bool KXImagePicker::saveImage(gx::Image* image) {
  if (!image) {
    gx::log("Error! No image to save!");
    return false;
  }
  bool result = false;
  const size_t slash = photoPath_.rfind('/');
  // create_directories also returns false for folders that already exist, so the condition below
  // discards its result after the comma and tests this code. For "/a/b/c.jpg" the folder is
  // "/a/b/".
  std::error_code error;
  if (!hasPhotoPath_ || slash == std::string::npos) {
    gx::log("Error! photo path \"%s\" names no folder", photoPath_.c_str());
  } else if (std::filesystem::create_directories(photoPath_.substr(0, slash + 1), error), error) {
    gx::log("Error!目录创建失败!");
  } else {
    // A very flat picture can round to nothing: 1000x1 fitted into 300x300 is 300 by 0.3, and the
    // height is raised from 0 to 1.
    const int w = std::max(1, static_cast<int>(std::lround(targetWidth_)));
    const int h = std::max(1, static_cast<int>(std::lround(targetHeight_)));
    gx::Image* scaled = resizeImage(image, w, h);
    // Always a JPEG at quality 0.5, whatever the path's folders are named.
    result = scaled && scaled->saveToFileAs(photoPath_, gx::Image::Format::JPG, true, 50);
    if (!result) gx::log("Error!照片保存失败");
    if (scaled) scaled->release();
  }
  gx::LuaValueDict table;
  table["capOK"] = gx::LuaValue::fromBool(result);
  table["fullpath"] = gx::LuaValue::fromString(photoPath_);
  if (KXCameraManager* camera = KXCameraManager::getInstance()) camera->onImageSaved("US_APP_DID_SAVE_IMAGE", table);
  return result;
}

gx::Image* KXImagePicker::resizeImage(gx::Image* image, int width, int height) {
  return tolvik::copyPictureRegion(image, 0, 0, image->getWidth(), image->getHeight(), width, height);
}

gx::Image* KXImagePicker::cropToAspect(gx::Image* image, int width, int height) {
  const int iw = image->getWidth(), ih = image->getHeight();
  if (width <= 0 || height <= 0 || iw <= 0 || ih <= 0) return nullptr;
  // Full width when the picture is taller than the shape asks, else full height.
  int cw = iw, ch = ih;
  // Cross-multiplying in 64 bits compares the shapes without rounding or int overflow. For
  // 1200x800 and a square 300x300, 360000 <= 240000 is false, so the height stays 800, the width
  // becomes 800 and the region starts at x = 200.
  if (int64_t(iw) * height <= int64_t(ih) * width) {
    ch = std::max(1, static_cast<int>(int64_t(iw) * height / width));
  } else {
    cw = std::max(1, static_cast<int>(int64_t(ih) * width / height));
  }
  return tolvik::copyPictureRegion(image, (iw - cw) / 2, (ih - ch) / 2, cw, ch, cw, ch);
}
