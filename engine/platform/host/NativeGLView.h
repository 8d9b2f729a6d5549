#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/IMEDelegate.h"

namespace gx {

class GLView;
class HostTextResponder;

// The native half of the GL view: it owns the GL ES 2 context and the surface the
// director draws into, presents finished frames and turns the host's input into
// the engine GL view's touch and text calls. Two flavours behind one class:
// headless (EGL surfaceless, the frame lives in a frame buffer object that tests
// read back) and window (an SDL2 window with a GL ES 2 context through GLX, or
// EGL where GLX offers none).
class NativeGLView {
 public:
  enum class Flavour { Headless, Window };

  // How finished frames reach the screen. A window presents through GLX where
  // the display offers GL ES contexts there (the X server takes the frame
  // through shared memory), else through EGL (the frame travels through the X
  // socket); headless frames stay in their frame buffer object.
  enum class PresentPath { Offscreen, Glx, Egl };

  // GL names of the colour formats the surface may be asked for.
  static constexpr unsigned kRGB565 = 0x8D62;
  static constexpr unsigned kRGBA8 = 0x8058;
  static constexpr unsigned kDepth24Stencil8 = 0x88F0;
  static constexpr unsigned kDepth16 = 0x81A5;

  struct Options {
    Flavour flavour = Flavour::Headless;
    int width = 960;   // pixels
    int height = 640;
    unsigned pixelFormat = kRGBA8;         // kRGB565 or kRGBA8
    unsigned depthFormat = kDepth24Stencil8;  // 0: no depth buffer
    bool multiSampling = false;
    int samples = 0;
    std::string title = "tolvik";
    // The host keyboard's height as a fraction of the view's.
    float keyboardHeightFraction = 0.4f;
  };

  // The surface-specific half; see HeadlessSurface.cpp and WindowSurface.cpp.
  class Surface;

  // Null, with a log line, when the context or surface cannot be made.
  static std::unique_ptr<NativeGLView> create(const Options& options);
  ~NativeGLView();

  Flavour getFlavour() const { return options_.flavour; }
  int getWidth() const;
  int getHeight() const;
  float getContentScaleFactor() const { return 1.0f; }
  unsigned getPixelFormat() const { return options_.pixelFormat; }
  unsigned getDepthFormat() const { return options_.depthFormat; }
  // The samples the surface really has (0 without multisampling).
  int getSamples() const;
  PresentPath getPresentPath() const;
  // The X11 window the frames show in (the parent of the host's dialogs); 0 when
  // headless or where the window is not an X11 one.
  unsigned long getX11Window() const;

  bool isContextCurrent() const;
  bool makeContextCurrent();
  // The frame buffer the engine draws into (0 for a window's own).
  unsigned getDefaultFramebuffer() const;
  void swapBuffers();

  // Delivers pending host events to the view: touches, text input, resizes,
  // activity changes, controller connections. Headless has none.
  void pollEvents();
  void setTarget(GLView* view) { target_ = view; }
  GLView* getTarget() const { return target_; }
  // Text input on or off (the engine's keyboard request).
  void setKeyboardOpen(bool open);
  bool isKeyboardOpen() const { return keyboardOpen_; }

  // ---- the on-screen keyboard ----
  // The host keyboard covers the bottom of the view; opening and closing text
  // input send the will/did show and hide notifications with its rectangles in
  // GL coordinates over kKeyboardAnimation seconds.
  static constexpr float kKeyboardAnimation = 0.25f;
  // Keyboard height as a fraction of the view's height (Options; 0 to 1).
  void setKeyboardHeightFraction(float fraction);
  float getKeyboardHeightFraction() const { return keyboardFraction_; }
  bool isKeyboardShown() const { return keyboardOpen_; }
  // Sends the last shown notification again (another field took the focus).
  void doAnimationWhenAnotherEditBeClicked();
  // Slides the presented picture and the touch points up by a distance in GL
  // points over a duration; a distance of 0 or less slides back to rest.
  void doAnimationWhenKeyboardMove(float duration, float distance);
  // Advances the slide by a frame's time.
  void advanceSlide(float dt);
  float getSlideOffset() const { return slideOffset_; }  // pixels, up
  float getSlideTarget() const { return slideTo_; }

