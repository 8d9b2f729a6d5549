#include "sdk/SdkOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/GLView.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/View.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "scene/ClippingNode.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"
#include "sdk/SdkMirror.h"
#include "sdk/SdkMirrorDraw.h"
#include "sdk/SdkScissorNode.h"

namespace tolvik {

namespace {

using vx::kit::View;

// Springs settle fast and overshoot a little; the rest ease in and out.
double overlayEase(double t, bool spring) {
  t = std::clamp(t, 0.0, 1.0);
  if (spring) return 1 - std::pow(1 - t, 3);
  return t * t * (3 - 2 * t);
}

// What a running animation shows of a view: each property it changes mixed
// from its value before to its value after; the others as `base` has them (the
// view's model values, or another animation's): a toast that fades while a
// resize moves it is drawn where it now is.
View::AnimatableState overlayMix(View::AnimatableState base, const View::AnimatableState& a,
                                 const View::AnimatableState& b, double f) {
  auto mix = [f](double x, double y) { return x + (y - x) * f; };
  auto mixInto = [&](double& into, double x, double y) {
    if (x != y) into = mix(x, y);
  };
  if (a.center != b.center) base.center = {mix(a.center.x, b.center.x), mix(a.center.y, b.center.y)};
  if (a.bounds != b.bounds) {
    base.bounds = vx::kit::Rect(mix(a.bounds.origin.x, b.bounds.origin.x), mix(a.bounds.origin.y, b.bounds.origin.y),
                                mix(a.bounds.size.width, b.bounds.size.width),
                                mix(a.bounds.size.height, b.bounds.size.height));
  }
  if (a.translation != b.translation)
    base.translation = {mix(a.translation.x, b.translation.x), mix(a.translation.y, b.translation.y)};
  mixInto(base.alpha, a.alpha, b.alpha);
  if (a.backgroundColor != b.backgroundColor) {
    base.backgroundColor = {mix(a.backgroundColor.red, b.backgroundColor.red),
                            mix(a.backgroundColor.green, b.backgroundColor.green),
                            mix(a.backgroundColor.blue, b.backgroundColor.blue),
                            mix(a.backgroundColor.alpha, b.backgroundColor.alpha)};
  }
  mixInto(base.scaleX, a.scaleX, b.scaleX);
  mixInto(base.scaleY, a.scaleY, b.scaleY);
  mixInto(base.rotation, a.rotation, b.rotation);
  return base;
}

}  // namespace

struct SdkPresentation {
  // Views animated in a frame, each held weakly: a toast or HUD that removes
  // itself when its fade ends is freed before the next sync, and only live
  // views are walked from.
  using Animated = std::unordered_map<const View*, std::weak_ptr<const View>>;
  std::unordered_map<const View*, View::AnimatableState> states;
  // Views with a presentation this frame or the last (the last frame's must
  // go back to their model values), and the ancestors of both: the sync walks
  // into them whatever their revisions say.
  std::unordered_set<const View*> walk;
  Animated animatedBefore;
  Animated animatedNow;
};

SdkOverlay* SdkOverlay::create(std::shared_ptr<vx::kit::TextRasteriser> rasteriser) {
  auto* overlay = new (std::nothrow) SdkOverlay();
  if (overlay && overlay->initOverlay(std::move(rasteriser))) {
    overlay->autorelease();
    return overlay;
  }
  delete overlay;
  return nullptr;
}

bool SdkOverlay::initOverlay(std::shared_ptr<vx::kit::TextRasteriser> rasteriser) {
  if (!init()) return false;
  rasteriser_ = std::move(rasteriser);
  presentation_ = std::make_unique<SdkPresentation>();
  const char* logState = std::getenv("TOLVIK_LOG_SDK_STATE");
  logState_ = logState && *logState && std::string(logState) != "0";
  setAnchorPoint(gx::Vec2(0, 0));
  setCascadeOpacityEnabled(true);
  installTouchListener();
  installFrameListeners();
  return true;
}

SdkOverlay::~SdkOverlay() {
  removeFrameListeners();
  removeTouchListener();
  if (textInputOn_) setTextInput(false);
}

void SdkOverlay::visit(gx::Renderer* renderer, const gx::Mat4& parentTransform, uint32_t parentFlags) {
  if (drawingOnTop_) gx::Node::visit(renderer, parentTransform, parentFlags);
}

void SdkOverlay::visitOnTop(gx::Renderer* renderer, const gx::Mat4& parentTransform, uint32_t parentFlags) {
  drawingOnTop_ = true;
  gx::Node::visit(renderer, parentTransform, parentFlags);
  drawingOnTop_ = false;
}

std::size_t SdkOverlay::mirrorCount() const {
  std::size_t n = 0;
  for (const auto& [key, mirror] : windows_) n += mirror->count();
  return n;
}

void SdkOverlay::sync() {
  if (!vx::kit::UiHost::installed()) {
    for (auto& [key, mirror] : windows_) mirror->holder->removeFromParent();
    windows_.clear();
    return;
  }
  vx::kit::UiHost& host = vx::kit::UiHost::get();
  // The kit's screen fills the window at every size, whatever the game's
  // design resolution makes of the window: its points and scale follow the
  // window's pixels, and the node undoes the design units' own scale.
  gx::GLView* view = nullptr;
  if (gx::Director* director = gx::Director::peekInstance()) view = director->getOpenGLView();
  if (view) host.fitScreenTo(view->getFrameSize().width, view->getFrameSize().height);
  const vx::kit::DeviceProfile& profile = host.profile();
  screenHeight_ = profile.screenPoints.height;
  textScale_ = profile.scale > 0 ? profile.scale : 1;
  float unitX = 1, unitY = 1;  // pixels per design unit
  gx::Vec2 corner;             // the frame's bottom-left corner in design units
  if (view && view->getScaleX() > 0 && view->getScaleY() > 0) {
    unitX = view->getScaleX();
    unitY = view->getScaleY();
    const gx::Rect viewport = view->getViewPortRect();
    corner = gx::Vec2(-viewport.origin.x / unitX, -viewport.origin.y / unitY);
  }
  const gx::Vec2 scale(static_cast<float>(textScale_) / unitX, static_cast<float>(textScale_) / unitY);
  const bool rescaled = scale != pointScale_ || redrawAll_;
  mirrorChanged_ = rescaled;
  redrawAll_ = false;
  pointScale_ = scale;
  setScaleX(scale.x);
  setScaleY(scale.y);
  setPosition(corner);

  // Presentation values of running animations on the SDK clock.
  SdkPresentation& p = *presentation_;
  p.states.clear();
  SdkPresentation::Animated animated;
  if (vx::Host::installed()) {
    const double now = static_cast<double>(vx::Host::get().clock().steadyNow()) / 1e9;
    for (const auto& running : host.animator().runningAnimations()) {
      const double start = static_cast<double>(running.startNanos) / 1e9 + std::max(0.0, running.spec.delay);
      const double duration = std::max(running.spec.duration, 1e-9);
      const double f = overlayEase((now - start) / duration, running.spec.spring);
      for (const auto& track : running.tracks) {
        auto known = p.states.find(track.view.get());
        const View::AnimatableState base = known != p.states.end() ? known->second : track.view->animatableState();
        p.states[track.view.get()] = overlayMix(base, track.from, track.to, f);
        animated.emplace(track.view.get(), track.view);
      }
    }
  }
  p.walk.clear();
  // A live view's superviews are live: a view going clears its subviews' links.
  for (const auto* set : {&animated, &p.animatedNow}) {
    for (const auto& [key, weak] : *set) {
      const std::shared_ptr<const View> view = weak.lock();
      for (const View* a = view.get(); a && p.walk.insert(a).second; a = a->superview()) {
      }
    }
  }
  p.animatedBefore = std::move(p.animatedNow);
  for (auto it = p.animatedBefore.begin(); it != p.animatedBefore.end();)
    it = it->second.expired() ? p.animatedBefore.erase(it) : std::next(it);
  p.animatedNow = std::move(animated);

  // Windows back to front; the game's window is drawn too (toasts and the
  // floating button live on it), its own background never.
  std::vector<std::shared_ptr<vx::kit::Window>> order = host.windows();
  std::reverse(order.begin(), order.end());
  // A view in the keyboard's place (the sticker keyboard) lies over them all.
  if (auto keyboard = host.keyboardWindow()) order.push_back(std::move(keyboard));
  std::set<const View*> seen;
  int z = 0;
  for (const auto& window : order) {
    seen.insert(window.get());
    auto& slot = windows_[window.get()];
    if (!slot) {
      slot = std::make_unique<SdkMirror>(window);
      addChild(slot->holder);
    }
    slot->holder->setLocalZOrder(z++);
    syncView(*slot, *window, screenHeight_, 0, 0, rescaled);
  }
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    it->second->holder->removeFromParent();
    it = windows_.erase(it);
    mirrorChanged_ = true;
  }
  syncTextInput();
  // This frame draws what the last one drew, nothing moves or is held down, no
  // screen is on its way in or out and no page is still to show what it loads.
  atRest_ = !mirrorChanged_ && host.animator().activeCount() == 0 && touches_.empty() &&
            vx::kit::ViewController::transitionsRunning() == 0 && vx::kit::EmbeddedWebView::pagesDrawing() == 0;
  if (logState_) logState();
}

