/*
 * Audits the SDK's screens as they are drawn and returns the rules that views break. check() draws
 * a reference frame, walks the views once to judge their places and to sort them into texts,
 * controls and cutters, then hands those lists to the rule methods. Some of these draw again with
 * the texts left out, the controls hidden or another game colour behind, and compare pixels with
 * the reference. notePlaces() and checkPlacesFollow() are a pair, called before and after a
 * resize. Decode results and missing pictures already reported are kept from one check to the
 * next.
 */
#include "ScreenAudit.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <typeinfo>
#include <unordered_set>

#include "../../renderer/ImageFixtures.h"
#include "renderer/Image.h"
#include "../SdkOverlayStage.h"
#include "ScreenAuditViews.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/SdkEscapeKey.h"
#include "sdk/SdkOverlay.h"
#include "support/ScreenDriver.h"

namespace vx::test {

namespace {

// What lies behind the SDK's windows: a game's scene of middling darkness.
const gx::Color4F kAuditGameColour(0.18f, 0.32f, 0.42f, 1.0f);
// Another game's scene: what changes between the two shows the game.
const gx::Color4F kAuditOtherGameColour(0.85f, 0.2f, 0.6f, 1.0f);
// A text shows at least this many pixels of ink.
constexpr std::size_t kAuditInkPixels = 2;
// A page may show the game through at most this share of its pixels (edges
// of rounded corners blend).
constexpr double kAuditSeeThroughShare = 0.002;
// A contrast ratio runs from 1 (the same colour) to 21 (black on white); a text below this one
// fails.
constexpr double kAuditMinContrast = 3.0;
// Steps of 255 that a channel may differ by before its pixel counts as changed: 100 against 108 is
// the same, 100 against 109 is not.
constexpr int kAuditChannelStep = 8;
// Share of a control's visible pixels that must change when it is hidden: of 4000 pixels, at least
// 40.
constexpr double kAuditDrawnShare = 0.01;
// Texts are measured in whole points; frames may be a fraction short.
constexpr double kAuditTextSlack = 1.0;

// Turns an sRGB channel between 0 and 1 into linear light, which is what luminance is summed in.
// Dark values take the straight part of the curve; 0.5 becomes about 0.21.
double auditLinear(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The weights add up to 1, so black gives 0 and white gives 1. Alpha is ignored: a colour that is
// not opaque must go through auditOver first.
double auditLuminance(kit::Color c) {
  return 0.2126 * auditLinear(c.red) + 0.7152 * auditLinear(c.green) + 0.0722 * auditLinear(c.blue);
}

// `top` at its alpha (times `alpha`) over the opaque `under`.
kit::Color auditOver(kit::Color top, double alpha, kit::Color under) {
  // Black at alpha 0.5 in a view at alpha 0.5 covers a quarter, so over white it gives a 0.75
  // grey. The clamp keeps the mix between the two colours, and the result is opaque.
  const double a = std::clamp(top.alpha * alpha, 0.0, 1.0);
  return kit::Color{top.red * a + under.red * (1 - a), top.green * a + under.green * (1 - a),
                    top.blue * a + under.blue * (1 - a), 1};
}

// Channels are expected between 0 and 1 and are rounded, not cut: 0.5 is 127.5 and prints as 80.
std::string auditHex(kit::Color c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.red * 255)),
                static_cast<int>(std::lround(c.green * 255)), static_cast<int>(std::lround(c.blue * 255)));
  return text;
}

std::string auditNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

std::string auditRectText(const kit::Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f,%.1f %.1fx%.1f)", r.origin.x, r.origin.y, r.size.width, r.size.height);
  return text;
}

// The colours a view's text is drawn in.
std::vector<kit::Color> auditTextColours(const kit::View& view) {
  // An attributed label gives one colour per run, so that a single faint run among readable ones
  // is still found. A view of no known text class gives an empty list and is then not judged for
  // contrast.
  if (const auto* label = dynamic_cast<const kit::Label*>(&view)) {
    if (!label->attributedText()) return {label->textColor()};
    std::vector<kit::Color> colours;
    for (const kit::TextRun& run : label->attributedText()->runs()) {
      // A run of blanks leaves no ink, so its colour must not fail the contrast rule.
      if (run.text.find_first_not_of(" \n\t") == std::string::npos) continue;
      colours.push_back(run.hasColor ? run.color : label->textColor());
    }
    return colours;
  }
  // The colour of the title as the button stands now, in its present state.
  if (const auto* button = dynamic_cast<const kit::Button*>(&view)) return {button->currentTitleColor()};
  if (const auto* field = dynamic_cast<const kit::TextField*>(&view))
    return {field->text().empty() ? field->placeholderColor() : field->textColor()};
  if (const auto* text = dynamic_cast<const kit::TextView*>(&view))
    return {text->text().empty() ? text->placeholderColor() : text->textColor()};
  return {};
}

// Blanks alone do not count as text: such a view would otherwise be reported for leaving no ink.
bool auditHasText(const kit::View& view) {
  return auditOwnText(view).find_first_not_of(" \n\t") != std::string::npos;
}

