/*
 * Runs a comment bar that grows with its text, rides on the keyboard and can swap the system
 * keyboard for a sticker one. Keyboard notices, text changes and the end of editing each work out
 * a height and a top edge in the superview's coordinates, and these moves end in placeFrame, which
 * also fits the white fill below the bar and tells the delegate. They share three pieces of state:
 * idle_ selects the fixed height, keyboardType_ the keyboard in use, and keyboardHeight_ the edge
 * to ride on. These must be up to date before a height or position is worked out.
 */
#include "publisher-sdk/usercentre/VXInputView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/EmojiText.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/StickerKeyboard.h"
#include "publisher-sdk/platform/kit/TextClusters.h"
#include "publisher-sdk/platform/kit/TextLayout.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Utf8.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx {

namespace {

// Used both to style the text and to work out line heights; the two must agree or the bar would
// not fit its lines.
constexpr double kInputViewLineSpacing = 5;
constexpr double kInputViewTextInset = 12.5;

// Payload values are text. A missing key or a value that does not start with a number gives 0,
// which callers take as no keyboard height or no animation.
double inputViewPayloadNumber(const Notification& note, const char* key) {
  auto it = note.payload.find(key);
  if (it == note.payload.end()) return 0;
  char* end = nullptr;
  double v = std::strtod(it->second.c_str(), &end);
  return end == it->second.c_str() ? 0 : v;
}

// A frame read back from the view (kept as a centre) may differ from the one
// set in its last bits: such a frame is the same place.
bool inputViewSameFrame(const kit::Rect& a, const kit::Rect& b) {
  // A millionth of a point is well above rounding error at screen sizes and well below anything
  // visible.
  const auto near = [](double p, double q) { return std::abs(p - q) < 1e-6; };
  return near(a.origin.x, b.origin.x) && near(a.origin.y, b.origin.y) && near(a.size.width, b.size.width) &&
         near(a.size.height, b.size.height);
}

// Without a UI host a default profile stands in; it is static so that the returned reference stays
// valid.
const kit::DeviceProfile& inputViewProfile() {
  static const kit::DeviceProfile fallback;
  kit::UiHost* host = kit::UiHost::current();
  return host ? host->profile() : fallback;
}

}  // namespace

VXInputView::VXInputView() {
  setBackgroundColor(kit::Color::white());
  setExclusiveTouch(true);
  // The getters create their parts on first call, so they run before the members are added as
  // subviews. The order of adding is the stacking order: the field's background under the text,
  // the buttons on top.
  bgView();
  textView();
  emojiBtn();
  sendBtn();
  // The hairline along the top edge, under everything else.
  hairline_ = std::make_shared<kit::View>();
  hairline_->setBackgroundColor(colorWithHexString("#D2D2D2"));
  hairline_->setUserInteractionEnabled(false);
  addSubview(hairline_);
  addSubview(bgView_);
  addSubview(textView_);
  addSubview(emojiBtn_);
  addSubview(sendBtn_);
  if (Host::installed()) {
    auto& center = Host::get().notifications();
    showToken_ = center.addObserver(notification::kKeyboardWillShow, [this](const Notification& n) { keyboardWillShow(n); });
    hideToken_ = center.addObserver(notification::kKeyboardWillHide, [this](const Notification& n) { keyboardWillHide(n); });
  }
}

// Both observers hold a raw pointer to the bar, so they must be removed before it goes. The host
// is checked again because it may be gone by now.
VXInputView::~VXInputView() {
  if (Host::installed()) {
    Host::get().notifications().removeObserver(showToken_);
    Host::get().notifications().removeObserver(hideToken_);
  }
}

kit::View& VXInputView::bgView() {
  if (!bgView_) {
    bgView_ = std::make_shared<kit::View>();
    bgView_->setBackgroundColor(colorWithHexString("#f0f0f0"));
    bgView_->layer().cornerRadius = 3;
    bgView_->setClipsToBounds(true);
  }
  return *bgView_;
}