void SdkOverlay::logState() {
  const int settled = atRest_;
  // The window's size it rests at: a resize that keeps the screen's points (the
  // same shape) changes no view, so a new size alone is a new rest to tell.
  gx::Director* director = gx::Director::peekInstance();
  gx::GLView* view = director ? director->getOpenGLView() : nullptr;
  const gx::Size frame = view ? view->getFrameSize() : gx::Size();
  if (settled == loggedSettled_ && (!settled || frame.equals(loggedFrame_))) return;
  loggedSettled_ = settled;
  if (!settled) {
    gx::log("sdk overlay: busy");
    return;
  }
  loggedFrame_ = frame;
  gx::log("sdk overlay: settled at %dx%d", static_cast<int>(std::lround(frame.width)),
          static_cast<int>(std::lround(frame.height)));
}

void SdkOverlay::setTextOmitted(std::unordered_set<const View*> views) {
  if (views == textOmitted_) return;
  textOmitted_ = std::move(views);
  redrawAll_ = true;
}

void SdkOverlay::syncView(SdkMirror& mirror, const View& view, double parentHeight, double originX, double originY,
                          bool force) {
  const SdkPresentation& p = *presentation_;
  const bool moved = mirror.parentHeight != parentHeight || mirror.originX != originX || mirror.originY != originY;
  if (!force && !moved && mirror.seenSubtree == view.subtreeRevision() && !p.walk.count(&view)) return;
  const bool presented = p.animatedNow.count(&view) > 0 || p.animatedBefore.count(&view) > 0;
  if (force || moved || presented || mirror.seenRevision != view.revision()) {
    applyOwn(mirror, view, parentHeight, originX, originY);
    mirror.seenRevision = view.revision();
    mirrorChanged_ = true;
  }
  mirror.parentHeight = parentHeight;
  mirror.originX = originX;
  mirror.originY = originY;
  if (view.isHidden()) {
    // Hidden subtrees wait; they are compared again when shown. A redraw of
    // everything that passes them by is owed to them then: their own
    // revisions have not changed since they were last drawn.
    mirror.seenSubtree = 0;
    if (force) mirror.redrawOwed = true;
    return;
  }
  if (mirror.redrawOwed) {
    mirror.redrawOwed = false;
    force = true;
  }
  // Children in subview order, reusing the mirrors of views still there.
  const auto& subviews = view.subviews();
  std::vector<std::unique_ptr<SdkMirror>> next;
  next.reserve(subviews.size());
  bool reordered = subviews.size() != mirror.children.size();
  for (std::size_t i = 0; i < subviews.size(); ++i) {
    const View* key = subviews[i].get();
    std::unique_ptr<SdkMirror> child;
    if (i < mirror.children.size() && mirror.children[i] && mirror.children[i]->key == key) {
      child = std::move(mirror.children[i]);
    } else {
      reordered = true;
      for (auto& old : mirror.children) {
        if (old && old->key == key) {
          child = std::move(old);
          break;
        }
      }
    }
    if (!child) {
      child = std::make_unique<SdkMirror>(subviews[i]);
      mirror.container->addChild(child->holder);
    }
    if (reordered) child->holder->setLocalZOrder(static_cast<int>(i));
    next.push_back(std::move(child));
  }
  for (auto& old : mirror.children) {
    if (!old) continue;
    old->holder->removeFromParent();
    mirrorChanged_ = true;
  }
  mirror.children = std::move(next);
  const vx::kit::Rect bounds = view.bounds();
  for (std::size_t i = 0; i < subviews.size(); ++i) {
    const View& child = *subviews[i];
    syncView(*mirror.children[i], child, bounds.size.height, bounds.origin.x, bounds.origin.y, force);
  }
  mirror.seenSubtree = view.subtreeRevision();
}

