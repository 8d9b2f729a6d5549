/*
 * Connects a rendering surface to the engine: drawing calls are forwarded to the Surface, and host
 * input comes back through it as touches, typing, keys and window events. pollEvents() hands this
 * object to the surface, which calls the input methods; touches then go to the target GL view, and
 * typing goes to the text responder or, without one, to the input-method dispatcher. Typing
 * depends on keyboardOpen_, and typingRound_ tells one typing session from the next for clipboard
 * answers that arrive late. Many of these calls can run engine or script code that changes the
 * target, responder or listeners, so such state is checked again after a call out.
 */
#include "platform/host/NativeGLView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/IMEDispatcher.h"
#include "base/Log.h"
#include "platform/GLView.h"
#include "platform/host/Clipboard.h"
#include "platform/host/HeapPolicy.h"
#include "platform/host/HostTextResponder.h"

namespace gx {

// The only way to obtain a view: the constructor is private and leaves surface_ null, and a view
// whose surface could not be made is not returned. The forwarding methods rely on this and use
// surface_ without a check.
std::unique_ptr<NativeGLView> NativeGLView::create(const Options& options) {
  if (options.width <= 0 || options.height <= 0) {
    gx::log("NativeGLView: invalid surface size %d x %d", options.width, options.height);
    return nullptr;
  }
  // Runs before the surface exists, so the heap settings already hold when the GL context starts
  // allocating.
  keepFreedHeapForNextFrames();
  std::unique_ptr<NativeGLView> view(new NativeGLView(options));
  view->surface_ = options.flavour == Flavour::Window ? createWindowSurface(options)
                                                      : createHeadlessSurface(options);
  if (!view->surface_) {
    gx::log("OpenGL ES 2.0 is required.");
    return nullptr;
  }
  // A GL error left over from setup is logged but does not make creation fail.
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR) {
    gx::log("OpenGL error 0x%04X in %s %d\n", error, "NativeGLView::create", __LINE__);
  }
  return view;
}

NativeGLView::NativeGLView(const Options& options) : options_(options) {
  setKeyboardHeightFraction(options.keyboardHeightFraction);
}

NativeGLView::~NativeGLView() = default;

int NativeGLView::getWidth() const { return surface_->width(); }
int NativeGLView::getHeight() const { return surface_->height(); }
int NativeGLView::getSamples() const { return surface_->samples(); }
NativeGLView::PresentPath NativeGLView::getPresentPath() const { return surface_->presentPath(); }
unsigned long NativeGLView::getX11Window() const { return surface_->x11Window(); }
bool NativeGLView::isContextCurrent() const { return surface_->isCurrent(); }
bool NativeGLView::makeContextCurrent() { return surface_->makeCurrent(); }
unsigned NativeGLView::getDefaultFramebuffer() const { return surface_->framebuffer(); }
void NativeGLView::swapBuffers() { surface_->present(); }
void NativeGLView::pollEvents() { surface_->pollEvents(*this); }

// Acts only on a change, so a repeated request sends no second notification. The new state and
// typing round are in place before the surface and the listeners are called, so code reacting to
// them sees the keyboard as already open or closed.
void NativeGLView::setKeyboardOpen(bool open) {
  if (open == keyboardOpen_) return;
  keyboardOpen_ = open;
  ++typingRound_;
  markedText_.clear();
  surface_->setTextInput(open);
  sendKeyboardNotifications(open);
}

// ---- the host keyboard ----------------------------------------------------------

void NativeGLView::setKeyboardHeightFraction(float fraction) {
  // A value outside 0 to 1, or NaN, is ignored and the earlier fraction stays.
  if (fraction >= 0 && fraction <= 1) keyboardFraction_ = fraction;
}