// Why a text does not fit its frame, or nothing.
std::string auditCutText(const AuditedView& seen) {
  const kit::TextMeasurer& measurer = kit::UiHost::get().measurer();
  const kit::Rect& f = seen.frame;
  if (const auto* label = dynamic_cast<const kit::Label*>(seen.view)) {
    // A single line is compared in both directions with the size the label asks for. Several lines
    // wrap at the frame's width, so below only the height can be short.
    if (label->numberOfLines() == 1) {
      const kit::Size need = label->intrinsicContentSize();
      if (need.width > f.size.width + kAuditTextSlack || need.height > f.size.height + kAuditTextSlack)
        return "needs " + auditNumber(need.width) + "x" + auditNumber(need.height) + " in " + auditRectText(f);
      return "";
    }
    // Two heights are compared: what the whole text needs at this width, and what the label shows
    // of it. With a need of 60 and 40 shown, the text is cut by the label itself; with 40 shown in
    // a frame of 30, it is cut by the frame.
    const double all = std::ceil(measurer.boundingHeight(label->text(), f.size.width, label->font()));
    const double shown = label->sizeThatFits(kit::Size{}).height;
    if (all > shown + kAuditTextSlack) return "needs " + auditNumber(all) + " high, shows " + auditNumber(shown);
    if (shown > f.size.height + kAuditTextSlack)
      return "needs " + auditNumber(shown) + " high in " + auditRectText(f);
    return "";
  }
  if (const auto* button = dynamic_cast<const kit::Button*>(seen.view)) {
    const std::string title = auditOwnText(*button);
    // Nothing to measure on the button itself; its own text is also empty where a label inside
    // draws the title.
    if (title.empty()) return "";
    const kit::Font font = button->titleFont();
    const double width = measurer.lineWidth(title, font);
    const kit::Rect room =
        button->titleRectForContentRect(button->contentRectForBounds(kit::Rect(0, 0, f.size.width, f.size.height)));
    // The width is held against the title's room, which images and insets may narrow, but the
    // height against the whole frame.
    if (width > room.size.width + kAuditTextSlack || measurer.lineHeight(font) > f.size.height + kAuditTextSlack)
      return "title needs " + auditNumber(width) + " wide, has " + auditNumber(room.size.width) + " in " +
             auditRectText(f);
    return "";
  }
  if (const auto* field = dynamic_cast<const kit::TextField*>(seen.view)) {
    // Typed text may be longer than the field, so only the placeholder has to fit.
    if (!field->text().empty()) return "";
    const double width = measurer.lineWidth(field->placeholder(), field->font());
    const kit::EdgeInsets pad = field->textInsets();
    // With insets of 10 on both sides a frame of 200 leaves 180, and the slack lets 181 pass.
    if (width > f.size.width - pad.left - pad.right + kAuditTextSlack)
      return "placeholder needs " + auditNumber(width) + " wide in " + auditRectText(f);
  }
  return "";
}

// An image view with nothing to draw: no picture, or one without a file, a colour or a gradient.
bool auditEmptyImageView(const kit::View& view) {
  // A view of another class is never an empty image view, so callers can ask about any view.
  const auto* imageView = dynamic_cast<const kit::ImageView*>(&view);
  if (!imageView) return false;
  const kit::ImageRef& image = imageView->image();
  return !image || (image->path.empty() && !image->fill && !image->gradient);
}

// Where a view's text lies: a label's lines placed in its frame by its
// alignment (centred from top to bottom), a button's title in its title's
// room, else the whole frame.
kit::Rect auditTextRect(const AuditedView& seen) {
  const kit::Rect& f = seen.frame;
  kit::Size need;
  kit::TextAlignment alignment = kit::TextAlignment::kCenter;
  kit::Rect room = f;
  if (const auto* label = dynamic_cast<const kit::Label*>(seen.view)) {
    need = label->sizeThatFits(kit::Size{});
    alignment = label->alignment();
  } else if (const auto* button = dynamic_cast<const kit::Button*>(seen.view); button && auditHasText(*button)) {
    const kit::TextMeasurer& measurer = kit::UiHost::get().measurer();
    // Worked out in the button's own coordinates, from (0, 0); the frame's origin is added below
    // to bring it to the screen.
    const kit::Rect title =
        button->titleRectForContentRect(button->contentRectForBounds(kit::Rect(0, 0, f.size.width, f.size.height)));
    room = kit::Rect(f.minX() + title.minX(), f.minY() + title.minY(), title.size.width, title.size.height);
    need = kit::Size{measurer.lineWidth(button->currentTitle(), button->titleFont()),
                     measurer.lineHeight(button->titleFont())};
  } else {
    return f;
  }
  // The text is cut to its room, so this rectangle never sticks out of it. A text too big for its
  // frame is thus left to auditCutText, while the callers here find out about clipping and
  // overlap. A need of 60x20 centred in a 100x40 frame at the origin gives (20, 10) with size
  // 60x20.
  const double w = std::min(need.width, room.size.width), h = std::min(need.height, room.size.height);
  double x = room.minX();
  if (alignment == kit::TextAlignment::kCenter) x += (room.size.width - w) / 2;
  if (alignment == kit::TextAlignment::kRight) x += room.size.width - w;
  return kit::Rect(x, room.minY() + (room.size.height - h) / 2, w, h);
}

// Starts from the origin of the bounds, which need not be zero, for instance in a scrolled view.
kit::Rect auditScreenRect(const kit::View& view) {
  const kit::Point origin = view.convertToScreen(view.bounds().origin);
  return kit::Rect(origin.x, origin.y, view.width(), view.height());
}

// Whether the view draws a picture: an image view's, a button's image or background.
bool auditShowsPicture(const kit::View& view) {
  // Image views are settled here whatever the answer, so one without a picture does not go on to
  // the button test.
  if (dynamic_cast<const kit::ImageView*>(&view)) return !auditEmptyImageView(view);
  if (const auto* button = dynamic_cast<const kit::Button*>(&view))
    return button->currentImage() || button->currentBackgroundImage();
  return false;
}

// Whether the view draws something of its own: a text, a picture, a control's title or image.
bool auditDraws(const kit::View& view) {
  return auditHasText(view) || auditShowsPicture(view) ||
         (dynamic_cast<const kit::Control*>(&view) && auditCarriesTitleOrImage(view));
}

// The picture files a view draws (an image view shows a button's image where it has one).
std::vector<kit::ImageRef> auditPictures(const kit::View& view) {
  std::vector<kit::ImageRef> out;
  // Collects only what has to be read from a file: a fill or gradient has no path, and an image
  // with pixels is already decoded.
  auto add = [&](const kit::ImageRef& image) {
    if (image && !image->path.empty() && !image->pixels) out.push_back(image);
  };
  if (const auto* imageView = dynamic_cast<const kit::ImageView*>(&view)) add(imageView->image());
  if (const auto* button = dynamic_cast<const kit::Button*>(&view)) {
    // Where the button has an image view inside, that view is audited on its own and would name
    // the same picture again. The background is added in either case.
    const auto& subviews = button->subviews();
    if (std::none_of(subviews.begin(), subviews.end(),
                     [](const auto& v) { return dynamic_cast<const kit::ImageView*>(v.get()); }))
      add(button->currentImage());
    add(button->currentBackgroundImage());
  }
  return out;
}

