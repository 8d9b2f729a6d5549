#pragma once
// The photo album and the camera as the shell sees them: the desktop's file
// chooser for images, and a window of our own with the camera's live picture and
// a take and a cancel button. A pick or a taken picture reaches the delegate as
// an image. Tests may stand in for the desktop and answer as the user would.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gx {
class Image;
}

namespace tolvik {

class CameraCapture;

class ImagePickerDelegate {
 public:
  virtual ~ImagePickerDelegate() = default;
  // The picked picture, null when the picked file does not decode; the delegate
  // retains what it keeps. `edited` when the picture is to be cropped to the
  // requested size.
  virtual void didFinishPicking(gx::Image* image, bool edited) = 0;
  virtual void didCancelPicking() = 0;
};

class ImagePickerHost {
 public:
  static ImagePickerHost& instance();
  ~ImagePickerHost();

  bool tablet = false;
  // A pick is cropped first: the player chooses a region of the shape
  // cropWidth:cropHeight in the crop window (headless: the centred region stands
  // for it, and the delegate crops).
  bool allowsEditing = false;
  int cropWidth = 1;
  int cropHeight = 1;
  // What was shown, one line each ("album", "camera front", "popover 320x240" ...).
  std::vector<std::string> shown;
  // "US_APP_CHANGE_SUPPORT_ORIENTATION" posts: true while a full-screen picker shows.
  std::vector<bool> orientationPosts;
  // The application controller's observer of "US_APP_CHANGE_SUPPORT_ORIENTATION".
  std::function<void(bool)> onOrientationChange;
  void postOrientationChange(bool portraitAllowed) {
    orientationPosts.push_back(portraitAllowed);
    if (onOrientationChange) onOrientationChange(portraitAllowed);
  }

  // The camera: libavdevice's input format and the device's address (settings
  // "cameraInput" and "cameraDevice").
  std::string cameraInput = "video4linux2";
  std::string cameraDevice = "/dev/video0";
  void loadSettings(const std::string& path);

  // A chooser can be shown: there is a display and the toolkit opened on it.
  bool albumAvailable();
  // The camera's device opens and its window can be shown; the opened device is
  // kept for the next present.
  bool cameraAvailable();
  // "camera ..." shows the camera's window, anything else the album's chooser.
  void present(const std::string& what, ImagePickerDelegate* delegate);

  // The user's answer (from the chooser, the camera's window or a test). Only the
  // delegate of the picker on show hears it, once. A picked file is decoded on a
  // thread of its own, never larger than the game needs it, and answered from
  // the main context once it is (the crop window shows then).
  void pick(const std::string& imageFile);
  // A picked file is being decoded.
  bool decoding() const { return decoding_; }
  // The side of the picture a crop window shows at least (when the file has it),
  // and the largest side a picked picture is decoded to.
  static constexpr int kCropPictureSide = 1024;
  static constexpr int kLargestPickedSide = 4096;
  void pickImage(gx::Image* image);
  void cancel();
  // A delegate going away: what it has on show closes, unanswered.
  void forgetDelegate(ImagePickerDelegate* delegate);
  // The camera window's take button: its newest picture is picked; false before
  // the first picture came.
  bool takePicture();
  // Whether the camera's window is on show with a picture in it.
  bool cameraPictureShown() const;
  // The crop window's choose button: the region of the picture is picked.
  void pickRegion(int left, int top, int width, int height);

  // Tests stand in for the desktop: nothing is shown, and the picker is
  // available as the stand-in says.
  struct StandIn {
    bool album = true;
    bool camera = true;
  };
  std::optional<StandIn> standIn;

  // Closes what shows and forgets everything.
  void reset();

 private:
  ImagePickerHost();
  void closeShown();
  ImagePickerDelegate* takeDelegate();
  void answerPicked(gx::Image* image);

  ImagePickerDelegate* delegate_ = nullptr;
  // The pick whose decoded picture is wanted; anything else bumps it.
  unsigned long pickJob_ = 0;
  bool decoding_ = false;
  // The picture on show in the crop window.
  gx::Image* cropping_ = nullptr;
  std::unique_ptr<CameraCapture> openedCamera_;
};

// The voice recorder and player: a placeholder that records nothing (starting
// answers true, it never reports recording).
class QDVoiceManager {
 public:
  static QDVoiceManager& getInstance();
  bool startRecord(const std::string&) { return true; }
  void stopRecord() {}
  bool isRecording() const { return false; }
  void startPlay(const std::string&) {}
  void stopPlay() {}
};

}  // namespace tolvik