// The keyboard along the bottom of the view, or just below it, in GL points.
Rect NativeGLView::keyboardRectInGL(bool onScreen) const {
  // Converts pixels to GL points by taking off the viewport origin and dividing by the scale. A
  // 960 x 640 view with fraction 0.4, scale 2 and origin 0 gives a rectangle 480 wide and 128
  // high, at y 0 when shown and y -128 when hidden. Without a target, or with a scale that is not
  // positive, the scale is 1.
  const float width = static_cast<float>(getWidth());
  const float height = static_cast<float>(getHeight()) * keyboardFraction_;
  float sx = 1, sy = 1;
  Vec2 origin;
  if (target_) {
    sx = target_->getScaleX() > 0 ? target_->getScaleX() : 1;
    sy = target_->getScaleY() > 0 ? target_->getScaleY() : 1;
    origin = target_->getViewPortRect().origin;
  }
  const float bottom = onScreen ? 0 : -height;
  return Rect(-origin.x / sx, (bottom - origin.y) / sy, width / sx, height / sy);
}

// Showing goes from the rectangle below the view to the one inside it, and hiding goes the other
// way. The will and did notifications are sent back to back; kKeyboardAnimation is only the
// duration they report, not a delay between them.
void NativeGLView::sendKeyboardNotifications(bool show) {
  IMEKeyboardNotificationInfo info;
  info.begin = keyboardRectInGL(!show);
  info.end = keyboardRectInGL(show);
  info.duration = kKeyboardAnimation;
  IMEDispatcher* dispatcher = IMEDispatcher::sharedDispatcher();
  if (show) {
    // Stored before dispatching, so a listener that asks for a repeat during the notification gets
    // this one.
    lastShown_ = info;
    dispatcher->dispatchKeyboardWillShow(info);
    dispatcher->dispatchKeyboardDidShow(info);
  } else {
    dispatcher->dispatchKeyboardWillHide(info);
    dispatcher->dispatchKeyboardDidHide(info);
  }
}

void NativeGLView::doAnimationWhenAnotherEditBeClicked() {
  if (!keyboardOpen_) return;
  IMEKeyboardNotificationInfo info = lastShown_;
  IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
  // Copied afresh so the second notification carries the stored values even if `info` was changed
  // during the first.
  info = lastShown_;
  IMEDispatcher::sharedDispatcher()->dispatchKeyboardDidShow(info);
}

// Converts the distance to pixels, so 100 points at a vertical scale of 2 become 200. The slide
// starts from the current offset, which lets a new request take over a running slide without a
// jump. A duration of 0 or less applies the offset at once, with no need for advanceSlide().
void NativeGLView::doAnimationWhenKeyboardMove(float duration, float distance) {
  const float sy = target_ && target_->getScaleY() > 0 ? target_->getScaleY() : 1;
  const float pixels = distance > 0 ? distance * sy / getContentScaleFactor() : 0;
  slideFrom_ = slideOffset_;
  slideTo_ = pixels;
  slideDuration_ = duration > 0 ? duration : 0;
  slideElapsed_ = 0;
  if (slideDuration_ == 0) slideOffset_ = slideTo_;
}

// Moves linearly: from 0 to 200 pixels over 0.25 s, the offset is 80 after 0.1 s. A negative `dt`
// counts as 0. The division is reached only while the elapsed time is below the duration, so the
// duration is above 0 there.
void NativeGLView::advanceSlide(float dt) {
  if (slideOffset_ == slideTo_) return;
  slideElapsed_ += dt > 0 ? dt : 0;
  if (slideElapsed_ >= slideDuration_) {
    slideOffset_ = slideTo_;
  } else {
    slideOffset_ = slideFrom_ + (slideTo_ - slideFrom_) * (slideElapsed_ / slideDuration_);
  }
}

// ---- input from the surfaces --------------------------------------------------

// A native text view lies over the game: a touch there is the view's own.
bool NativeGLView::touchOnTextView(float x, float y) const {
  const Rect* frame = textResponder_ ? textResponder_->textViewFrame() : nullptr;
  return frame && frame->containsPoint(Vec2(x, y));
}

// The answer of resignFirstResponder() is not used: touchBegan() goes on to the game even if the
// view refuses.
void NativeGLView::handleTouchesAfterKeyboardShow() {
  HostTextResponder* responder = textResponder_;
  if (responder && responder->textViewFrame()) responder->resignFirstResponder();
}