// A back or close control by its look: a picture named for going back or
// closing, or the title of one.
bool auditLooksLikeWayBack(const kit::View& view) {
  if (!dynamic_cast<const kit::Control*>(&view)) return false;
  std::vector<kit::ImageRef> pictures;
  if (const auto* button = dynamic_cast<const kit::Button*>(&view)) {
    // Either image may be null; the loop below passes over those.
    pictures = {button->currentImage(), button->currentBackgroundImage()};
    const std::string title = button->currentTitle();
    // The titles for "close" and "cancel" must match whole, while "back" needs only to begin the
    // title, so that "back to" some page counts too.
    if (title == "关闭" || title == "取消" || title.rfind("返回", 0) == 0) return true;
  }
  for (const auto& child : view.subviews())
    if (const auto* imageView = dynamic_cast<const kit::ImageView*>(child.get())) pictures.push_back(imageView->image());
  for (const kit::ImageRef& picture : pictures) {
    if (!picture) continue;
    // Falls back to the path when the picture has no name, and compares in lower case, so
    // "IconBack" matches as well.
    std::string name = picture->name.empty() ? picture->path : picture->name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.find("back") != std::string::npos || name.find("close") != std::string::npos) return true;
  }
  return false;
}

// The page a container shows, by its class: the top of a navigation stack,
// the chosen tab.
std::string auditPageName(kit::ViewController& container) {
  kit::ViewController* page = &container;
  // Containers may be nested, such as a navigation stack inside a tab, so this goes down until the
  // page is neither, or is a container with nothing to show.
  for (;;) {
    if (auto* nav = dynamic_cast<kit::NavigationController*>(page); nav && nav->topViewController()) {
      page = nav->topViewController();
    } else if (auto* tabs = dynamic_cast<kit::TabBarController*>(page); tabs && tabs->selectedViewController()) {
      page = tabs->selectedViewController();
    } else {
      break;
    }
  }
  int status = 0;
  // The demangled name is allocated with malloc and must be freed here. When demangling fails the
  // raw type name is used, and freeing null does nothing.
  char* name = abi::__cxa_demangle(typeid(*page).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(*page).name();
  std::free(name);
  return "page " + out;
}

// Groups of views whose shown parts (a little grown) neither meet nor hold
// one another, so that one drawing serves the whole group.
std::vector<std::vector<std::size_t>> auditBatches(const std::vector<AuditedView>& seen) {
  std::vector<kit::Rect> areas;
  std::vector<const kit::View*> views;
  for (const AuditedView& s : seen) {
    areas.push_back(s.visible);
    views.push_back(s.view);
  }
  std::vector<std::vector<std::size_t>> batches;
  std::vector<bool> placed(areas.size(), false);
  auto grown = [](kit::Rect r) {
    // Three points on every side, so two areas less than six points apart share no batch: 0 to 10
    // and 14 to 24 grow to 13 and 11, and meet. The margin keeps one view's blended edges out of
    // its neighbour's pixels.
    return kit::Rect(r.origin.x - 3, r.origin.y - 3, r.size.width + 6, r.size.height + 6);
  };
  // Both chains start at the view itself. A view and its ancestor must be kept apart because
  // hiding the ancestor would hide the view too, and its own share could not be told.
  auto related = [&](std::size_t a, std::size_t b) {
    for (const kit::View* v = views[a]; v; v = v->superview())
      if (v == views[b]) return true;
    for (const kit::View* v = views[b]; v; v = v->superview())
      if (v == views[a]) return true;
    return false;
  };
  // Greedy: the first view not yet placed opens a batch and takes in every later one that is apart
  // from all its members. If A and B overlap and C is apart, the batches are {A, C} and {B}. Each
  // index lands in exactly one batch, and each batch costs its caller one drawing.
  for (std::size_t first = 0; first < areas.size(); ++first) {
    if (placed[first]) continue;
    std::vector<std::size_t> batch{first};
    placed[first] = true;
    for (std::size_t i = first + 1; i < areas.size(); ++i) {
      if (placed[i]) continue;
      bool apart = true;
      for (std::size_t j : batch)
        if (related(i, j) || !auditEmpty(auditIntersect(grown(areas[i]), grown(areas[j])))) apart = false;
      if (!apart) continue;
      batch.push_back(i);
      placed[i] = true;
    }
    batches.push_back(std::move(batch));
  }
  return batches;
}

// The pixels under a rectangle of points: [x0, x1) × [y0, y1) from the top.
struct AuditPixels {
  int x0, y0, x1, y1;
};

// Rounds outwards so that partly covered pixels are included: 10.3 to 20.2 points at scale 2
// become pixels 20 to 41. The clamp makes an area outside the frame an empty range, so loops over
// the result never read past the picture.
AuditPixels auditPixelsOf(const kit::Rect& area, double scale, int width, int height) {
  AuditPixels p;
  p.x0 = std::clamp(static_cast<int>(std::floor(area.minX() * scale)), 0, width);
  p.x1 = std::clamp(static_cast<int>(std::ceil(area.maxX() * scale)), 0, width);
  p.y0 = std::clamp(static_cast<int>(std::floor(area.minY() * scale)), 0, height);
  p.y1 = std::clamp(static_cast<int>(std::ceil(area.maxY() * scale)), 0, height);
  return p;
}

}  // namespace

std::string AuditFailure::message() const {
  // The brackets appear only when there is a detail to put in them.
  return screen + ": " + view + ": " + rule + (detail.empty() ? "" : " (" + detail + ")");
}

