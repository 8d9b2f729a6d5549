// The window's touches and typing for the SDK: a touch that lands on an SDK
// view goes to the kit and no further; any other reaches the game. While a kit
// text input is first responder the window's text input is on and its text,
// composition, backspace and return go to the kit.
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouch.h"
#include "base/RenderBackend.h"
#include "base/Touch.h"
#include "platform/GLView.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/SdkEscapeKey.h"
#include "sdk/SdkOverlay.h"

namespace tolvik {

namespace {

// Ahead of every scene-graph listener and the game's own fixed ones.
constexpr int kOverlayTouchPriority = -1000000;

gx::NativeGLView* overlayNativeView() {
  gx::Director* director = gx::Director::peekInstance();
  auto* view = director ? dynamic_cast<gx::GLViewImpl*>(director->getOpenGLView()) : nullptr;
  return view ? view->getNativeView() : nullptr;
}

}  // namespace

void SdkOverlay::installTouchListener() {
  gx::Director* director = gx::Director::peekInstance();
  if (!director || !director->getEventDispatcher()) return;
  touchListener_ = gx::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](gx::Touch* touch, gx::Event*) {
    const gx::Vec2 at = touch->getLocation();
    return touchBegan(at.x, at.y, touch->getID());
  };
  touchListener_->onTouchMoved = [this](gx::Touch* touch, gx::Event*) {
    const gx::Vec2 at = touch->getLocation();
    touchMoved(at.x, at.y, touch->getID());
  };
  touchListener_->onTouchEnded = [this](gx::Touch* touch, gx::Event*) {
    const gx::Vec2 at = touch->getLocation();
    touchEnded(at.x, at.y, touch->getID(), false);
  };
  touchListener_->onTouchCancelled = [this](gx::Touch* touch, gx::Event*) {
    const gx::Vec2 at = touch->getLocation();
    touchEnded(at.x, at.y, touch->getID(), true);
  };
  director->getEventDispatcher()->addEventListenerWithFixedPriority(touchListener_, kOverlayTouchPriority);
}

// Two listeners ahead of the game's: the overlay drawn once the director has
// drawn the frame (before a capture of it), and Escape for the SDK's screens.
void SdkOverlay::installFrameListeners() {
  gx::Director* director = gx::Director::peekInstance();
  if (!director || !director->getEventDispatcher()) return;
  afterDraw_ = gx::EventListenerCustom::create(gx::Director::EVENT_AFTER_DRAW, [this](gx::EventCustom*) {
    gx::Director* current = gx::Director::peekInstance();
    if (!current || current->getNotificationNode() != this || !current->getRenderer()) return;
    visitOnTop(current->getRenderer(), gx::Mat4::IDENTITY, 0);
    current->getRenderBackend()->render();
  });
  afterDraw_->retain();
  director->getEventDispatcher()->addEventListenerWithFixedPriority(afterDraw_, kOverlayTouchPriority);
  // The game's back key is the SDK's while one of its screens is up; the
  // release goes with the press.
  escapeKey_ = gx::EventListenerKeyboard::create();
  escapeKey_->retain();
  escapeKey_->onKeyPressed = [this](gx::EventKeyboard::KeyCode code, gx::Event* event) {
    if (code != gx::EventKeyboard::KeyCode::KEY_BACK) return;
    retain();  // a screen that closes may take the SDK down with it
    escapeTaken_ = vx::sdkPressEscape();
    if (escapeTaken_) event->stopPropagation();
    release();
  };
  escapeKey_->onKeyReleased = [this](gx::EventKeyboard::KeyCode code, gx::Event* event) {
    if (code != gx::EventKeyboard::KeyCode::KEY_BACK || !escapeTaken_) return;
    escapeTaken_ = false;
    event->stopPropagation();
  };
  director->getEventDispatcher()->addEventListenerWithFixedPriority(escapeKey_, kOverlayTouchPriority);
}

void SdkOverlay::removeFrameListeners() {
  gx::Director* director = gx::Director::peekInstance();
  gx::EventDispatcher* dispatcher = director ? director->getEventDispatcher() : nullptr;
  auto remove = [dispatcher](gx::EventListener* listener) {
    if (!listener) return;
    if (dispatcher) dispatcher->removeEventListener(listener);
    listener->release();
  };
  remove(afterDraw_);
  remove(escapeKey_);
  afterDraw_ = nullptr;
  escapeKey_ = nullptr;
}

void SdkOverlay::removeTouchListener() {
  if (!touchListener_) return;
  if (gx::Director* director = gx::Director::peekInstance(); director && director->getEventDispatcher())
    director->getEventDispatcher()->removeEventListener(touchListener_);
  touchListener_->release();
  touchListener_ = nullptr;
}

vx::kit::Point SdkOverlay::kitPoint(float x, float y) {
  const gx::Vec2 local = convertToNodeSpace(gx::Vec2(x, y));
  return {local.x, screenHeight_ - local.y};
}

bool SdkOverlay::touchBegan(float x, float y, int engineTouch) {
  if (!vx::kit::UiHost::installed() || pointScale_.x <= 0 || pointScale_.y <= 0) return false;
  vx::kit::UiHost& host = vx::kit::UiHost::get();
  const vx::kit::Point point = kitPoint(x, y);
  std::shared_ptr<vx::kit::Window> window;
  vx::kit::View* hit = host.hitTest(point, &window);
  if (!hit) return false;
  // The game's window itself and the view of its root controller are the game's.
  if (window == host.gameWindow()) {
    if (hit == window.get()) return false;
    const auto& root = window->rootViewController();
    if (root && &root->view() == hit) return false;
  }
  const std::uint64_t id = host.touchDown(point);
  if (id == 0) return false;
  touches_[engineTouch] = id;
  return true;
}

