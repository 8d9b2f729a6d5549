#include "host/ImagePickerHost.h"

namespace tolvik {

ImagePickerHost& ImagePickerHost::instance() {
  static ImagePickerHost host;
  return host;
}

void ImagePickerHost::present(const std::string& what, ImagePickerDelegate* delegate) {
  shown.push_back(what);
  delegate_ = delegate;
}

void ImagePickerHost::pick(const std::string& imageFile) {
  ImagePickerDelegate* delegate = delegate_;
  delegate_ = nullptr;
  if (delegate) delegate->didFinishPicking(imageFile, allowsEditing);
}

void ImagePickerHost::cancel() {
  ImagePickerDelegate* delegate = delegate_;
  delegate_ = nullptr;
  if (delegate) delegate->didCancelPicking();
}

void ImagePickerHost::reset() { *this = ImagePickerHost(); }

QDVoiceManager& QDVoiceManager::getInstance() {
  static QDVoiceManager manager;
  return manager;
}

}  // namespace tolvik