// The order of the two colours does not matter. The 0.05 keeps the division from meeting zero:
// black and white give 1.05 / 0.05 = 21.
double contrastRatio(kit::Color a, kit::Color b) {
  const double la = auditLuminance(a), lb = auditLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct ScreenAudit::Frame {
  int width = 0;
  int height = 0;
  std::unique_ptr<std::uint8_t[]> rgba;  // rows bottom-up
  // Turns a row counted from the top into the stored order: in a frame 100 high, row 0 is stored
  // as row 99. Nothing is checked here, so the coordinates must come from auditPixelsOf or lie
  // within the frame.
  const std::uint8_t* at(int x, int yTop) const {
    return &rgba[(static_cast<std::size_t>(height - 1 - yTop) * width + x) * 4];
  }
};

struct ScreenAudit::NotedPlace {
  // Weak, so that noting a place keeps no page alive; checkPlacesFollow passes over views that
  // have gone.
  std::weak_ptr<kit::View> view;
  std::weak_ptr<kit::View> superview;
  kit::Rect frame;     // in the superview (a scroll view's: from its content's origin)
  kit::Size room;      // the superview's size
  bool across = true;  // looked at across
  bool down = true;    // looked at up and down
};

// The scale is a starting value; check() replaces it with the kit's own on every call.
ScreenAudit::ScreenAudit(SdkOverlayStage& stage, double scale, std::vector<AuditException> exceptions)
    : stage_(stage), scale_(scale), exceptions_(std::move(exceptions)) {}

// Defined here because the class keeps a list of NotedPlace, which is complete only in this file.
ScreenAudit::~ScreenAudit() = default;

// Draws the stage as it is now over one of two game colours and reads the pixels back. Anything
// changed for a comparison, such as hidden views or omitted texts, must be set before the call.
ScreenAudit::Frame ScreenAudit::drawFrame(bool otherGame) {
  stage_.draw(otherGame ? kAuditOtherGameColour : kAuditGameColour);
  Frame frame;
  frame.width = stage_.width();
  frame.height = stage_.height();
  frame.rgba = stage_.read();
  return frame;
}

// Takes the median of each channel by itself, so that a border or a few stray pixels do not shift
// the colour as an average would. An empty area gives black.
kit::Color ScreenAudit::medianBehind(const Frame& frame, const kit::Rect& area) const {
  const AuditPixels p = auditPixelsOf(area, scale_, frame.width, frame.height);
  std::vector<int> channels[3];
  for (int y = p.y0; y < p.y1; ++y)
    for (int x = p.x0; x < p.x1; ++x) {
      const std::uint8_t* px = frame.at(x, y);
      for (int c = 0; c < 3; ++c) channels[c].push_back(px[c]);
    }
  double median[3] = {0, 0, 0};
  for (int c = 0; c < 3; ++c) {
    auto& v = channels[c];
    if (v.empty()) continue;
    // Puts just the middle value in its place, without a full sort. With an even count it is the
    // upper of the two: 10, 20, 30, 250 gives 30.
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    median[c] = v[v.size() / 2] / 255.0;
  }
  return kit::Color{median[0], median[1], median[2], 1};
}

// The pixel range is worked out from the first frame alone, so both must have the same size. The
// break makes a pixel count once however many of its channels differ.
std::size_t ScreenAudit::changedPixels(const Frame& a, const Frame& b, const kit::Rect& area) const {
  const AuditPixels p = auditPixelsOf(area, scale_, a.width, a.height);
  std::size_t changed = 0;
  for (int y = p.y0; y < p.y1; ++y)
    for (int x = p.x0; x < p.x1; ++x) {
      const std::uint8_t* pa = a.at(x, y);
      const std::uint8_t* pb = b.at(x, y);
      for (int c = 0; c < 3; ++c)
        if (std::abs(pa[c] - pb[c]) > kAuditChannelStep) {
          ++changed;
          break;
        }
    }
  return changed;
}

double ScreenAudit::changedShare(const Frame& a, const Frame& b, const kit::Rect& area) const {
  const AuditPixels p = auditPixelsOf(area, scale_, a.width, a.height);
  const std::size_t all = static_cast<std::size_t>(std::max(0, p.x1 - p.x0)) * std::max(0, p.y1 - p.y0);
  // An area without pixels counts as unchanged, which also avoids dividing by zero.
  return all ? static_cast<double>(changedPixels(a, b, area)) / static_cast<double>(all) : 0;
}

// An exception applies when its rule and every condition it sets match. An empty class, identifier
// or text sets no condition, so these three must point to a string, while within may be null.
bool ScreenAudit::excepted(const std::string& rule, const kit::View& view) const {
  // The text the failure names: a button's title even where its label draws it.
  std::string text = auditOwnText(view);
  if (const auto* button = dynamic_cast<const kit::Button*>(&view); button && text.empty()) text = button->currentTitle();
  for (const AuditException& e : exceptions_) {
    if (rule != e.rule) continue;
    if (*e.viewClass && ScreenDriver::className(view) != e.viewClass) continue;
    if (*e.identifier && view.accessibilityIdentifier() != e.identifier) continue;
    if (*e.text && text != e.text) continue;
    if (e.within) {
      bool inside = false;
      // Begins at the superview, so the view's own class does not count as being within.
      for (const kit::View* v = view.superview(); v && !inside; v = v->superview())
        inside = ScreenDriver::className(*v) == e.within;
      if (!inside) continue;
    }
    return true;
  }
  return false;
}

// Finds the colour behind each text by drawing the overlay without the texts, one batch at a time.
// The same picture serves for two rules: where it equals the reference the text left no ink, and
// its median is the background for the contrast.
void ScreenAudit::contrast(const std::vector<AuditedView>& texts, const Frame& shown, std::vector<AuditFailure>& out,
                           const std::string& screen) {
  for (const auto& batch : auditBatches(texts)) {
    std::unordered_set<const kit::View*> omitted;
    for (std::size_t i : batch) omitted.insert(texts[i].view);
    stage_.overlay->setTextOmitted(omitted);
    const Frame behind = drawFrame();
    for (std::size_t i : batch) {
      const AuditedView& seen = texts[i];
      // A text shown whole leaves ink.
      const kit::Rect ink = auditTextRect(seen);
      // A text that is partly cut off may rightly show no ink in the part that is left, so only
      // one whose whole ink rectangle is visible is held to this rule.
      if (seen.visible.contains(ink) && changedPixels(shown, behind, seen.visible) < kAuditInkPixels &&
          !excepted("inked", *seen.view))
        out.push_back({screen, auditViewName(*seen.view), "inked", "no ink in " + auditRectText(seen.visible)});
      const kit::Color back = medianBehind(behind, seen.visible);
      for (const kit::Color& colour : auditTextColours(*seen.view)) {
        // Blended with the view's alpha first, because a dark text in a half faded view is read as
        // a paler one.
        const kit::Color text = auditOver(colour, seen.alpha, back);
        const double ratio = contrastRatio(text, back);
        if (ratio >= kAuditMinContrast || excepted("contrast", *seen.view)) continue;
        out.push_back({screen, auditViewName(*seen.view), "contrast",
                       auditNumber(ratio) + ":1, " + auditHex(text) + " on " + auditHex(back)});
        // One report per text is enough, even when several of its runs are too faint.
        break;
      }
    }
  }
  // Must be cleared, or the drawings that follow would lack the texts of the last batch.
  stage_.overlay->setTextOmitted({});
}

// Finds controls that take up room but paint nothing: each batch is hidden, the stage drawn, and
// the pixels compared with the reference.
void ScreenAudit::drawn(const std::vector<AuditedView>& controls, const Frame& shown, std::vector<AuditFailure>& out,
                        const std::string& screen) {
  for (const auto& batch : auditBatches(controls)) {
    for (std::size_t i : batch) controls[i].view->setHidden(true);
    const Frame without = drawFrame();
    // Shown again before anything is judged, so the screen is as it was for the next batch.
    // Setting false is right for all of them, since the caller lists only controls that were on
    // show.
    for (std::size_t i : batch) controls[i].view->setHidden(false);
    for (std::size_t i : batch) {
      const AuditedView& seen = controls[i];
      const double share = changedShare(shown, without, seen.visible);
      if (share >= kAuditDrawnShare || excepted("drawn", *seen.view)) continue;
      out.push_back({screen, auditViewName(*seen.view), "drawn",
                     auditNumber(share * 100) + "% of its pixels change"});
    }
  }
}

bool ScreenAudit::decodes(const std::string& path) {
  // Failures are remembered as well as successes, so a path is decoded once in the life of this
  // audit, however many views and screens use it.
  auto known = decoded_.find(path);
  if (known != decoded_.end()) return known->second;
  // As the overlay loads it: the engine's decoders.
  auto* image = new gx::Image();
  const bool ok = image->initWithImageFile(path);
  // Gives up the reference that came with new; the image was needed only for the answer.
  image->release();
  decoded_.emplace(path, ok);
  return ok;
}

void ScreenAudit::overlaps(const std::vector<AuditedView>& texts, const std::vector<AuditedView>& cutters,
                           std::vector<AuditFailure>& out, const std::string& screen) {
  // Where a text lies as the clipping ancestors leave it, whatever covers it.
  auto shownText = [](const AuditedView& seen) { return auditIntersect(auditTextRect(seen), seen.clipped); };
  // Overlap is looked for only in labels and buttons; fields and text views take no part as texts.
  auto labelled = [](const kit::View& v) {
    return dynamic_cast<const kit::Label*>(&v) != nullptr || dynamic_cast<const kit::Button*>(&v) != nullptr;
  };
  // `b` lies beside `a`: a sibling, or inside one.
  auto beside = [](const kit::View& a, const kit::View& b) {
    // Asked in both directions by the callers, since either view may lie deeper. For a label
    // inside a card and a badge next to that card, the badge is not under the label's superview,
    // but the label is under the badge's.
    return &a != &b && a.superview() && b.isDescendantOf(a.superview()) && !b.isDescendantOf(&a);
  };
  auto report = [&](const kit::View& a, const kit::View& b, const kit::Rect& both) {
    // An exception for either view silences the pair, so it need not be known which of them gets
    // named first.
    if (excepted("overlap", a) || excepted("overlap", b)) return;
    out.push_back({screen, auditViewName(a), "overlap",
                   "its text meets " + auditViewName(b) + " in " + auditRectText(both)});
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const kit::View& a = *texts[i].view;
    if (!labelled(a)) continue;
    const kit::Rect text = shownText(texts[i]);
    // Two texts drawn over each other.
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const kit::View& b = *texts[j].view;
      if (!labelled(b) || !(beside(a, b) || beside(b, a))) continue;
      const kit::Rect both = auditIntersect(text, shownText(texts[j]));
      // Both sides must reach a whole point, so frames that touch or overlap by a fraction pass.
      if (both.size.width >= kAuditTextSlack && both.size.height >= kAuditTextSlack) report(a, b, both);
    }
    // A picture or a control cutting into a text; one under or over the whole
    // text is its background or takes the taps for it.
    for (const AuditedView& cutter : cutters) {
      const kit::View& b = *cutter.view;
      if (!(beside(a, b) || beside(b, a)) || cutter.clipped.contains(text)) continue;
      const kit::Rect both = auditIntersect(text, cutter.clipped);
      if (both.size.width >= kAuditTextSlack && both.size.height >= kAuditTextSlack) report(a, b, both);
    }
  }
}