void NativeGLView::touchBegan(long long id, float x, float y) {
  if (!target_) return;
  // With the picture 200 pixels up, a touch at y 300 lands on what was drawn at y 500.
  y += slideOffset_;  // the picture is slid up by this much
  if (isKeyboardShown()) {
    if (touchOnTextView(x, y)) {
      // Remembering the id keeps the later moves and the end of this touch from the game, which
      // never saw it begin, even if the finger leaves the text view.
      textViewTouches_.insert(id);
      textResponder_->placeCaret(x, y);
      return;
    }
    handleTouchesAfterKeyboardShow();
    // The editing's end reached scripts, which may have ended this view's deliveries.
    if (!target_) return;
  }
  intptr_t ids[1] = {static_cast<intptr_t>(id)};
  target_->handleTouchesBegin(1, ids, &x, &y);
}

void NativeGLView::touchMoved(long long id, float x, float y) {
  if (!target_ || textViewTouches_.count(id)) return;
  y += slideOffset_;  // the picture is slid up by this much
  intptr_t ids[1] = {static_cast<intptr_t>(id)};
  // No pressure is measured here, so both force values are passed as 0.
  float force = 0, maxForce = 0;
  target_->handleTouchesMove(1, ids, &x, &y, &force, &maxForce);
}

void NativeGLView::touchEnded(long long id, float x, float y) {
  // The erase comes first in the condition so that the id is forgotten even when there is no
  // target; a later touch may reuse the number.
  if (textViewTouches_.erase(id) || !target_) return;
  y += slideOffset_;  // the picture is slid up by this much
  intptr_t ids[1] = {static_cast<intptr_t>(id)};
  target_->handleTouchesEnd(1, ids, &x, &y);
}

void NativeGLView::textInput(const char* utf8) {
  // Committed text replaces what was being composed.
  markedText_.clear();
  // This check follows the clearing above, so a composition is dropped even when the text is null
  // or empty or the keyboard is closed.
  if (!keyboardOpen_ || !utf8 || !*utf8) return;
  if (textResponder_) {
    textResponder_->insertText(utf8);
    return;
  }
  IMEDispatcher::sharedDispatcher()->dispatchInsertText(utf8, std::strlen(utf8));
}

// Null counts as an empty composition. Only a text responder hears of compositions; the
// input-method dispatcher gets just the committed text, through textInput().
void NativeGLView::textEditing(const char* utf8) {
  markedText_ = utf8 ? utf8 : "";
  if (keyboardOpen_ && textResponder_) textResponder_->setMarkedText(markedText_);
}

void NativeGLView::returnKey() {
  // Without a text responder this call does nothing.
  if (keyboardOpen_ && textResponder_) textResponder_->insertReturn();
}

