/*
 * Takes one picker at a time from being shown to a single answer for its delegate. A chosen file
 * goes through pick and a background decode, a camera picture through takePicture, and both meet
 * in pickImage, which opens the crop window or answers at once. Answers close what shows and take
 * the delegate out before calling it, so it hears once and may present again from inside the call.
 * closeShown also bumps the job number, which makes a decode still running stale.
 */
#include "host/ImagePickerHost.h"

#include <algorithm>
#include <map>
#include <new>

#include "SettingsStrings.h"
#include "base/Log.h"
#include "host/AlbumChooser.h"
#include "host/CameraCapture.h"
#include "host/CameraWindow.h"
#include "host/CropWindow.h"
#include "host/PictureDecoder.h"
#include "host/PictureRegion.h"
#include "platform/host/ToolkitLoop.h"
#include "renderer/Image.h"
#include "renderer/ImageInternal.h"

namespace tolvik {

ImagePickerHost& ImagePickerHost::instance() {
  static ImagePickerHost host;
  return host;
}

ImagePickerHost::ImagePickerHost() = default;

ImagePickerHost::~ImagePickerHost() = default;

void ImagePickerHost::loadSettings(const std::string& path) {
  const std::map<std::string, std::string> found = readTextSettings(path, {"cameraInput", "cameraDevice"});
  if (found.count("cameraInput")) cameraInput = found.at("cameraInput");
  if (found.count("cameraDevice")) cameraDevice = found.at("cameraDevice");
}

bool ImagePickerHost::albumAvailable() { return standIn ? standIn->album : gx::host::openToolkit(); }

// The toolkit is tried first, so the device is not opened when no window could show it. The opened
// capture stays in openedCamera_ for present to hand to the window.
bool ImagePickerHost::cameraAvailable() {
  if (standIn) return standIn->camera;
  if (!gx::host::openToolkit()) return false;
  openedCamera_ = CameraCapture::open(cameraInput, cameraDevice);
  return openedCamera_ != nullptr;
}

void ImagePickerHost::present(const std::string& what, ImagePickerDelegate* delegate) {
  closeShown();
  shown.push_back(what);
  delegate_ = delegate;
  if (standIn) return;
  // Only the first six characters count: "camera front" opens the camera, "popover 320x240" the
  // album.
  if (what.compare(0, 6, "camera") == 0) {
    if (!openedCamera_) openedCamera_ = CameraCapture::open(cameraInput, cameraDevice);
    if (!openedCamera_) {
      // A camera that does not open counts as a cancel, so the delegate may hear didCancelPicking
      // before present returns.
      cancel();
      return;
    }
    desktop::showCameraWindow(std::move(openedCamera_), {[this] { takePicture(); }, [this] { cancel(); }});
    return;
  }
  desktop::showAlbumChooser([this](const std::string& file) {
    if (file.empty()) {
      cancel();
    } else {
      pick(file);
    }
  });
}

ImagePickerDelegate* ImagePickerHost::takeDelegate() {
  ImagePickerDelegate* delegate = delegate_;
  delegate_ = nullptr;
  return delegate;
}

void ImagePickerHost::pick(const std::string& imageFile) {
  closeShown();
  // Decoded off the main thread, to the size the game will use: a pick to keep
  // whole fits the requested size, one to crop keeps room for the player's
  // region. A later pick, a cancel or a close drops this one's answer.
  int boxWidth = std::clamp(cropWidth, 1, kLargestPickedSide);
  int boxHeight = std::clamp(cropHeight, 1, kLargestPickedSide);
  if (allowsEditing) {
    // Twice the longer side, kept between 1024 and 4096: a 300x200 crop gives 600, raised to 1024;
    // 800x600 gives 1600; 3000x2000 gives 6000, cut to 4096.
    boxWidth = boxHeight = std::clamp(2 * std::max(boxWidth, boxHeight), kCropPictureSide, kLargestPickedSide);
  }
  const unsigned long job = ++pickJob_;
  decoding_ = true;
  desktop::decodePictureLater(
      imageFile, boxWidth, boxHeight, gx::detail::maxImageSide(),
      [this, job, imageFile](bool decoded, desktop::DecodedPicture& picture, const std::string& why) {
        // A stale answer leaves before touching decoding_, which may by now belong to a newer
        // pick.
        if (job != pickJob_) return;
        // Cleared before pickImage, whose closeShown would otherwise stop decoding.
        decoding_ = false;
        gx::Image* image = decoded ? new (std::nothrow) gx::Image() : nullptr;
        if (image && !image->initWithRawData(picture.rgba.data(), static_cast<ssize_t>(picture.rgba.size()),
                                             picture.width, picture.height, 8)) {
          image->release();
          image = nullptr;
        }
        if (!image) gx::log("image picker: \"%s\" is no picture the game reads (%s)", imageFile.c_str(), why.c_str());
        pickImage(image);
        if (image) image->release();
      });
}

void ImagePickerHost::pickImage(gx::Image* image) {
  closeShown();
  // Without a picture or a delegate there is nothing to crop. Where no crop window opens, the
  // whole picture is answered with `edited` true, and cropping is left to the delegate.
  if (allowsEditing && image && delegate_) {
    if (!gx::host::toolkitOpen()) {
      static bool said = false;
      if (!said) gx::log("image picker: no crop window without a display; the centred region is taken");
      said = true;
    } else if (!standIn) {
      const desktop::CropWindowAnswers answers{
          [this](const desktop::CropRegion& r) { pickRegion(r.left, r.top, r.width, r.height); },
          [this] { cancel(); }};
      if (desktop::showCropWindow(image, cropWidth, cropHeight, answers)) {
        // The caller releases its own reference after this returns, so cropping_ needs one too;
        // closeShown gives it back.
        image->retain();
        cropping_ = image;
        return;
      }
    }
  }
  answerPicked(image);
}

void ImagePickerHost::pickRegion(int left, int top, int width, int height) {
  if (!cropping_) return;
  // Copied before answerPicked, which closes the crop window and releases the source picture.
  gx::Image* region = copyPictureRegion(cropping_, left, top, width, height, width, height);
  answerPicked(region);
  if (region) region->release();
}

void ImagePickerHost::answerPicked(gx::Image* image) {
  // The answer closes the picker first: the delegate may open the next one.
  closeShown();
  if (ImagePickerDelegate* delegate = takeDelegate()) delegate->didFinishPicking(image, allowsEditing);
}

void ImagePickerHost::cancel() {
  closeShown();
  if (ImagePickerDelegate* delegate = takeDelegate()) delegate->didCancelPicking();
}

void ImagePickerHost::forgetDelegate(ImagePickerDelegate* delegate) {
  if (delegate != delegate_) return;
  // Cleared before closing, so nothing the close sets off can reach the delegate.
  delegate_ = nullptr;
  closeShown();
}

bool ImagePickerHost::takePicture() {
  CameraCapture* camera = desktop::shownCamera();
  if (!camera) return false;
  CameraCapture::Picture picture = camera->latest();
  // Serial 0 means no picture has come yet; the window stays open for another try.
  if (picture.serial == 0) return false;
  gx::Image* image = new (std::nothrow) gx::Image();
  if (image && !image->initWithRawData(picture.rgba.data(), static_cast<ssize_t>(picture.rgba.size()),
                                       picture.width, picture.height, 8)) {
    image->release();
    image = nullptr;
  }
  // This closes the camera's window, which was given the capture, so `camera` must not be used
  // from here on. A null image is still answered, and the result is true.
  pickImage(image);
  if (image) image->release();
  return true;
}

bool ImagePickerHost::cameraPictureShown() const {
  CameraCapture* camera = desktop::shownCamera();
  return camera && camera->latestSerial() != 0;
}

// Leaves delegate_ alone: callers decide whether it is answered, kept or dropped. Safe to call
// with nothing on show.
void ImagePickerHost::closeShown() {
  // A picture still being decoded is not wanted any more: its decode stops.
  ++pickJob_;
  if (decoding_) desktop::stopDecodingPictures();
  decoding_ = false;
  if (cropping_) {
    if (gx::host::toolkitOpen()) desktop::closeCropWindow();
    cropping_->release();
    cropping_ = nullptr;
  }
  if (standIn) return;
  if (gx::host::toolkitOpen()) {
    desktop::closeAlbumChooser();
    desktop::closeCameraWindow();
  }
}

// The delegate is dropped unanswered. pickJob_ keeps counting, so a late decode cannot match a
// later pick. The values set here repeat the header's defaults and must change with them.
void ImagePickerHost::reset() {
  closeShown();
  openedCamera_.reset();
  delegate_ = nullptr;
  tablet = false;
  allowsEditing = false;
  cropWidth = 1;
  cropHeight = 1;
  shown.clear();
  orientationPosts.clear();
  onOrientationChange = nullptr;
  cameraInput = "video4linux2";
  cameraDevice = "/dev/video0";
  standIn.reset();
}

QDVoiceManager& QDVoiceManager::getInstance() {
  static QDVoiceManager manager;
  return manager;
}

}  // namespace tolvik