// Works out where each list would rest when scrolled to its end, without scrolling it, and reports
// an end that stays in the bottom band or under a bar.
void ScreenAudit::listEnds(const std::vector<AuditedView>& views, const std::vector<AuditBar>& bars, double bandTop,
                           std::vector<AuditFailure>& out, const std::string& screen) {
  for (const AuditedView& seen : views) {
    const auto* scroll = dynamic_cast<const kit::ScrollView*>(seen.view);
    // A text view is a kind of scroll view but holds no rows, so it is left out, as are lists that
    // are covered or not visible.
    if (!scroll || dynamic_cast<const kit::TextView*>(scroll) || seen.covered || auditEmpty(seen.visible)) continue;
    // The end of what the list shows (a footer's text too), on the screen now.
    double end = -1;
    for (const AuditedView& inside : views)
      if (inside.scroll == scroll && !auditEmpty(inside.frame) && auditDraws(*inside.view))
        end = std::max(end, inside.frame.maxY());
    // Still at its starting value: the list shows nothing, or nothing that ends on the screen.
    if (end < 0) continue;
    // Where it comes to rest scrolled to the end, as the screen and clipping
    // ancestors leave the list (a bar over it aside).
    const double shown = std::min(seen.clipped.maxY(), end - (scroll->maxOffset().y - scroll->contentOffset().y));
    // The content would end above the visible part of the list, so nothing could rest in the band
    // or under a bar.
    if (shown <= seen.clipped.minY()) continue;
    auto fail = [&](const char* rule, const std::string& what) {
      if (excepted(rule, *seen.view)) return;
      out.push_back({screen, auditViewName(*seen.view), rule,
                     "scrolled to the end, what it shows ends at y " + auditNumber(shown) + ", " + what});
    };
    if (shown > bandTop + kAuditTextSlack / 2) fail("bottom band", "in the bottom band");
    for (const AuditBar& bar : bars) {
      // Leaves out bars that begin at or above the top of the list, bars on another branch of
      // views, and a bar that holds the list itself.
      if (bar.frame.minY() <= seen.clipped.minY() || !auditSameBranch(*seen.view, *bar.view) ||
          seen.view->isDescendantOf(bar.view))
        continue;
      const kit::Rect under = auditIntersect(seen.clipped, bar.frame);
      // A bar starting at 750 accepts an end at 750.5, but not at 751.
      if (auditEmpty(under) || shown <= bar.frame.minY() + kAuditTextSlack / 2) continue;
      fail("under bar", std::string("under the ") + bar.kind);
    }
  }
}