void SdkOverlay::touchMoved(float x, float y, int engineTouch) {
  auto it = touches_.find(engineTouch);
  if (it == touches_.end() || !vx::kit::UiHost::installed()) return;
  vx::kit::UiHost::get().touchMove(it->second, kitPoint(x, y));
}

void SdkOverlay::touchEnded(float x, float y, int engineTouch, bool cancelled) {
  auto it = touches_.find(engineTouch);
  if (it == touches_.end()) return;
  const std::uint64_t id = it->second;
  touches_.erase(it);
  if (!vx::kit::UiHost::installed()) return;
  if (cancelled) vx::kit::UiHost::get().touchCancel(id);
  else vx::kit::UiHost::get().touchUp(id, kitPoint(x, y));
}

void SdkOverlay::syncTextInput() {
  vx::kit::View* responder = vx::kit::UiHost::installed() ? vx::kit::UiHost::get().firstResponder() : nullptr;
  setTextInput(responder && responder->isTextInput());
}

void SdkOverlay::setTextInput(bool on) {
  if (on == textInputOn_) return;
  textInputOn_ = on;
  gx::NativeGLView* native = overlayNativeView();
  gx::Director* director = gx::Director::peekInstance();
  gx::GLView* view = director ? director->getOpenGLView() : nullptr;
  if (on) {
    // The keyboard first: opening it takes the typing from whoever had it (the
    // engine's fields, a native text view); then it is the overlay's.
    if (view) view->setIMEKeyboardState(true);
    if (native) native->setTextResponder(this);
    attachWithIME();
    return;
  }
  detachWithIME();
  // Closed only while still the overlay's: a field that took the typing over keeps it.
  const bool held = !native || native->getTextResponder() == this;
  if (native && held) native->setTextResponder(nullptr);
  if (view && held) view->setIMEKeyboardState(false);
}

void SdkOverlay::insertText(const std::string& utf8) {
  if (vx::kit::UiHost::installed()) vx::kit::UiHost::get().typeText(utf8);
}

void SdkOverlay::insertText(const char* text, size_t length) {
  if (!text || length == 0 || !vx::kit::UiHost::installed()) return;
  const std::string typed(text, length);
  // The dispatcher brings return as a line feed.
  if (typed == "\n" || typed == "\r") vx::kit::UiHost::get().pressReturn();
  else vx::kit::UiHost::get().typeText(typed);
}

void SdkOverlay::setMarkedText(const std::string& utf8) {
  if (!vx::kit::UiHost::installed()) return;
  if (utf8.empty()) vx::kit::UiHost::get().unmarkText();
  else vx::kit::UiHost::get().setMarkedText(utf8);
}

void SdkOverlay::deleteBackward() {
  if (vx::kit::UiHost::installed()) vx::kit::UiHost::get().deleteBackward();
}

void SdkOverlay::paste(const std::string& utf8) {
  if (vx::kit::UiHost::installed()) vx::kit::UiHost::get().paste(utf8);
}

void SdkOverlay::controlKey(gx::EventKeyboard::KeyCode keyCode) {
  if (!vx::kit::UiHost::installed()) return;
  vx::kit::UiHost& host = vx::kit::UiHost::get();
  using Key = gx::EventKeyboard::KeyCode;
  using Move = vx::kit::CaretMove;
  switch (keyCode) {
    case Key::KEY_LEFT_ARROW:
    case Key::KEY_KP_LEFT: host.moveCaret(Move::kLeft); break;
    case Key::KEY_RIGHT_ARROW:
    case Key::KEY_KP_RIGHT: host.moveCaret(Move::kRight); break;
    case Key::KEY_UP_ARROW:
    case Key::KEY_KP_UP: host.moveCaret(Move::kUp); break;
    case Key::KEY_DOWN_ARROW:
    case Key::KEY_KP_DOWN: host.moveCaret(Move::kDown); break;
    case Key::KEY_HOME:
    case Key::KEY_KP_HOME: host.moveCaret(Move::kLineStart); break;
    case Key::KEY_END:
    case Key::KEY_KP_END: host.moveCaret(Move::kLineEnd); break;
    case Key::KEY_DELETE:
    case Key::KEY_KP_DELETE: host.deleteForward(); break;
    default: break;  // Escape is the SDK's back key, heard as a key event
  }
}

void SdkOverlay::insertReturn() {
  if (vx::kit::UiHost::installed()) vx::kit::UiHost::get().pressReturn();
}

// Another field takes the typing: the kit's field gives up its focus and the
// window's typing is no longer the overlay's.
bool SdkOverlay::resignFirstResponder() {
  if (gx::NativeGLView* native = overlayNativeView(); native && native->getTextResponder() == this) {
    native->setTextResponder(nullptr);
  }
  if (!vx::kit::UiHost::installed()) return true;
  if (vx::kit::View* responder = vx::kit::UiHost::get().firstResponder()) responder->resignFirstResponder();
  return true;
}

}  // namespace tolvik