kit::TextView& VXInputView::textView() {
  if (!textView_) {
    textView_ = std::make_shared<kit::TextView>(bounds());
    textView_->setBackgroundColor(kit::Color::clear());
    textView_->setFont(kit::Font::system(16));
    textView_->setReturnKeyType(kit::ReturnKeyType::kSend);
    textView_->setPlaceholder("请输入评论内容");
    textView_->setPlaceholderColor(colorWithHexString("#B4B4B4"));
    // The text fills the text view's frame, which the bar keeps inside its field.
    textView_->setTextContainerInset(kit::EdgeInsets{});
    textView_->delegate.shouldBeginEditing = [this](kit::TextView&) {
      // Cleared before the keyboard shows, since the height worked out then depends on it. Editing
      // starts on the system keyboard, even if stickers were used last.
      idle_ = false;
      changeKeyboardTo(kSystemKeyboard);
      return delegate.shouldBeginEditing ? delegate.shouldBeginEditing(*this) : true;
    };
    textView_->delegate.shouldChangeText = [this](kit::TextView&, kit::TextRange, const std::string& text) {
      // The return key comes in as a lone line break: it sends and stays out of the text. Longer
      // text that merely contains line breaks goes in as it is.
      if (text != "\n") return true;
      if (delegate.didClickSendButton) delegate.didClickSendButton(*this);
      return false;
    };
    textView_->delegate.didChange = [this](kit::TextView&) { textDidChange(); };
    textView_->delegate.didEndEditing = [this](kit::TextView&) {
      // Set first so that idlePlacement uses the idle height; the owner hears of the end once the
      // bar is in place.
      idle_ = true;
      idlePlacement();
      if (delegate.didEndEditing) delegate.didEndEditing(*this);
    };
  }
  return *textView_;
}

kit::EnlargedTouchButton& VXInputView::emojiBtn() {
  if (!emojiBtn_) {
    emojiBtn_ = std::make_shared<kit::EnlargedTouchButton>();
    emojiBtn_->setImage(sdkImageNamed("vx_tab_emoji0.png"));
    emojiBtn_->setTouchMargins({12, 20, 12, 20});
    emojiBtn_->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control&) { toggleKeyboardDidClick(); });
  }
  return *emojiBtn_;
}

kit::Button& VXInputView::sendBtn() {
  if (!sendBtn_) {
    sendBtn_ = std::make_shared<kit::Button>();
    sendBtn_->setTitle("发送");
    sendBtn_->setTitleColor(colorWithHexString("#6137E7"));
    sendBtn_->titleLabel().setFont(kit::Font::ofWeight(17, kit::FontWeight::kMedium));
    sendBtn_->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control&) { doSendBtnClick(); });
  }
  return *sendBtn_;
}

// The fill lives in the superview, not in the bar: keyboardWillShow inserts it and
// keyboardWillHide takes it out.
const std::shared_ptr<kit::View>& VXInputView::bottomBGViewRef() {
  if (!bottomBGView_) {
    bottomBGView_ = std::make_shared<kit::View>();
    bottomBGView_->setBackgroundColor(kit::Color::white());
  }
  return bottomBGView_;
}

kit::View& VXInputView::bottomBGView() { return *bottomBGViewRef(); }

kit::StickerKeyboard& VXInputView::stickerKeyboard() {
  if (!stickerKeyboard_) {
    stickerKeyboard_ = std::make_shared<kit::StickerKeyboard>();
    // Starts at the height it would like to have; changeKeyboardTo then cuts that to the room on
    // the page.
    stickerKeyboard_->setFrame(kit::Rect(0, 0, width(), stickerKeyboard_->fittingHeight()));
    stickerKeyboard_->delegate.didSelectFace = [this](const std::string& face) { emojiDidSelect(face); };
    stickerKeyboard_->delegate.didDelete = [this] { emojiDidDelete(); };
    stickerKeyboard_->delegate.didSend = [this] { doSendBtnClick(); };
  }
  return *stickerKeyboard_;
}