std::vector<AuditFailure> ScreenAudit::check(const std::string& screen) {
  std::vector<AuditFailure> out;
  // The window may have been resized: points map to pixels at the kit's scale now.
  stage_.draw(kAuditGameColour);
  // Read after the first drawing and before the views are collected and the reference is drawn, so
  // that points and pixels agree in every comparison below.
  scale_ = kit::UiHost::get().profile().scale;
  const std::vector<AuditedView> views = auditViews();
  Frame shown = drawFrame();
  // A copy for writeShot, since the frame itself goes away at the end of this call. The rows stay
  // bottom-up.
  lastShot_.assign(shown.rgba.get(), shown.rgba.get() + static_cast<std::size_t>(shown.width) * shown.height * 4);
  // Failures of the walk below pass through here, so the exceptions are honoured in one place.
  auto fail = [&](const kit::View& view, const char* rule, std::string detail) {
    if (!excepted(rule, view)) out.push_back({screen, auditViewName(view), rule, std::move(detail)});
  };

  std::vector<AuditedView> texts, controls, cutters;
  const std::vector<AuditBar> bars = auditBars(views);
  const kit::DeviceProfile& profile = kit::UiHost::get().profile();
  const kit::Rect screenArea = profile.screenBounds();
  const kit::EdgeInsets safe = profile.safeAreaInsets();
  // Frames a fraction over the edge (a width divided in thirds) count as inside.
  const kit::Rect safeArea(safe.left - kAuditTextSlack / 2, safe.top - kAuditTextSlack / 2,
                           profile.screenPoints.width - safe.left - safe.right + kAuditTextSlack,
                           profile.screenPoints.height - safe.top - safe.bottom + kAuditTextSlack);
  const double bandTop = profile.screenPoints.height - safe.bottom;
  // Goes by index because coveredBy needs the view's position in the list as well as the list.
  for (std::size_t order = 0; order < views.size(); ++order) {
    const AuditedView& seen = views[order];
    kit::View& view = *seen.view;
    const auto* control = dynamic_cast<const kit::Control*>(&view);
    const auto* textView = dynamic_cast<const kit::TextView*>(&view);
    const bool input = control || (textView && textView->isEditable());
    const bool text = auditHasText(view);
    const bool draws = auditDraws(view);
    // Within a rounding error of the edge counts as inside.
    const kit::Rect allowed(seen.allowed.minX() - 1e-6, seen.allowed.minY() - 1e-6,
                            seen.allowed.size.width + 2e-6, seen.allowed.size.height + 2e-6);
    // Only views that take input are held to their allowed area, and only while they can be
    // touched. The widening above keeps rounding errors from failing a view that fits exactly.
    if (input && seen.interactive && !allowed.contains(seen.frame))
      fail(view, "placed", auditRectText(seen.frame) + " outside " + auditRectText(seen.allowed));
    // A text drawn in no room at all.
    if (!seen.covered && auditEmpty(seen.frame) && text) fail(view, "whole", "no room: " + auditRectText(seen.frame));
    // Under a dimming cover: not the page in use.
    if (seen.dimmed) continue;

    // Where it lies, whether or not anything shows of it.
    if (draws && !auditEmpty(seen.frame)) {
      // Something in a list may lie off the screen, as it can be scrolled in; it fails only if no
      // scrolling brings it out. The else keeps one misplaced view from being reported under both
      // rules.
      if (!seen.inScroll && auditEmpty(auditIntersect(seen.frame, screenArea)))
        fail(view, "off screen", auditRectText(seen.frame));
      else if (auditEmpty(seen.reachable))
        fail(view, "clipped", auditRectText(seen.frame) + " lies wholly outside what shows of its " +
                                  (seen.inScroll ? "list" : "clipping ancestor"));
      for (const AuditBar& bar : bars) {
        // A bar's own content, the views that hold the bar, and views on another branch are not
        // under it.
        if (view.isDescendantOf(bar.view) || bar.view->isDescendantOf(&view) || !auditSameBranch(view, *bar.view))
          continue;
        const kit::Rect under = auditIntersect(seen.clipped, bar.frame);
        // Less than a point in either direction is rounding, not a view under a bar.
        if (under.size.width < kAuditTextSlack || under.size.height < kAuditTextSlack) continue;
        // What scrolls moves clear of the bar.
        if (!auditScrollsClear(seen, bar.frame.minY(), bar.frame.maxY()))
          fail(view, "under bar", auditRectText(under) + " under the " + bar.kind);
      }
    }
    if (input && seen.interactive)
      if (const kit::View* cover = coveredBy(views, order);
          cover && !auditScrollsClear(seen, auditScreenRect(*cover).minY(), auditScreenRect(*cover).maxY()))
        fail(view, "covered", "coveredBy " + auditViewName(*cover) + " " +
                                  auditRectText(auditScreenRect(*cover)));
    // The rules above judge where a view lies; those below need something of it on show, and the
    // lists for the later methods take only such views.
    if (seen.covered || auditEmpty(seen.visible)) continue;

    if (text) {
      texts.push_back(seen);
      const std::string cut = auditCutText(seen);
      if (!cut.empty()) fail(view, "whole", cut);
      // Cut by the screen's edge or a clipping ancestor; in a list, by what scrolls into view.
      const kit::Rect ink = auditTextRect(seen);
      // In a list the text may be cut right now, so it is held against everything that scrolling
      // can bring into view.
      const kit::Rect& shows = seen.inScroll ? seen.reachable : seen.clipped;
      if (!auditEmpty(ink) && !shows.contains(ink))
        fail(view, "clipped", auditRectText(ink) + " shows only " + auditRectText(shows));
    }
    // A control with neither title nor image may be a bare area for taps, which has nothing to
    // draw.
    if (control && auditCarriesTitleOrImage(view)) controls.push_back(seen);
    if (auditEmptyImageView(view)) fail(view, "pictured", "an image view with no picture");
    const bool picture = dynamic_cast<const kit::ImageView*>(&view) && auditShowsPicture(view);
    // These are what may cut into a text: pictures on show, and controls that can be touched.
    if (picture || (control && seen.interactive)) cutters.push_back(seen);
    for (const kit::ImageRef& image : auditPictures(view))
      if (!decodes(image->path)) fail(view, "decoded", "\"" + image->name + "\" does not decode");
    // Text, pictures and controls keep out of the bands the safe area leaves; in a list,
    // rows may rest in the bottom band when the list can move them clear.
    // A control by all it shows (where it takes taps), a text by its ink.
    const kit::Rect occupied = text && !input ? auditIntersect(auditTextRect(seen), seen.visible) : seen.visible;
    const bool held = text || picture || (input && seen.interactive);
    // Outside a list all four edges count and the case ends here. In a list the sides count, and
    // the bottom only when the list cannot scroll the row clear of the band.
    if (!seen.inScroll) {
      if (held && !safeArea.contains(occupied))
        fail(view, "safe area", auditRectText(occupied) + " outside " + auditRectText(safeArea));
      continue;
    }
    if (held && (occupied.minX() < safeArea.minX() || occupied.maxX() > safeArea.maxX()))
      fail(view, "safe area", auditRectText(occupied) + " outside " + auditRectText(safeArea));
    if (draws && occupied.maxY() > safeArea.maxY() && !auditScrollsClear(seen, bandTop, screenArea.maxY()))
      fail(view, "bottom band", auditRectText(occupied) + " rests in the bottom band; its list cannot move it clear");
  }
  // A way back on show that Escape would not take.
  for (const AuditedView& seen : views) {
    if (seen.dimmed || seen.covered || !seen.interactive || auditEmpty(seen.visible) ||
        !auditLooksLikeWayBack(*seen.view))
      continue;
    // Escape has one target for the whole screen, not one per view, so the loop stops at the first
    // way back whether or not it failed.
    if (!sdkEscapeTarget()) fail(*seen.view, "escape", "it shows a way back, but Escape has none to press");
    break;
  }
  listEnds(views, bars, bandTop, out, screen);
  overlaps(texts, cutters, out, screen);
  // From here on the rules draw the stage again. Each compares with the same reference, so each
  // must leave views and texts as it found them for the next.
  seeThrough(shown, out, screen);
  contrast(texts, shown, out, screen);
  drawn(controls, shown, out, screen);
  for (AuditFailure& f : checkPictures(screen)) out.push_back(std::move(f));
  return out;
}