void SdkOverlay::applyOwn(SdkMirror& mirror, const View& view, double parentHeight, double originX, double originY) {
  auto it = presentation_->states.find(&view);
  const View::AnimatableState state = it != presentation_->states.end() ? it->second : view.animatableState();
  gx::Node* holder = mirror.holder;
  const bool isGameWindow = vx::kit::UiHost::get().gameWindow().get() == &view;
  holder->setVisible(!view.isHidden());
  const double w = state.bounds.size.width, h = state.bounds.size.height;
  holder->setContentSize(gx::Size(static_cast<float>(w), static_cast<float>(h)));
  holder->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
  const double cx = state.center.x + state.translation.x - originX;
  const double cy = state.center.y + state.translation.y - originY;
  holder->setPosition(gx::Vec2(static_cast<float>(cx), static_cast<float>(parentHeight - cy)));
  holder->setScale(static_cast<float>(state.scaleX), static_cast<float>(state.scaleY));
  // Both turn clockwise on screen, the node in degrees.
  holder->setRotation(static_cast<float>(state.rotation * 180 / M_PI));
  holder->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(state.alpha, 0.0, 1.0) * 255)));

  // Shadow and background, in the shape of the view's mask where it has one.
  const vx::kit::Layer& layer = view.layer();
  const gx::Rect box(0, 0, static_cast<float>(w), static_cast<float>(h));
  const double radius = layer.mask ? layer.mask->radius : layer.cornerRadius;
  const unsigned corners = layer.mask ? layer.mask->corners : layer.maskedCorners;
  mirror.decor->clear();
  if (!isGameWindow) {
    // The shadow of the view's own background: a clear view casts none here.
    if (layer.shadowOpacity > 0 && !layer.masksToBounds && state.backgroundColor.alpha > 0) {
      gx::Rect shadow = box;
      shadow.origin.x += static_cast<float>(layer.shadowOffset.width);
      shadow.origin.y -= static_cast<float>(layer.shadowOffset.height);
      sdk::drawRoundedRect(mirror.decor, shadow, radius, corners,
                           sdk::mirrorColor(layer.shadowColor, layer.shadowOpacity));
    }
    sdk::drawRoundedRect(mirror.decor, box, radius, corners, sdk::mirrorColor(state.backgroundColor));
  }
  mirror.border->clear();
  if (layer.borderWidth > 0) {
    sdk::drawRoundedRing(mirror.border, box, radius, corners, layer.borderWidth, sdk::mirrorColor(layer.borderColor));
  }
  applyClip(mirror, view);
  applyContent(mirror, view);
}

void SdkOverlay::applyClip(SdkMirror& mirror, const View& view) {
  const vx::kit::Layer& layer = view.layer();
  // A mask clips as the view's own bounds do, in its shape.
  const double radius = layer.mask ? layer.mask->radius : layer.cornerRadius;
  const unsigned corners = layer.mask ? layer.mask->corners : layer.maskedCorners;
  const int kind = !layer.masksToBounds && !layer.mask ? 0 : (radius > 0 ? 2 : 1);
  mirror.setClipKind(kind);
  const gx::Rect box(0, 0, static_cast<float>(view.width()), static_cast<float>(view.height()));
  if (kind == 1) static_cast<SdkScissorNode*>(mirror.container)->setClipBox(box.size);
  if (kind == 2 && mirror.stencil) {
    mirror.stencil->clear();
    sdk::drawRoundedRect(mirror.stencil, box, radius, corners, gx::Color4F(1, 1, 1, 1));
  }
}

}  // namespace tolvik