// The frames chain from the right end. For a bar 375 wide at x 0 the send button starts at 320,
// the emoji button at 291, and the text runs from 10 to 281. Both buttons are measured from the
// bottom edge, so they stay by the last line as the bar grows.
kit::Rect VXInputView::frameSendBtn() const {
  const double h = height();
  return kit::Rect(right() - 5 - 50, h - kInputViewTextInset - 24, 50, 24);
}

kit::Rect VXInputView::frameEmojiBtn() const {
  const kit::Rect send = frameSendBtn();
  return kit::Rect(send.minX() - 5 - 24, send.minY(), 24, 24);
}

kit::Rect VXInputView::frameTextView() const {
  const double h = height();
  const double textHeight = h - 2 * kInputViewTextInset;
  // A bar lower than 25 points would give the text a negative height; it takes the whole height
  // then.
  return kit::Rect(10, kInputViewTextInset, frameEmojiBtn().minX() - 20, textHeight < 0 ? h : textHeight);
}

kit::Rect VXInputView::frameBgView() const {
  return kit::Rect(10, 5, frameTextView().size.width, height() - 10);
}

// Lines have one gap fewer than their number: with a line height of 19, four lines take 4 * 19 + 3
// * 5 = 91.
double VXInputView::heightWithLine(long lines) {
  const kit::Font font = kit::Font::system(16);
  kit::UiHost* host = kit::UiHost::current();
  const double line = host ? host->measurer().lineHeight(font) : kit::FixedAdvanceMeasurer().lineHeight(font);
  const double n = static_cast<double>(lines);
  return n * line + (n - 1) * kInputViewLineSpacing;
}

// While editing, the height follows the text between one and four lines. With a line height of 19
// that is 19 + 25 = 44 up to 91 + 25 = 116.
double VXInputView::heightThatFits() {
  if (idle_) return kIdleHeight;
  // The height the text's lines take, with the spacing between them.
  const double used = textView().text().empty() ? 0 : textView().textLayout().height();
  return std::min(heightWithLine(4), std::max(heightWithLine(1), used)) + 2 * kInputViewTextInset;
}

double VXInputView::smallestHeight() { return heightWithLine(1) + 2 * kInputViewTextInset; }

double VXInputView::barHeight() {
  const double h = heightThatFits();
  const kit::View* parent = superview();
  if (idle_ || keyboardType_ != kEmojiKeyboard || !parent || keyboardHeight_ <= 0) return h;
  // The sticker keyboard is on screen: the bar keeps above it, its text scrolling within.
  const double keyboardTop = rideTopOn(keyboardHeight_, 0);
  // If 60 points are left above the keyboard, a bar wanting 116 gets 60. If only 30 are left, it
  // stays at its smallest, say 44.
  return std::min(h, std::max(smallestHeight(), keyboardTop));
}

std::string VXInputView::plainText() { return textView().text(); }

void VXInputView::clearText() {
  textView().setText(std::string());
  // refreshTextUI skips empty text, so the font is put back here.
  textView().setFont(kit::Font::system(16));
  if (isEditingText()) resignFirstResponder();
}

void VXInputView::refreshTextUI() {
  kit::TextView& tv = textView();
  // Marked text is still being composed by an input method, and replacing it would break the
  // composition off.
  if (tv.text().empty() || tv.markedRange()) return;
  ++restyles_;
  // Saved first, because the whole text is replaced below. A selection collapses to its start.
  const std::size_t caret = tv.selectedRange().location;
  tv.setLineSpacing(kInputViewLineSpacing);
  kit::TextRun run;
  run.text = plainText();
  run.hasFont = true;
  run.font = kit::Font::system(16);
  run.hasColor = true;
  run.color = colorWithHexString("#3B3B3B");
  kit::AttributedText styled;
  styled.append(std::move(run));
  tv.setAttributedText(std::move(styled));
  // The plain text is the backing text itself: the length does not change,
  // so the caret stays where it was.
  tv.setSelectedRange(kit::TextRange{caret, 0});
}