// Draws the same screen over another game colour: a pixel that changes lets the game through. Of
// 320,000 pixels, up to 640 may change before the page fails.
void ScreenAudit::seeThrough(const Frame& shown, std::vector<AuditFailure>& out, const std::string& screen) {
  // The pages shown full screen over the game: the last one of each window
  // (what is presented over it in its own style dims it, never clears it).
  std::vector<kit::ViewController*> pages;
  for (const auto& window : kit::UiHost::get().windows()) {
    if (window->isHidden() || !window->rootViewController()) continue;
    kit::ViewController* top = window->rootViewController().get();
    kit::ViewController* page = nullptr;
    // Follows the chain of presented controllers to its end and keeps the last full screen one. A
    // sheet presented over it moves top on but leaves page alone. A window that presents nothing
    // full screen adds no page.
    while (kit::ViewController* presented = top->presentedViewController()) {
      top = presented;
      if (presented->modalPresentationStyle == kit::ModalPresentationStyle::kFullScreen) page = presented;
    }
    if (page && page->isViewLoaded()) pages.push_back(page);
  }
  // Saves a drawing when no page has to be opaque.
  if (pages.empty()) return;
  const Frame other = drawFrame(true);
  for (kit::ViewController* page : pages) {
    kit::View& view = page->view();
    const kit::Point origin = view.convertToScreen(kit::Point{0, 0});
    // Cut to the screen, as what lies outside it has no pixels to compare.
    const kit::Rect area = auditIntersect(kit::Rect(origin.x, origin.y, view.width(), view.height()),
                                          kit::UiHost::get().profile().screenBounds());
    const double share = changedShare(shown, other, area);
    if (share > kAuditSeeThroughShare)
      out.push_back({screen, auditPageName(*page), "opaque", auditNumber(share * 100) + "% of it shows the game"});
  }
}

// Reports the names that were looked up and not found. Each is reported once in the life of this
// audit, under the screen where it first turned up, and the exceptions are not asked.
std::vector<AuditFailure> ScreenAudit::checkPictures(const std::string& screen) {
  std::vector<AuditFailure> out;
  for (const auto& [name, found] : kit::imageNamesLookedUp()) {
    if (found || std::find(picturesReported_.begin(), picturesReported_.end(), name) != picturesReported_.end())
      continue;
    picturesReported_.push_back(name);
    std::string shown = name;
    // The folder is removed for the message only; the full name is what is remembered as reported.
    const std::string bundle = "VXSDK.bundle/";
    if (shown.rfind(bundle, 0) == 0) shown.erase(0, bundle.size());
    out.push_back({screen, "picture \"" + shown + "\"", "pictures", "not in the bundle"});
  }
  return out;
}

