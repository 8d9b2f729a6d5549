// The window flavour of the native view: an SDL2 window with an OpenGL ES 2
// context, through GLX where the display allows, else through EGL. The mouse
// (while a button is held) and each finger become touches; SDL text input feeds
// the IME; the back and menu keys and a game controller's D-pad become keyboard
// events; size and minimise changes reach the view.
#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <map>

#include "base/Log.h"
#include "base/MainThreadPlace.h"
#include "platform/host/ControllerConnection.h"
#include "platform/host/DesktopOpener.h"
#include "platform/host/DisplayEnds.h"
#include "platform/host/HostKeys.h"
#include "platform/host/NativeGLView.h"

namespace gx {

namespace {

// Touch ids: the mouse is one finger of its own; SDL finger ids are offset so the
// two never meet.
constexpr long long kMouseTouchId = 1;
constexpr long long kFingerIdBase = 0x10000;

class WindowSurface : public NativeGLView::Surface {
 public:
  ~WindowSurface() override {
    // A window or connection gone from outside is left to the process's end:
    // taking it down would wait on the connection or bring its errors back to
    // Xlib's default handler, which exits.
    if (host::displayEnd() != host::DisplayEnd::Intact) return;
    const MainThreadPlace place("the X display");
    host::stopWatchingDisplayEnds(display_);
    for (auto& entry : controllers_) SDL_GameControllerClose(entry.second);
    controllers_.clear();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) {
      SDL_DestroyWindow(window_);
      gx::log("NativeGLView: the window is closed");
    }
    if (initialised_) {
      SDL_QuitSubSystem(kSubsystems);
      // The last user also lets SDL drop its session-bus connection.
      if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
  }

  bool open(const NativeGLView::Options& options) {
    const MainThreadPlace place("the window's making");
    // Fingers and the mouse are told apart here; SDL must not mirror one as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
      gx::log("NativeGLView: SDL video is not available: %s", SDL_GetError());
      return false;
    }
    initialised_ = true;
    SDL_StopTextInput();  // the engine opens the keyboard when it wants text