void VXInputView::changeKeyboardTo(unsigned mode) {
  if (mode == keyboardType_) return;
  // Set first: the reload tells the keyboard's new height at once, and the
  // bar fits itself to the keyboard of this mode.
  keyboardType_ = mode;
  if (mode == kEmojiKeyboard) {
    emojiBtn().setImage(sdkImageNamed("vx_tab_emoji1.png"));
    // This call also creates the keyboard that the next line hands over through its member. The
    // height is set before the reload, which announces it.
    stickerKeyboard().setHeight(stickerKeyboardHeight());
    textView().setInputView(stickerKeyboard_);
    textView().reloadInputViews();
  } else if (mode == kSystemKeyboard) {
    emojiBtn().setImage(sdkImageNamed("vx_tab_emoji0.png"));
    textView().setInputView(nullptr);
    textView().reloadInputViews();
  } else if (mode == kNoKeyboard) {
    // No reload here: resignFirstResponder picks this mode just before the text view gives up the
    // focus.
    emojiBtn().setImage(sdkImageNamed("vx_tab_emoji0.png"));
    textView().setInputView(nullptr);
  }
}

void VXInputView::toggleKeyboardDidClick() {
  // Focus comes first. Starting to edit selects the system keyboard, so the switch below takes a
  // tap on an idle bar straight to the stickers.
  if (!textView().isFirstResponder()) textView().becomeFirstResponder();
  changeKeyboardTo(keyboardType_ == kSystemKeyboard ? kEmojiKeyboard : kSystemKeyboard);
}

void VXInputView::doSendBtnClick() {
  if (delegate.didClickSendButton) delegate.didClickSendButton(*this);
}

void VXInputView::placeFrame(kit::Rect frame) {
  setFrame(frame);
  const double screenHeight = inputViewProfile().screenPoints.height;
  // Fills from the bar's bottom edge down: with that edge at 500 on a screen 812 high, the fill is
  // 312 high.
  bottomBGView().setFrame(kit::Rect(0, frame.maxY(), width(), screenHeight - frame.maxY()));
  // Nothing else lays the bar out: its field and buttons follow its frame now.
  layoutIfNeeded();
  if (delegate.didMove) {
    auto keep = weak_from_this().lock();  // the screen may drop the bar
    delegate.didMove(*this);
  }
}

double VXInputView::rideTop(double h) const { return rideTopOn(keyboardHeight_, h); }

double VXInputView::rideTopOn(double keyboard, double h) const {
  const kit::View* parent = superview();
  if (!parent) return y();
  const kit::DeviceProfile& profile = inputViewProfile();
  // The keyboard's height counts from the screen's bottom, while a page of another height than the
  // screen is taken to end above the tab bar. With a page of 729, an allowance of 83, a keyboard
  // of 300 and a bar of 44, the top is 729 - 300 - 44 + 83 = 468, the same as on a full page of
  // 812.
  const double e = parent->height() == profile.screenPoints.height ? 0 : profile.tabBarAllowance();
  return topInsideSuperview(parent->height() - keyboard - h + e, h);
}

double VXInputView::stickerKeyboardHeight() {
  const double fitting = stickerKeyboard().fittingHeight();
  const kit::View* parent = superview();
  if (!parent) return fitting;
  // The room below the top of the bar's page, less the bar at its smallest.
  const double pageTop = parent->convertToScreen({0, 0}).y;
  const double room = inputViewProfile().screenPoints.height - pageTop - smallestHeight();
  // On a screen 375 high with the page's top at 40 and a smallest bar of 44, there is room for
  // 291: a keyboard wanting 250 gets 250, one wanting 300 gets 291. With no room left it gets 0.
  return std::clamp(room, 0.0, fitting);
}

