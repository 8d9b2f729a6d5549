#include "platform/GLViewImpl.h"

#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/Application.h"
#include "platform/host/AudioSession.h"
#include "platform/host/DeviceProfile.h"
#include "platform/host/DirectorCaller.h"
#include "platform/host/HostTextResponder.h"
#include "platform/host/NativeGLView.h"

namespace gx {

namespace {

unsigned s_pixelFormat = NativeGLView::kRGB565;
unsigned s_depthFormat = NativeGLView::kDepth16;
bool s_useWindow = false;

}  // namespace

void GLViewImpl::convertAttrs() {
  const GLContextAttrs a = getGLContextAttrs();
  if (a.redBits == 8 && a.greenBits == 8 && a.blueBits == 8 && a.alphaBits == 8) {
    s_pixelFormat = NativeGLView::kRGBA8;
  } else if (a.redBits == 5 && a.greenBits == 6 && a.blueBits == 5 && a.alphaBits == 0) {
    s_pixelFormat = NativeGLView::kRGB565;
  }
  if (a.depthBits == 24 && a.stencilBits == 8) {
    s_depthFormat = NativeGLView::kDepth24Stencil8;
  } else if (a.depthBits == 0 && a.stencilBits == 0) {
    s_depthFormat = 0;
  }
}

unsigned GLViewImpl::getPixelFormat() { return s_pixelFormat; }
unsigned GLViewImpl::getDepthFormat() { return s_depthFormat; }
void GLViewImpl::setUseWindow(bool window) { s_useWindow = window; }
bool GLViewImpl::getUseWindow() { return s_useWindow; }

GLViewImpl* GLViewImpl::createWithEAGLView(std::unique_ptr<NativeGLView> nativeView) {
  if (!nativeView) return nullptr;
  GLViewImpl* view = new (std::nothrow) GLViewImpl();
  if (!view) return nullptr;
  view->adopt(std::move(nativeView));
  view->autorelease();
  return view;
}

GLViewImpl* GLViewImpl::create(const std::string& name) { return createWithFullScreen(name); }

GLViewImpl* GLViewImpl::createWithFullScreen(const std::string& name) {
  GLViewImpl* view = new (std::nothrow) GLViewImpl();
  if (!view) return nullptr;
  if (!view->initWithFullScreen(name)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

GLViewImpl* GLViewImpl::createWithRect(const std::string& name, const Rect& rect, float) {
  GLViewImpl* view = new (std::nothrow) GLViewImpl();
  if (!view) return nullptr;
  if (!view->initWithRect(name, rect)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool GLViewImpl::initWithFullScreen(const std::string& name) {
  const Size screen = DeviceProfile::get().screenSizeInPoints();
  return initWithRect(name, Rect(0, 0, screen.width, screen.height));
}

bool GLViewImpl::initWithRect(const std::string& name, const Rect& rect) {
  convertAttrs();
  NativeGLView::Options options;
  options.flavour = s_useWindow ? NativeGLView::Flavour::Window : NativeGLView::Flavour::Headless;
  options.width = static_cast<int>(rect.size.width);
  options.height = static_cast<int>(rect.size.height);
  options.pixelFormat = s_pixelFormat;
  options.depthFormat = s_depthFormat;
  options.title = name.empty() ? "tolvik" : name;
  std::unique_ptr<NativeGLView> nativeView = NativeGLView::create(options);
  if (!nativeView) return false;
  adopt(std::move(nativeView));
  return true;
}

void GLViewImpl::adopt(std::unique_ptr<NativeGLView> nativeView) {
  nativeView_ = std::move(nativeView);
  nativeView_->setTarget(this);
  // Beside whoever listens already (the application controller).
  nativeView_->addResizeListener([this](int width, int height) { onNativeResize(width, height); });
  nativeView_->addActiveListener([](bool active) {
    DirectorCaller* caller = DirectorCaller::sharedDirectorCaller();
    if (active) caller->appDidBecomeActive();
    else caller->appDidBecomeInactive();
    AudioSession::applicationActiveChanged(active);
  });
  const float width = static_cast<float>(nativeView_->getWidth());
  const float height = static_cast<float>(nativeView_->getHeight());
  frameSize_ = Size(width, height);
  designResolutionSize_ = frameSize_;
}

GLViewImpl::~GLViewImpl() {
  if (nativeView_) nativeView_->setTarget(nullptr);
}

// Gives up the owner's reference once: a second end (a script calling it again
// on a view someone else still holds) would release a reference it never had.
void GLViewImpl::end() {
  if (!nativeView_) return;
  DirectorCaller::destroy();
  if (delivering_ > 0) {
    // Ended by one of its own events: the native view is still inside its
    // delivery loop and goes once that returns; the rest reach nobody.
    nativeView_->detach();
    endedNativeView_ = std::move(nativeView_);
  } else {
    nativeView_.reset();
  }
  release();
}

void GLViewImpl::swapBuffers() {
  if (!nativeView_) return;
  nativeView_->swapBuffers();
  const float before = nativeView_->getSlideOffset();
  Director* director = Director::peekInstance();
  nativeView_->advanceSlide(director ? director->getDeltaTime() : 0);
  if (nativeView_->getSlideOffset() != before && director && director->getOpenGLView() == this) {
    director->setViewport();
  }
}

void GLViewImpl::setViewPortInPoints(float x, float y, float w, float h) {
  const float lift = nativeView_ && scaleY_ > 0 ? nativeView_->getSlideOffset() / scaleY_ : 0;
  GLView::setViewPortInPoints(x, y + lift, w, h);
}

void GLViewImpl::setIMEKeyboardState(bool open) {
  if (!nativeView_) return;
  HostTextResponder* responder = nativeView_->getTextResponder();
  if (open) {
    // The engine's own text field takes the typing from a native text view.
    if (responder) responder->resignFirstResponder();
  } else if (responder) {
    // A native text view holds the typing (another field let go of the engine's
    // keyboard): it stays open until that view resigns.
    return;
  }
  nativeView_->setKeyboardOpen(open);
}

bool GLViewImpl::windowShouldClose() { return nativeView_ && nativeView_->shouldClose(); }

void GLViewImpl::pollEvents() {
  if (!nativeView_) return;
  // A listener may end this view (a script, the application): it and its native
  // view stay until the delivery is over.
  retain();
  ++delivering_;
  nativeView_->pollEvents();
  if (--delivering_ == 0) endedNativeView_.reset();
  release();
}

bool GLViewImpl::setContentScaleFactor(float factor) {
  if (!Director::acceptsContentScaleFactor(factor)) {
    gx::log("GLView: content scale factor %g refused (from %g to %g); the scale stays %g x %g", factor,
            Director::kMinContentScaleFactor, Director::kMaxContentScaleFactor, scaleX_, scaleY_);
    return false;
  }
  scaleX_ = scaleY_ = factor;
  return true;
}

float GLViewImpl::getContentScaleFactor() const {
  return nativeView_ ? nativeView_->getContentScaleFactor() : 1.0f;
}

// The window changed size: the frame follows, the policy is applied to it, the
// application hears of it and, while animating, a frame is drawn at once.
void GLViewImpl::onNativeResize(int width, int height) {
  frameSize_ = Size(static_cast<float>(width), static_cast<float>(height));
  applyResolutionPolicy();
  if (Application* application = Application::getInstance()) {
    application->applicationScreenSizeChanged(width, height);
  }
  Director* director = Director::peekInstance();
  if (director && director->isValid() && director->getOpenGLView() == this) director->drawScene();
}

}  // namespace gx
