#include "ScreenAuditViews.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationBar.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "support/ScreenDriver.h"

namespace vx::test {
namespace {

struct AuditWalk {
  kit::Rect clip;
  kit::Rect allowed;
  double alpha;
  bool interactive;
  bool inBar;
  bool inScroll;
};

kit::Rect auditScreenFrame(const kit::View& view) {
  const kit::Point origin = view.convertToScreen(view.bounds().origin);
  return kit::Rect(origin.x, origin.y, view.width(), view.height());
}

void auditCollect(kit::View& view, const AuditWalk& walk, std::vector<AuditedView>& out) {
  if (view.isHidden()) return;
  const double alpha = walk.alpha * view.alpha();
  if (alpha < 0.01) return;
  AuditedView seen;
  seen.view = &view;
  seen.frame = auditScreenFrame(view);
  seen.visible = auditIntersect(seen.frame, walk.clip);
  seen.clipped = seen.visible;
  seen.inScroll = walk.inScroll;
  seen.allowed = walk.allowed;
  seen.alpha = alpha;
  seen.interactive = walk.interactive && view.userInteractionEnabled();
  seen.inNavigationBar = walk.inBar || dynamic_cast<const kit::NavigationBar*>(&view) != nullptr;
  out.push_back(seen);

  AuditWalk inside = walk;
  inside.alpha = alpha;
  inside.interactive = seen.interactive;
  inside.inBar = seen.inNavigationBar;
  if (view.clipsToBounds()) inside.clip = seen.visible;
  if (const auto* scroll = dynamic_cast<const kit::ScrollView*>(&view)) {
    inside.inScroll = true;
    // What scrolls into view can be reached: the content, at least the view.
    const kit::EdgeInsets inset = scroll->contentInset();
    const kit::Point origin = scroll->convertToScreen(kit::Point{-inset.left, -inset.top});
    const kit::Size content = scroll->contentSize();
    inside.allowed = kit::Rect(origin.x, origin.y,
                               std::max(content.width + inset.left + inset.right, scroll->width()),
                               std::max(content.height + inset.top + inset.bottom, scroll->height()));
  }
  for (const auto& child : view.subviews()) auditCollect(*child, inside, out);
}

bool auditOpaque(const AuditedView& v) {
  return v.alpha >= 0.999 && v.view->backgroundColor().alpha >= 0.999;
}

// A see-through cover over the views drawn before it, as a modal's dimming.
bool auditDimming(const AuditedView& v) { return v.alpha * v.view->backgroundColor().alpha >= 0.2; }

// `shown` less the part `cover` hides, where what is left is a rectangle; a
// cover over a corner hides the whole when it takes half or more.
kit::Rect auditUncovered(const kit::Rect& shown, const kit::Rect& cover) {
  const kit::Rect overlap = auditIntersect(shown, cover);
  if (auditEmpty(overlap)) return shown;
  if (cover.contains(shown)) return kit::Rect(shown.origin.x, shown.origin.y, 0, 0);
  const bool across = cover.minX() <= shown.minX() && cover.maxX() >= shown.maxX();
  const bool down = cover.minY() <= shown.minY() && cover.maxY() >= shown.maxY();
  if (across) {
    const double above = overlap.minY() - shown.minY(), below = shown.maxY() - overlap.maxY();
    return above >= below ? kit::Rect(shown.minX(), shown.minY(), shown.size.width, above)
                          : kit::Rect(shown.minX(), overlap.maxY(), shown.size.width, below);
  }
  if (down) {
    const double left = overlap.minX() - shown.minX(), right = shown.maxX() - overlap.maxX();
    return left >= right ? kit::Rect(shown.minX(), shown.minY(), left, shown.size.height)
                         : kit::Rect(overlap.maxX(), shown.minY(), right, shown.size.height);
  }
  const double area = overlap.size.width * overlap.size.height;
  if (area * 2 >= shown.size.width * shown.size.height) return kit::Rect(shown.origin.x, shown.origin.y, 0, 0);
  return shown;
}

bool auditInside(const kit::View* view, const kit::View* ancestor) {
  for (const kit::View* v = view; v; v = v->superview())
    if (v == ancestor) return true;
  return false;
}

}  // namespace

kit::Rect auditIntersect(const kit::Rect& a, const kit::Rect& b) {
  const double x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  const double x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
  if (x1 <= x0 || y1 <= y0) return kit::Rect(x0, y0, 0, 0);
  return kit::Rect(x0, y0, x1 - x0, y1 - y0);
}

bool auditEmpty(const kit::Rect& r) { return r.size.width <= 0 || r.size.height <= 0; }

std::vector<AuditedView> auditViews() {
  std::vector<AuditedView> out;
  kit::UiHost& host = kit::UiHost::get();
  const kit::Rect screen = host.profile().screenBounds();
  auto windows = host.windows();
  std::reverse(windows.begin(), windows.end());
  for (const auto& window : windows) auditCollect(*window, AuditWalk{screen, screen, 1, true, false, false}, out);
  // Opaque views drawn later hide what lies under them, see-through covers
  // dim it (the views inside a view aside).
  for (std::size_t i = 0; i < out.size(); ++i) {
    for (std::size_t j = i + 1; j < out.size() && !auditEmpty(out[i].visible); ++j) {
      if (auditInside(out[j].view, out[i].view)) continue;
      if (auditOpaque(out[j])) {
        out[i].visible = auditUncovered(out[i].visible, out[j].visible);
        out[i].covered = auditEmpty(out[i].visible);
      } else if (auditDimming(out[j]) && out[j].visible.contains(out[i].visible)) {
        out[i].covered = true;
        break;
      }
    }
  }
  return out;
}

std::vector<AuditBar> auditNavigationBars(const std::vector<AuditedView>& views) {
  std::vector<AuditBar> bars;
  for (std::size_t i = 0; i < views.size(); ++i)
    if (dynamic_cast<const kit::NavigationBar*>(views[i].view)) bars.push_back({i, views[i].frame});
  return bars;
}

std::string auditOwnText(const kit::View& view) {
  if (const auto* label = dynamic_cast<const kit::Label*>(&view)) return label->text();
  if (const auto* button = dynamic_cast<const kit::Button*>(&view)) {
    const auto& subviews = button->subviews();
    const bool labelled = std::any_of(subviews.begin(), subviews.end(),
                                      [](const auto& v) { return dynamic_cast<const kit::Label*>(v.get()); });
    return labelled ? std::string() : button->currentTitle();
  }
  if (const auto* field = dynamic_cast<const kit::TextField*>(&view))
    return field->text().empty() ? field->placeholder() : field->displayedText();
  if (const auto* text = dynamic_cast<const kit::TextView*>(&view))
    return text->text().empty() ? text->placeholder() : text->text();
  return "";
}

bool auditCarriesTitleOrImage(const kit::View& view) {
  if (const auto* button = dynamic_cast<const kit::Button*>(&view)) {
    if (!button->currentTitle().empty() || button->currentImage()) return true;
  }
  if (const auto* image = dynamic_cast<const kit::ImageView*>(&view); image && image->image()) return true;
  if (const auto* label = dynamic_cast<const kit::Label*>(&view); label && !label->text().empty()) return true;
  for (const auto& child : view.subviews())
    if (!child->isHidden() && auditCarriesTitleOrImage(*child)) return true;
  return false;
}

std::string auditViewName(const kit::View& view) {
  std::string name = ScreenDriver::className(view);
  if (!view.accessibilityIdentifier().empty()) name += " #" + view.accessibilityIdentifier();
  std::string text = auditOwnText(view);
  if (text.empty()) {
    if (const auto* button = dynamic_cast<const kit::Button*>(&view)) text = button->currentTitle();
  }
  if (!text.empty()) name += " \"" + text + "\"";
  return name;
}

}  // namespace vx::test