    // GLX first: software GL there hands frames to the X server through shared
    // memory, where EGL sends each one through the socket. Both give a GL ES
    // context, so the engine's GL entry points stay the same.
    for (const bool forceEgl : {false, true}) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, forceEgl ? "1" : "0", SDL_HINT_OVERRIDE);
      if (createWindowAndContext(options) || !host::displayUsable()) break;
    }
    SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    // A display that went away meanwhile makes no window, whatever the GL
    // library answered on its broken connection.
    if (!host::displayUsable()) {
      gx::log("NativeGLView: the X display went away while the window was being made");
      return false;
    }
    if (!context_) {
      gx::log("NativeGLView: cannot create a GL ES 2 window: %s", SDL_GetError());
      return false;
    }
    // SDL itself turns to EGL when the display's GLX has no GL ES contexts; an
    // EGL context is its own handle.
    presentPath_ = eglGetCurrentContext() == static_cast<EGLContext>(context_) ? NativeGLView::PresentPath::Egl
                                                                               : NativeGLView::PresentPath::Glx;
    if (presentPath_ == NativeGLView::PresentPath::Egl) {
      gx::log("NativeGLView: the display offers no GL ES 2 context through GLX; presenting through EGL");
    }
    if (SDL_GL_MakeCurrent(window_, context_) != 0) return false;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    glViewport(0, 0, width_, height_);
    return true;
  }

  NativeGLView::PresentPath presentPath() const override { return presentPath_; }
  unsigned long x11Window() const override { return xWindow_; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  int samples() const override { return samples_; }
  bool isCurrent() const override { return SDL_GL_GetCurrentContext() == context_; }
  bool makeCurrent() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
  unsigned framebuffer() const override { return 0; }
  // Nothing is handed to a connection that broke: the GL library's own writes
  // to it do not return.
  void present() override {
    const MainThreadPlace place("the X display");
    if (host::displayUsable()) SDL_GL_SwapWindow(window_);
  }
  void setTextInput(bool on) override {
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
  }

  void pollEvents(NativeGLView& view) override {
    SDL_Event event;
    for (;;) {
      {
        const MainThreadPlace place("the X display");
        if (!SDL_PollEvent(&event)) break;
      }
      handle(view, event);
    }
  }

 private:
  static constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

  // The X connection and window, watched for their end from outside from the
  // window's first moment (its GL context is made on that connection); the
  // window's own destroy notice comes among the window system's events.
  void watchDisplay() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    display_ = info.info.x11.display;
    xWindow_ = static_cast<unsigned long>(info.info.x11.window);
    host::watchDisplayEnds(display_, xWindow_);
  }

  // The window and its context with the buffers the options ask for; false
  // (nothing left open) when this GL library cannot make them.
  bool createWindowAndContext(const NativeGLView::Options& options) {
    const bool rgb565 = options.pixelFormat == NativeGLView::kRGB565;
    const bool depthStencil = options.depthFormat == NativeGLView::kDepth24Stencil8;
    for (int attempt = 0; attempt < 2 && !context_; ++attempt) {
      // The second attempt drops multisampling, which not every display offers.
      const bool msaa = attempt == 0 && options.multiSampling && options.samples > 0;
      if (attempt == 1 && !(options.multiSampling && options.samples > 0)) break;
      SDL_GL_ResetAttributes();
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
      SDL_GL_SetAttribute(SDL_GL_RED_SIZE, rgb565 ? 5 : 8);
      SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, rgb565 ? 6 : 8);
      SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, rgb565 ? 5 : 8);
      SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, rgb565 ? 0 : 8);
      SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.depthFormat == 0 ? 0 : (depthStencil ? 24 : 16));
      SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, depthStencil ? 8 : 0);
      SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
      SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa ? 1 : 0);
      SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa ? options.samples : 0);
      window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                 options.width, options.height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
      if (window_) {
        watchDisplay();
        context_ = SDL_GL_CreateContext(window_);
      }
      if (!context_ && window_) {
        // Destroying the window also unloads the GL library, so the next try may
        // pick another. Its end is ours, not another program's.
        host::watchDisplayEnds(display_, 0);
        xWindow_ = 0;
        if (host::displayUsable()) SDL_DestroyWindow(window_);
        window_ = nullptr;
        if (!host::displayUsable()) break;
      }
      if (context_) samples_ = msaa ? options.samples : 0;
    }
    return context_ != nullptr;
  }

  void handle(NativeGLView& view, const SDL_Event& event) {
    // What the player pressed may open one link outside the game.
    if ((event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID) ||
        event.type == SDL_FINGERDOWN || (event.type == SDL_KEYDOWN && !event.key.repeat)) {
      host::notePlayerPress();
    }
    switch (event.type) {
      case SDL_QUIT:
        view.requestClose();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        view.touchBegan(kMouseTouchId, pixelX(event.button.x), pixelY(event.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        view.touchMoved(kMouseTouchId, pixelX(event.motion.x), pixelY(event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            !mouseDown_) {
          break;
        }
        mouseDown_ = false;
        view.touchEnded(kMouseTouchId, pixelX(event.button.x), pixelY(event.button.y));
        break;
      case SDL_FINGERDOWN:
        view.touchBegan(kFingerIdBase + event.tfinger.fingerId, event.tfinger.x * width_,
                        event.tfinger.y * height_);
        break;
      case SDL_FINGERMOTION:
        view.touchMoved(kFingerIdBase + event.tfinger.fingerId, event.tfinger.x * width_,
                        event.tfinger.y * height_);
        break;
      case SDL_FINGERUP:
        view.touchEnded(kFingerIdBase + event.tfinger.fingerId, event.tfinger.x * width_,
                        event.tfinger.y * height_);
        break;
      case SDL_TEXTINPUT:
        view.textInput(event.text.text);
        break;
      case SDL_TEXTEDITING:
        view.textEditing(event.edit.text);
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE && SDL_IsTextInputActive()) {
          view.deleteBackward();
          break;
        }
        if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
            SDL_IsTextInputActive() && view.getTextResponder()) {
          view.returnKey();
          break;
        }
        if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) &&
            !(event.key.keysym.mod & KMOD_ALT) && SDL_IsTextInputActive()) {
          view.paste();
          break;
        }
        if (SDL_IsTextInputActive()) {
          const bool numLock = (event.key.keysym.mod & KMOD_NUM) != 0;
          if (const int control = hostTextControlKeyCode(event.key.keysym.sym, numLock); control != 0) {
            view.controlKey(control);
            // Escape stays a keyboard event too; the other keys belong to the field.
            if (event.key.keysym.sym != SDLK_ESCAPE) break;
          }
        }
        // Held keys repeat downs; listeners see one press per stroke.
        if (const int code = hostKeyCode(event.key.keysym.sym); code != 0 && !event.key.repeat) {
          view.keyChanged(code, true);
        }
        break;
      case SDL_KEYUP:
        if (const int code = hostKeyCode(event.key.keysym.sym); code != 0) view.keyChanged(code, false);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        openController(event.cdevice.which);
        ControllerConnectionHandler::notify(true, event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        closeController(event.cdevice.which);
        ControllerConnectionHandler::notify(false, event.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const int code = hostControllerKeyCode(event.cbutton.button); code != 0) {
          view.keyChanged(code, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
      case SDL_WINDOWEVENT:
        handleWindowEvent(view, event.window);
        break;
      case SDL_SYSWMEVENT:
        if (event.syswm.msg && event.syswm.msg->subsystem == SDL_SYSWM_X11 &&
            event.syswm.msg->msg.x11.event.type == DestroyNotify &&
            event.syswm.msg->msg.x11.event.xdestroywindow.window == xWindow_) {
          host::noteWindowDestroyed();
          view.requestClose();
        }
        break;
      default:
        break;
    }
  }

  // A controller sends button events only while it is open. Added events carry
  // the device index, removed ones the instance id.
  void openController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    auto it = controllers_.find(id);
    if (it != controllers_.end()) {
      SDL_GameControllerClose(controller);  // already open: SDL counts each open
      return;
    }
    controllers_.emplace(id, controller);
  }
  void closeController(SDL_JoystickID id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
  }

  void handleWindowEvent(NativeGLView& view, const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        if (w <= 0 || h <= 0 || (w == width_ && h == height_)) break;
        width_ = w;
        height_ = h;
        view.resized(w, h);
        break;
      }
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        view.activeChanged(false);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        view.activeChanged(true);
        break;
      default:
        break;
    }
  }

  // Window coordinates to drawable pixels (they differ on high-density screens).
  // The ratio comes from the window's and the drawable's sizes as they are now,
  // never from the size last handled: a click queued before a resize is read
  // after SDL has taken the new window size, and mixing the two would move it.
  float pixelX(int x) const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return w > 0 && dw > 0 ? static_cast<float>(x) * dw / w : static_cast<float>(x);
  }
  float pixelY(int y) const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return h > 0 && dh > 0 ? static_cast<float>(y) * dh / h : static_cast<float>(y);
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  void* display_ = nullptr;
  unsigned long xWindow_ = 0;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  bool initialised_ = false;
  bool mouseDown_ = false;
  int width_ = 0, height_ = 0;
  int samples_ = 0;
  NativeGLView::PresentPath presentPath_ = NativeGLView::PresentPath::Egl;
};

}  // namespace

std::unique_ptr<NativeGLView::Surface> createWindowSurface(const NativeGLView::Options& options) {
  std::unique_ptr<WindowSurface> surface(new WindowSurface());
  if (!surface->open(options)) return nullptr;
  return surface;
}

}  // namespace gx