void VXInputView::setFrameAnimated(kit::Rect frame, bool animated) {
  // Typing that leaves the height alone stops here, so didMove is not called for it.
  if (inputViewSameFrame(frame, this->frame())) return;
  if (isEditingText()) textView().scrollCaretToVisible();
  setNeedsLayout();
  if (!animated || !kit::UiHost::installed()) {
    placeFrame(frame);
    return;
  }
  kit::animate(0.25, [this, frame] { placeFrame(frame); });
}

void VXInputView::keyboardWillShow(const Notification& note) {
  kit::View* parent = superview();
  if (!parent) return;
  const auto& fill = bottomBGViewRef();
  if (!fill->superview()) {
    const auto& siblings = parent->subviews();
    // The fill takes the bar's own index and pushes the bar one up, so it lies directly beneath
    // it.
    std::size_t index = 0;
    while (index < siblings.size() && siblings[index].get() != this) ++index;
    parent->insertSubview(fill, index);
  }
  const double duration = inputViewPayloadNumber(note, "duration");
  // Stored before barHeight and rideTop run, since both read it.
  keyboardHeight_ = inputViewPayloadNumber(note, "height");
  // The screen changed under the sticker keyboard: it fits itself again below
  // the bar once every observer has heard this height (its reload tells the new one).
  if (keyboardType_ == kEmojiKeyboard && stickerKeyboard_ && isEditingText() &&
      std::abs(stickerKeyboard_->height() - stickerKeyboardHeight()) > 1e-6 && Host::installed()) {
    std::weak_ptr<kit::View> weak = weak_from_this();
    Host::get().mainQueue().post([weak] {
      auto self = std::static_pointer_cast<VXInputView>(weak.lock());
      // Mode and focus are checked again because either may have changed while this waited. The
      // reload brings another keyboard notice; by then the heights match, so the round ends there.
      if (!self || self->keyboardType_ != kEmojiKeyboard || !self->isEditingText()) return;
      self->stickerKeyboard().setHeight(self->stickerKeyboardHeight());
      self->textView().reloadInputViews();
    });
  }
  const double h = barHeight();
  const kit::Rect target(x(), rideTop(h), width(), h);
  if (duration > 0 && kit::UiHost::installed()) kit::animate(duration, [this, target] { placeFrame(target); });
  else placeFrame(target);
}

void VXInputView::keyboardWillHide(const Notification& note) {
  kit::View* parent = superview();
  if (!parent) return;
  if (bottomBGView_ && bottomBGView_->superview()) bottomBGView_->removeFromSuperview();
  // With no keyboard height, later text changes keep the bar's bottom edge instead of riding on a
  // keyboard that has gone.
  keyboardHeight_ = 0;
  const double h = heightThatFits();
  const kit::Rect target(x(), parent->height() - h - superviewBottomInset(), width(), h);
  const double duration = inputViewPayloadNumber(note, "duration");
  if (duration > 0 && kit::UiHost::installed()) kit::animate(duration, [this, target] { placeFrame(target); });
  else placeFrame(target);
}

double VXInputView::topInsideSuperview(double top, double h) const {
  // A page shorter than the keyboard (the landscape user centre) would push
  // the bar above itself, where it is clipped and no touch reaches it: it
  // stays at the page's top instead, growing downwards.
  const kit::View* parent = superview();
  if (!parent) return top;
  // The page's top wins over its bottom. On a page 300 high with a bar of 44, a top of 280 becomes
  // 256 and a top of -20 becomes 0.
  return std::max(0.0, std::min(top, parent->height() - h));
}

double VXInputView::superviewBottomInset() const {
  const kit::DeviceProfile& profile = inputViewProfile();
  return profile.systemMajorVersion() >= 11 ? profile.bottomSafeAreaInset : 0;
}

// Same resting place as in keyboardWillHide, but taken at once, without animation.
void VXInputView::idlePlacement() {
  kit::View* parent = superview();
  if (!parent) return;
  const double h = heightThatFits();
  placeFrame(kit::Rect(x(), parent->height() - h - superviewBottomInset(), width(), h));
}

