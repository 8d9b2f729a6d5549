#pragma once

#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/View.h"

namespace vx {

struct Notification;

namespace kit {
class Button;
class EnlargedTouchButton;
class StickerKeyboard;
class TextView;
}  // namespace kit

class VXInputView;

// What the comment bar tells its screen; unset entries are skipped, and editing
// may begin when `shouldBeginEditing` is unset. `didMove` follows every new
// frame of the bar (the keyboard, its text, a resize or the end of editing
// moved it), so the screen sizes what lies above it to its real place.
struct VXInputViewDelegate {
  std::function<bool(VXInputView&)> shouldBeginEditing;
  std::function<void(VXInputView&)> didEndEditing;
  std::function<void(VXInputView&)> didChange;
  std::function<void(VXInputView&)> didClickSendButton;
  std::function<void(VXInputView&)> didMove;
};

// The comment bar: one to four growing lines riding on the keyboard, an emoji
// button switching to the sticker keyboard, and a send button.
class VXInputView : public kit::View {
 public:
  // Input modes.
  static constexpr unsigned kNoKeyboard = 0;
  static constexpr unsigned kSystemKeyboard = 1;
  static constexpr unsigned kEmojiKeyboard = 2;
  static constexpr double kIdleHeight = 44;

  VXInputView();
  ~VXInputView() override;

  kit::TextView& textView();
  kit::EnlargedTouchButton& emojiBtn();
  kit::Button& sendBtn();
  kit::View& bgView();
  kit::View& bottomBGView();
  // The top edge's hairline.
  const kit::View& hairline() const { return *hairline_; }
  kit::StickerKeyboard& stickerKeyboard();
  const std::shared_ptr<kit::View>& bottomBGViewRef();

  bool keepsPreModeTextViewWillEdited() const { return idle_; }
  unsigned keyboardType() const { return keyboardType_; }

  kit::Rect frameSendBtn() const;
  kit::Rect frameEmojiBtn() const;
  kit::Rect frameTextView() const;
  kit::Rect frameBgView() const;
  double heightThatFits();
  double heightWithLine(long lines);
  // One line's bar: the least the bar ever takes while it is edited.
  double smallestHeight();
  // The bar's height now: heightThatFits, kept above the sticker keyboard
  // while that is on screen (the text then scrolls within the bar).
  double barHeight();

  // The text as plain characters.
  std::string plainText();
  void clearText();
  void refreshTextUI();
  void changeKeyboardTo(unsigned mode);
  void toggleKeyboardDidClick();
  void doSendBtnClick();

  // Places the bar and the white fill below it.
  void placeFrame(kit::Rect frame);
  // The top of a bar `h` high riding on the keyboard in its super view as it
  // is now (the keyboard's height last told): where it sits while editing.
  double rideTop(double h) const;
  // The sticker keyboard's height: its own, or what is left under the bar at
  // its smallest below the top of the bar's page, so the bar, its emoji
  // button and its send button stay on screen above it.
  double stickerKeyboardHeight();
  void setFrameAnimated(kit::Rect frame, bool animated);

  void keyboardWillShow(const Notification& note);
  void keyboardWillHide(const Notification& note);

  bool isEditingText() const;
  bool resignFirstResponder() override;
  bool pointInside(kit::Point point) const override;
  void touchesBegan(const kit::Touch& touch) override;
  void layoutSubviews() override;

  // The sticker keyboard's keys.
  void emojiDidSelect(const std::string& face);
  void emojiDidDelete();

  // How often the text was restyled (kept for the typing cost figures).
  std::size_t restyleCount() const { return restyles_; }

  VXInputViewDelegate delegate;

 private:
  void textDidChange();
  void idlePlacement();
  double superviewBottomInset() const;
  // `top` moved so a bar `h` high lies inside its super view.
  double topInsideSuperview(double top, double h) const;
  // The top of a bar `h` high riding on a keyboard `keyboard` high.
  double rideTopOn(double keyboard, double h) const;

  std::shared_ptr<kit::TextView> textView_;
  std::shared_ptr<kit::EnlargedTouchButton> emojiBtn_;
  std::shared_ptr<kit::Button> sendBtn_;
  std::shared_ptr<kit::View> bgView_;
  std::shared_ptr<kit::View> hairline_;
  std::shared_ptr<kit::View> bottomBGView_;
  std::shared_ptr<kit::StickerKeyboard> stickerKeyboard_;
  bool idle_ = true;
  unsigned keyboardType_ = kSystemKeyboard;
  std::size_t restyles_ = 0;
  double keyboardHeight_ = 0;  // the keyboard's, as last told
  std::uint64_t showToken_ = 0;
  std::uint64_t hideToken_ = 0;
};

}  // namespace vx