void NativeGLView::deleteBackward() {
  markedText_.clear();
  if (!keyboardOpen_) return;
  if (textResponder_) {
    textResponder_->deleteBackward();
    return;
  }
  IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

void NativeGLView::paste() {
  if (!keyboardOpen_) return;
  // The owner's text now (another program may just have copied it); it goes
  // to the typing of this moment, if it is still on when the answer comes.
  std::weak_ptr<bool> alive = alive_;
  // Both values are captured at the time of the request: the weak pointer shows whether the view
  // still exists, the round whether the same typing is still on.
  const unsigned long round = typingRound_;
  host::requestClipboardText([this, alive, round](const std::string& answer) {
    // `alive` has to be tested first, because the other checks read members through `this`, which
    // is no longer valid once the view is gone.
    if (alive.expired() || round != typingRound_ || !keyboardOpen_ || answer.empty()) return;
    markedText_.clear();
    if (textResponder_) {
      textResponder_->paste(answer);
      return;
    }
    // The engine's fields take one line: a line break would end their editing.
    std::string text = answer;
    // "a\nb" becomes "a b", and a "\r\n" pair becomes two spaces, so the length stays the same. A
    // text responder, handled above, receives its line breaks unchanged.
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    IMEDispatcher::sharedDispatcher()->dispatchInsertText(text.c_str(), text.size());
  });
}

void NativeGLView::controlKey(int keyCode) {
  if (!keyboardOpen_) return;
  using Key = EventKeyboard::KeyCode;
  const auto key = static_cast<Key>(keyCode);
  // A native text view moves its own caret; every other field hears the key
  // through the input-method dispatcher.
  if (!textResponder_ || !textResponder_->textViewFrame()) {
    IMEDispatcher::sharedDispatcher()->dispatchControlKey(key);
    return;
  }
  // Only a responder with a frame gets here. Each key shares its action with its keypad twin.
  switch (key) {
    case Key::KEY_LEFT_ARROW:
    case Key::KEY_KP_LEFT:
      textResponder_->moveCaret(CaretMove::Left);
      break;
    case Key::KEY_RIGHT_ARROW:
    case Key::KEY_KP_RIGHT:
      textResponder_->moveCaret(CaretMove::Right);
      break;
    case Key::KEY_UP_ARROW:
    case Key::KEY_KP_UP:
      textResponder_->moveCaret(CaretMove::Up);
      break;
    case Key::KEY_DOWN_ARROW:
    case Key::KEY_KP_DOWN:
      textResponder_->moveCaret(CaretMove::Down);
      break;
    case Key::KEY_HOME:
    case Key::KEY_KP_HOME:
      textResponder_->moveCaret(CaretMove::LineStart);
      break;
    case Key::KEY_END:
    case Key::KEY_KP_END:
      textResponder_->moveCaret(CaretMove::LineEnd);
      break;
    case Key::KEY_DELETE:
    case Key::KEY_KP_DELETE:
      textResponder_->deleteForward();
      break;
    default:
      break;  // Escape stays the game's back key
  }
}

void NativeGLView::keyChanged(int keyCode, bool pressed) {
  // Peeks at the director, and without one the key is dropped. The event lives on this stack
  // frame, so it is valid only during the dispatch.
  Director* director = Director::peekInstance();
  EventDispatcher* dispatcher = director ? director->getEventDispatcher() : nullptr;
  if (!dispatcher) return;
  EventKeyboard event(static_cast<EventKeyboard::KeyCode>(keyCode), pressed);
  dispatcher->dispatchEvent(&event);
}

// ---- window events -----------------------------------------------------------

int NativeGLView::addResizeListener(ResizeListener listener) {
  // Only one of the two callbacks is filled; the empty one makes eachListener() pass this entry
  // over for the other kind of event. Both kinds draw ids from one counter, so an id names a
  // single entry in the shared list.
  listeners_.push_back({nextListenerId_, std::move(listener), nullptr});
  return nextListenerId_++;
}

int NativeGLView::addActiveListener(ActiveListener listener) {
  listeners_.push_back({nextListenerId_, nullptr, std::move(listener)});
  return nextListenerId_++;
}

void NativeGLView::removeListener(int id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if (it->id != id) continue;
    listeners_.erase(it);
    // Erasing invalidates the iterator, so the loop must end here. An unknown id changes nothing.
    return;
  }
}

// May be called from inside a listener: eachListener() looks up each remaining id again and then
// finds none. Keyboard and typing state are left as they are.
void NativeGLView::detach() {
  target_ = nullptr;
  listeners_.clear();
}

void NativeGLView::eachListener(bool (*wanted)(const Listener&), const std::function<void(const Listener&)>& call) {
  // The ids first: a listener may change the list. Each call runs on a copy.
  std::vector<int> ids;
  for (const Listener& l : listeners_) {
    if (wanted(l)) ids.push_back(l.id);
  }
  // A listener added during the event is not among the collected ids, so it first hears the next
  // event.
  for (int id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) continue;  // removed meanwhile
    // The copy keeps the callback alive while it runs, even if it removes itself or an addition
    // makes the vector reallocate.
    const Listener copy = *it;
    call(copy);
  }
}

// Unlike activeChanged(), this does not compare with an earlier value, so listeners are called
// even if the size is the same.
void NativeGLView::resized(int width, int height) {
  eachListener([](const Listener& l) { return static_cast<bool>(l.resize); },
               [&](const Listener& l) { l.resize(width, height); });
}

void NativeGLView::activeChanged(bool active) {
  if (active == active_) return;
  // Updated before the calls, so a listener that asks isActive() gets the new state, and a nested
  // call with the same value ends at the check above.
  active_ = active;
  eachListener([](const Listener& l) { return static_cast<bool>(l.active); },
               [&](const Listener& l) { l.active(active); });
}

}  // namespace gx