bool ScreenAudit::writeShot(const std::string& path) const {
  const int w = stage_.width(), h = stage_.height();
  // False before the first check, and after a resize that no check has followed, since the stored
  // pixels would not fit the stage's present size.
  if (lastShot_.size() != static_cast<std::size_t>(w) * h * 4) return false;
  gx::test::Bytes rows;
  rows.reserve(lastShot_.size());
  // The shot is stored bottom-up and the PNG wants its top row first, so the rows are copied from
  // the last to the first.
  for (int y = h - 1; y >= 0; --y) {
    const std::uint8_t* row = &lastShot_[static_cast<std::size_t>(y) * w * 4];
    rows.insert(rows.end(), row, row + static_cast<std::size_t>(w) * 4);
  }
  // Every fourth byte is alpha. Made opaque, so the file shows the colours as they are, whatever
  // alpha the drawing left.
  for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  const gx::test::Bytes png = gx::test::encodePNG(w, h, 6, 8, rows);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Also false when the file could not be opened, as the stream then stays in its failed state.
  return static_cast<bool>(out);
}


namespace {

// Pairs each view with its superview, from the window down; the window itself has no pair. A
// hidden child is still noted, but nothing below it is.
void auditNoteViews(const kit::View& view, std::vector<std::pair<const kit::View*, const kit::View*>>& out) {
  if (view.isHidden() || view.alpha() < 0.01) return;
  for (const auto& child : view.subviews()) {
    out.emplace_back(child.get(), &view);
    auditNoteViews(*child, out);
  }
}

// A view's margins along one axis of a room: before it and after it.
struct AuditMargins {
  double before, after, length;
};

// A view of length 60 at 20 in a room of 100 has 20 before it and 20 after it. A margin is
// negative where the view sticks out.
AuditMargins auditMarginsOf(double origin, double length, double room) { return {origin, room - origin - length, length}; }

}  // namespace

// Call this before the resize: it replaces the places noted earlier with those of the views now in
// the windows.
void ScreenAudit::notePlaces() {
  places_.clear();
  std::vector<std::pair<const kit::View*, const kit::View*>> found;
  for (const auto& window : kit::UiHost::get().windows()) auditNoteViews(*window, found);
  for (const auto& [view, superview] : found) {
    // A view without an area has no place that could be followed.
    if (view->width() <= 0 || view->height() <= 0) continue;
    NotedPlace place;
    // The cast is needed because a const view would give a weak pointer to const, which the field
    // does not take.
    place.view = const_cast<kit::View*>(view)->weak_from_this();
    place.superview = const_cast<kit::View*>(superview)->weak_from_this();
    place.frame = view->frame();
    place.room = superview->bounds().size;
    if (const auto* scroll = dynamic_cast<const kit::ScrollView*>(superview)) {
      // Rows scroll up and down; a pager's pages lie side by side.
      place.down = false;
      // Content wider than the view moves sideways, so its origins say nothing about margins;
      // otherwise rows are still compared across.
      place.across = scroll->contentSize().width <= superview->width() + kAuditTextSlack;
    }
    places_.push_back(place);
  }
}

// Call this after the resize and a new layout. It compares each noted view with its present frame,
// one axis at a time, and reports views that lost their centring or their margins.
std::vector<AuditFailure> ScreenAudit::checkPlacesFollow(const std::string& screen) {
  std::vector<AuditFailure> out;
  for (const NotedPlace& place : places_) {
    const std::shared_ptr<kit::View> view = place.view.lock();
    const std::shared_ptr<kit::View> superview = place.superview.lock();
    // A view that is gone, hidden or moved to another superview has no earlier place to compare
    // with.
    if (!view || !superview || view->superview() != superview.get() || view->isHidden()) continue;
    // Off the screen now (a page left, a window hidden).
    bool shown = view->window() && !view->window()->isHidden();
    // One hidden or nearly transparent ancestor is enough to take the view off the screen.
    for (const kit::View* v = view.get(); shown && v; v = v->superview()) shown = !v->isHidden() && v->alpha() >= 0.01;
    if (!shown || excepted("follows", *view)) continue;
    const kit::Rect now = view->frame();
    const kit::Size room = superview->bounds().size;
    struct Axis {
      const char* name;
      bool looked;
      double wasOrigin, wasLength, wasRoom, origin, length, roomNow;
    } axes[] = {
        {"across", place.across, place.frame.minX(), place.frame.size.width, place.room.width, now.minX(),
         now.size.width, room.width},
        {"up and down", place.down, place.frame.minY(), place.frame.size.height, place.room.height, now.minY(),
         now.size.height, room.height},
    };
    for (const Axis& axis : axes) {
      // A room that kept its size on this axis proves nothing, so only a change of a point or more
      // is judged.
      if (!axis.looked || std::abs(axis.roomNow - axis.wasRoom) < kAuditTextSlack) continue;
      const AuditMargins was = auditMarginsOf(axis.wasOrigin, axis.wasLength, axis.wasRoom);
      const AuditMargins is = auditMarginsOf(axis.origin, axis.length, axis.roomNow);
      const auto text = [](const AuditMargins& m) {
        return auditNumber(m.before) + " | " + auditNumber(m.length) + " | " + auditNumber(m.after);
      };
      const std::string detail = std::string(axis.name) + ": was " + text(was) + " in " + auditNumber(axis.wasRoom) +
                                 ", now " + text(is) + " in " + auditNumber(axis.roomNow);
      // Equal margins mean centred, and must stay equal; the length may change. A view of 100 at
      // 150 in a room of 400 belongs at 250 in a room of 600; left at 150 its margins are 150 and
      // 350, and it fails. A view that fills its room counts as centred too.
      if (std::abs(was.before - was.after) <= kAuditTextSlack) {
        if (std::abs(is.before - is.after) > kAuditTextSlack)
          out.push_back({screen, auditViewName(*view), "follows", "no longer centred " + detail});
      } else if (was.length >= axis.wasRoom / 2) {
        // A wide view keeps the ends it reached to: each margin that was small stays.
        const double near = axis.wasRoom / 4;
        // Small means at most a quarter of the old room. A view of 300 at 20 in 400 has margins of
        // 20 and 80, both small, so in a room of 600 it must grow to 500. Views narrower than half
        // the room and off centre are not judged.
        if ((was.before <= near && std::abs(is.before - was.before) > kAuditTextSlack) ||
            (was.after <= near && std::abs(is.after - was.after) > kAuditTextSlack))
          out.push_back({screen, auditViewName(*view), "follows", "its margins changed " + detail});
      }
    }
  }
  return out;
}

}  // namespace vx::test
