#pragma once
// The system's photo picker and camera as the shell sees them, with a stand-in:
// it records what was shown and hands back a given image file, or cancels, when
// told to. The picker object answers through the delegate.
#include <functional>
#include <string>
#include <vector>

namespace tolvik {

class ImagePickerDelegate {
 public:
  virtual ~ImagePickerDelegate() = default;
  // The picked image as a file the engine decodes; `edited` when the user cropped it.
  virtual void didFinishPicking(const std::string& imageFile, bool edited) = 0;
  virtual void didCancelPicking() = 0;
};

class ImagePickerHost {
 public:
  static ImagePickerHost& instance();

  bool albumAvailable = true;
  bool cameraAvailable = true;
  bool tablet = false;
  // What was shown, one line each ("album", "camera front", "popover 320x240" ...).
  std::vector<std::string> shown;
  // "US_APP_CHANGE_SUPPORT_ORIENTATION" posts: true while a full-screen picker shows.
  std::vector<bool> orientationPosts;
  bool allowsEditing = false;

  void present(const std::string& what, ImagePickerDelegate* delegate);
  void postOrientationChange(bool portraitAllowed) {
    orientationPosts.push_back(portraitAllowed);
    if (onOrientationChange) onOrientationChange(portraitAllowed);
  }
  // The application controller's observer of "US_APP_CHANGE_SUPPORT_ORIENTATION".
  std::function<void(bool)> onOrientationChange;
  // The user's answer to the picker on show; nothing when none shows.
  void pick(const std::string& imageFile);
  void cancel();
  void reset();

 private:
  ImagePickerDelegate* delegate_ = nullptr;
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
