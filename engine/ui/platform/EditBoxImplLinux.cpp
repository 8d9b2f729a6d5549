/*
 * Connects the edit box to its text view model: the native hooks convert fonts, colours, text and
 * frames and hand them to systemControl_, while nativeText_ draws what that control's text input
 * holds. createNativeControl has to run before the setNative hooks, which use systemControl_
 * unchecked; isEditing, getText and nativeTextShown cope without it. Changes of text, visibility
 * or keyboard state end in nativeTextShown, so the drawing follows the view.
 */
#include "ui/platform/EditBoxImplLinux.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Director.h"
#include "base/StringUtils.h"
#include "platform/GLView.h"
#include "ui/platform/EditBoxNativeText.h"
#include "ui/platform/EditBoxTextController.h"

namespace gx {
namespace ui {

namespace {

// U+FFFC, the character that holds an attachment's place in a text; getText strips it.
constexpr char16_t kObjectReplacementImplLinux = 0xFFFC;

// Null when there is no director; callers then fall back to a scale of 1 or, in draw, skip the
// check for a changed window.
GLView* glViewImplLinux() {
  Director* director = Director::peekInstance();
  return director ? director->getOpenGLView() : nullptr;
}

std::u16string toUTF16ImplLinux(const char* text) {
  std::u16string out;
  if (text) StringUtils::UTF8ToUTF16(text, out);
  return out;
}

Color4F toColor4FImplLinux(const Color4B& c) {
  return Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

}  // namespace

EditBoxImpl* createEditBoxImpl(EditBox* editBox) { return new (std::nothrow) EditBoxImplLinux(editBox); }

EditBoxImplLinux::EditBoxImplLinux(EditBox* editBox)
    : EditBoxImplCommon(editBox), nativeText_(std::make_unique<EditBoxNativeText>(editBox)) {}

// Defined here, where the controller and the native text are complete types; the header only
// declares them, and unique_ptr needs the full type to delete.
EditBoxImplLinux::~EditBoxImplLinux() = default;

bool EditBoxImplLinux::isEditing() { return systemControl_ && systemControl_->isEditState(); }

// The pointer leads into textCopy_, so it holds only until the next call or the end of this
// object. Without a control the text is empty.
const char* EditBoxImplLinux::getText() {
  // Attachments the view may hold are not text.
  std::u16string units = systemControl_ ? systemControl_->text() : std::u16string();
  units.erase(std::remove(units.begin(), units.end(), kObjectReplacementImplLinux), units.end());
  textCopy_.clear();
  StringUtils::UTF16ToUTF8(units, textCopy_);
  return textCopy_.c_str();
}

void EditBoxImplLinux::doAnimationWhenKeyboardMove(float duration, float distance) {
  // Only the box being edited lifts the view; any box may put it back.
  if (isEditing() || distance < 0) systemControl_->doAnimationWhenKeyboardMoveWithDuration(duration, distance);
}

// Only the frame's size is used; the origin starts at 0, 0 and updateNativeFrame supplies the
// place. A width of 200 at view scale 1.5 and content scale 2 becomes 150.
void EditBoxImplLinux::createNativeControl(const Rect& frame) {
  GLView* view = glViewImplLinux();
  const float sx = view ? view->getScaleX() : 1;
  const float sy = view ? view->getScaleY() : 1;
  Director* director = Director::peekInstance();
  const float scale = director && director->getContentScaleFactor() > 0 ? director->getContentScaleFactor() : 1;
  const Rect nativeFrame(0, 0, frame.size.width * sx / scale, frame.size.height * sy / scale);
  systemControl_ = std::make_unique<EditBoxTextController>(nativeFrame, this);
}

// The folder is cut before the extension, so a dot in a folder's name is not taken for one:
// "fonts/Arial.ttf" gives "Arial". A name that starts with its only dot stays whole. Size -1 means
// two thirds of the frame's height, 30 giving 20; other sizes are scaled and cut to whole numbers,
// so 15 at view scale 1.5 and content scale 2 is 11.25, then 11.
HostFont EditBoxImplLinux::makeFont(const char* fontName, int fontSize) const {
  std::string name = fontName ? fontName : "";
  const size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  GLView* view = glViewImplLinux();
  float size;
  if (fontSize == -1) {
    size = systemControl_->getFrameRect().size.height * 2 / 3;
  } else {
    const float sx = view ? view->getScaleX() : 1;
    const float scale = view && view->getContentScaleFactor() > 0 ? view->getContentScaleFactor() : 1;
    size = std::trunc(sx * fontSize / scale);
  }
  // The typesetter resolves any name (unknown ones fall back to its default face);
  // an empty one is the system font.
  return HostFont{name.empty() ? "Helvetica" : name, size};
}

void EditBoxImplLinux::setNativeFont(const char* fontName, int fontSize) {
  systemControl_->setFont(makeFont(fontName, fontSize));
}

void EditBoxImplLinux::setNativePlaceholderFont(const char* fontName, int fontSize) {
  systemControl_->setPlaceholderFont(makeFont(fontName, fontSize));
}

void EditBoxImplLinux::setNativeFontColor(const Color4B& color) {
  systemControl_->setTextColor(toColor4FImplLinux(color));
}

void EditBoxImplLinux::setNativePlaceholderFontColor(const Color4B& color) {
  systemControl_->setPlaceholderTextColor(toColor4FImplLinux(color));
}

void EditBoxImplLinux::setNativeInputMode(EditBox::InputMode mode) {
  systemControl_->setInputMode(static_cast<int>(mode));
  // A nudge and back lays the native frame out again.
  const Vec2 position = editBox_->getPosition();
  editBox_->setPosition(position + Vec2(10, 10));
  editBox_->setPosition(position);
}

void EditBoxImplLinux::setNativeInputFlag(EditBox::InputFlag flag) {
  systemControl_->setInputFlag(static_cast<int>(flag));
}

void EditBoxImplLinux::setNativeReturnType(EditBox::KeyboardReturnType type) {
  systemControl_->setReturnType(static_cast<int>(type));
}

void EditBoxImplLinux::setNativeTextHorizontalAlignment(TextHAlignment alignment) {
  systemControl_->setTextHorizontalAlignment(static_cast<int>(alignment));
}

void EditBoxImplLinux::setNativeText(const char* text) {
  const std::u16string units = toUTF16ImplLinux(text);
  // Compared in the view's own UTF-16 units; an equal text leaves the view alone and draws nothing
  // anew.
  if (units == systemControl_->text()) return;
  systemControl_->setText(units);
  nativeTextShown();  // a script's text while the player edits shows at once
}

void EditBoxImplLinux::setNativePlaceHolder(const char* text) { systemControl_->setPlaceHolder(toUTF16ImplLinux(text)); }

void EditBoxImplLinux::setNativeVisible(bool visible) {
  systemControl_->setVisible(visible);
  nativeTextShown();
}

void EditBoxImplLinux::updateNativeFrame(const Rect& rect) {
  GLView* view = glViewImplLinux();
  const float scale = view && view->getContentScaleFactor() > 0 ? view->getContentScaleFactor() : 1;
  systemControl_->updateFrame(
      Rect(rect.origin.x / scale, rect.origin.y / scale, rect.size.width / scale, rect.size.height / scale));
}

void EditBoxImplLinux::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (GLView* view = glViewImplLinux()) {
    const Rect viewport = view->getViewPortRect();
    const Rect now(viewport.origin.x, viewport.origin.y, view->getScaleX(), view->getScaleY());
    if (!now.equals(framedFor_)) {
      framedFor_ = now;
      // Set before the base class draws, so that it treats the transform as changed although the
      // node itself has not moved.
      flags |= Node::FLAGS_TRANSFORM_DIRTY;
    }
  }
  EditBoxImplCommon::draw(renderer, transform, flags);
}

// Kept in a member so that the returned pointer outlives this call; the next call replaces it.
const char* EditBoxImplLinux::getNativeDefaultFontName() {
  defaultFontName_ = systemControl_->getDefaultFontName();
  return defaultFontName_.c_str();
}

void EditBoxImplLinux::nativeOpenKeyboard() {
  systemControl_->setVisible(true);
  systemControl_->openKeyboard();
  nativeTextShown();
}

void EditBoxImplLinux::nativeCloseKeyboard() {
  systemControl_->closeKeyboard();
  nativeTextShown();
}

// Without a control it passes a null view, which makes show hide the drawn text and caret.
void EditBoxImplLinux::nativeTextShown() {
  nativeText_->show(systemControl_ ? systemControl_->getTextInput() : nullptr, label_, colText_);
}

void EditBoxImplLinux::updatePosition(float dt) { nativeText_->blink(dt); }

// Input mode ANY is the one laid out as several lines; every other mode counts as a single line.
std::string EditBoxImplLinux::inactiveTextShown(const std::string& text) {
  return nativeText_->shownAtRest(text, label_, inputMode_ == EditBox::InputMode::ANY,
                                  inputFlag_ == EditBox::InputFlag::PASSWORD, alignment_);
}

}  // namespace ui
}  // namespace gx