  // The native text view typing goes to while it is first responder (null:
  // the engine's input-method dispatcher).
  void setTextResponder(HostTextResponder* responder) {
    if (responder != textResponder_) ++typingRound_;
    textResponder_ = responder;
  }
  HostTextResponder* getTextResponder() const { return textResponder_; }
  bool shouldClose() const { return shouldClose_; }

  // Host window events beyond touches and text, to every listener in the order
  // they were added: the window changed size; it became inactive (minimised or
  // hidden) or active again. The engine's GL view and the application each
  // listen, so adopting the view takes nobody's place. A listener may add or
  // remove listeners; one removed during an event is not called for it.
  using ResizeListener = std::function<void(int width, int height)>;
  using ActiveListener = std::function<void(bool active)>;
  // Ids from 1; removeListener takes either kind.
  int addResizeListener(ResizeListener listener);
  int addActiveListener(ActiveListener listener);
  void removeListener(int id);
  // Active from creation until the window is minimised or hidden.
  bool isActive() const { return active_; }
  // Ends every delivery: no target, no listeners (the GL view ended while its
  // events were being delivered).
  void detach();

  // Called by the surfaces while they translate events.
  void touchBegan(long long id, float x, float y);
  void touchMoved(long long id, float x, float y);
  void touchEnded(long long id, float x, float y);
  void textInput(const char* utf8);
  void textEditing(const char* utf8);
  void deleteBackward();
  void returnKey();
  // Ctrl+V: the desktop clipboard's text (as its owner gives it now) to the
  // text input that is on, when the owner answers; nowhere when the typing has
  // ended or gone to another view by then.
  void paste();
  // A key that moves or edits inside the attached text field (EventKeyboard's
  // code): a native text view typed into moves its caret or deletes forward;
  // any other field gets it through the input-method dispatcher.
  void controlKey(int keyCode);
  // A key the engine knows (EventKeyboard's code) went down or up.
  void keyChanged(int keyCode, bool pressed);
  void resized(int width, int height);
  // Only a change reaches the listeners: a window minimised is also hidden.
  void activeChanged(bool active);
  void requestClose() { shouldClose_ = true; }

 private:
  explicit NativeGLView(const Options& options);

  Options options_;
  std::unique_ptr<Surface> surface_;
  GLView* target_ = nullptr;
  bool keyboardOpen_ = false;
  bool shouldClose_ = false;
  bool active_ = true;
  struct Listener {
    int id;
    ResizeListener resize;
    ActiveListener active;
  };
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;
  std::string markedText_;
  HostTextResponder* textResponder_ = nullptr;
  // Held by the view alone: answers that come after it has gone find it expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Changes whenever the typing opens, closes or goes to another view: a paste
  // answered later lands only in the typing it was asked for.
  unsigned long typingRound_ = 0;
  // Touches that began on the native text view: its own, never the game's.
  std::set<long long> textViewTouches_;
  float keyboardFraction_ = 0.4f;
  IMEKeyboardNotificationInfo lastShown_;
  float slideFrom_ = 0;
  float slideTo_ = 0;
  float slideOffset_ = 0;
  float slideDuration_ = 0;
  float slideElapsed_ = 0;

  void sendKeyboardNotifications(bool show);
  // A touch begins on the game while the keyboard is shown: the native text view
  // holding it resigns, so its editing ends.
  void handleTouchesAfterKeyboardShow();
  bool touchOnTextView(float x, float y) const;
  void eachListener(bool (*wanted)(const Listener&), const std::function<void(const Listener&)>& call);
  Rect keyboardRectInGL(bool onScreen) const;
};

class NativeGLView::Surface {
 public:
  virtual ~Surface() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual int samples() const = 0;
  virtual PresentPath presentPath() const { return PresentPath::Offscreen; }
  virtual unsigned long x11Window() const { return 0; }
  virtual bool isCurrent() const = 0;
  virtual bool makeCurrent() = 0;
  virtual unsigned framebuffer() const = 0;
  virtual void present() = 0;
  virtual void pollEvents(NativeGLView& view) {}
  virtual void setTextInput(bool on) {}
};

// The flavours; null with a log line on failure.
std::unique_ptr<NativeGLView::Surface> createHeadlessSurface(const NativeGLView::Options& options);
std::unique_ptr<NativeGLView::Surface> createWindowSurface(const NativeGLView::Options& options);

}  // namespace gx