bool VXInputView::isEditingText() const { return textView_ && textView_->isFirstResponder(); }

bool VXInputView::resignFirstResponder() {
  kit::View::resignFirstResponder();
  // State is set before the text view lets go, because its didEndEditing places the bar by it.
  idle_ = true;
  changeKeyboardTo(kNoKeyboard);
  setNeedsLayout();
  return textView().resignFirstResponder();
}

// While editing, the bar claims touches outside its bounds as well, so that touchesBegan receives
// them and can end editing.
bool VXInputView::pointInside(kit::Point point) const {
  if (isEditingText()) return true;
  return kit::View::pointInside(point);
}

void VXInputView::touchesBegan(const kit::Touch& touch) {
  const kit::Point p = touch.locationIn(this);
  if (bounds().contains(p)) {
    kit::View::touchesBegan(touch);
    return;
  }
  if (isEditingText()) resignFirstResponder();
}

void VXInputView::layoutSubviews() {
  kit::View::layoutSubviews();
  // One device pixel high across the whole width.
  hairline_->setFrame(kit::Rect(0, 0, width(), 1 / inputViewProfile().scale));
  sendBtn().setFrame(frameSendBtn());
  emojiBtn().setFrame(frameEmojiBtn());
  textView().setFrame(frameTextView());
  bgView().setFrame(frameBgView());
  // Comes last, when the text view has its new frame.
  refreshTextUI();
}

void VXInputView::emojiDidSelect(const std::string& face) {
  kit::TextView& tv = textView();
  const kit::TextRange sel = tv.selectedRange();
  // The selection is used as an index into code points, not bytes: a Chinese character is three
  // bytes in UTF-8 but one position here.
  std::u32string points = kit::utf8ToCodePoints(tv.text());
  const std::size_t at = std::min(sel.location, points.size());
  // A face goes in as typing does: not past the text's length limit.
  const std::u32string typed =
      kit::fittingText(kit::utf8ToCodePoints(face), points.size(), std::min(sel.length, points.size() - at));
  // Nothing fits any more: text and caret stay as they are.
  if (typed.empty()) return;
  points.replace(at, std::min(sel.length, points.size() - at), typed);
  tv.setText(kit::codePointsToUtf8(points));
  tv.setSelectedRange(kit::TextRange{at + typed.size(), 0});
  // Called by hand so that the bar resizes and the owner hears of the change, as after typing.
  textDidChange();
}

void VXInputView::emojiDidDelete() {
  kit::TextView& tv = textView();
  const kit::TextRange sel = tv.selectedRange();
  // With the caret at the very start there is nothing before it to delete.
  if (sel.location == 0 && sel.length == 0) return;
  const kit::TextRange cut = kit::emojiDeleteRange(tv.text(), sel);
  std::u32string points = kit::utf8ToCodePoints(tv.text());
  // erase throws when its start lies past the end, hence the check; the length is cut to what is
  // left.
  if (cut.location <= points.size()) points.erase(cut.location, std::min(cut.length, points.size() - cut.location));
  tv.setText(kit::codePointsToUtf8(points));
  tv.setSelectedRange(kit::TextRange{cut.location, 0});
  textDidChange();
}

void VXInputView::textDidChange() {
  // Styling comes before measuring, because the line spacing it sets counts towards the height.
  refreshTextUI();
  const double h = barHeight();
  // Its bottom stays where it is: on the keyboard while that shows.
  const double top = !idle_ && keyboardHeight_ > 0 ? rideTop(h) : topInsideSuperview(bottom() - h, h);
  // With its bottom at 512, a bar growing from 44 to 68 moves its top from 468 to 444.
  setFrameAnimated(kit::Rect(x(), top, width(), h), true);
  // setFrameAnimated may have returned early without a layout, so the text view gets its frame
  // here too.
  if (!idle_) textView().setFrame(frameTextView());
  if (delegate.didChange) delegate.didChange(*this);
}

}  // namespace vx
