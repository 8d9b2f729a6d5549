#pragma once
// What a player sees of the publisher SDK's screens, checked on the overlay's
// drawing of the kit's windows, in points. First where each view that draws
// (a text, a picture, a control) lies, whatever covers it, a dimmed page's
// views aside:
// - placed: an interactive control lies wholly inside the window (inside its
//   scroll view's content when it scrolls);
// - off screen: it does not lie wholly outside the screen (a list's rows
//   aside: they scroll into view);
// - clipped: it does not lie wholly outside its clipping ancestor, or in a
//   list outside the content and the clipping views within it;
// - under bar: nothing lies under a navigation or tab bar of its page unless
//   its list can move it clear of the bar;
// - covered: no opaque view of its page drawn over an interactive control,
//   nor a view that takes its taps, lies on its tappable area (the failure
//   names what covers it: coveredBy).
// Then every visible view that nothing opaque covers:
// - contrast: a text's colour against the median colour behind it (the
//   screen drawn again without that text) is at least 3:1;
// - drawn: a control with a title or an image changes the drawing (more than
//   8 in a channel on at least 1% of its pixels) against the screen drawn
//   without it;
// - whole: a text fits its frame, unless it wraps or is cut by design;
// - pictures: every picture the screens asked for is in the bundle;
// - decoded: every picture file a view draws decodes;
// - inked: a text leaves ink where it shows;
// - clipped: a text is not cut by the screen's edge or a clipping ancestor
//   (in a list: by the content or a clipping view within it);
// - overlap: the texts of sibling labels and buttons (or of views inside a
//   sibling) are not drawn over one another, and no picture or control beside
//   a text cuts into it (one under or over the whole text is its background
//   or takes the taps for it);
// - pictured: an image view shows a picture;
// - opaque: a page shown full screen lets no game show through;
// - escape: while a back or close control shows (a picture of going back or
//   closing, or such a title), Escape has one to press;
// - safe area: text and controls keep out of the bands the device's safe
//   area leaves (the sides and bottom of a phone with a home indicator);
// - bottom band: a list's rows rest in the bottom band only when the list
//   can move them clear of it, and scrolled to its end a list's content (its
//   footer too) ends above the band and above any bar over the list.
// Views whose look the design fixes against a rule are exceptions, each with
// its reason.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {
class View;
}

namespace vx::test {

class SdkOverlayStage;
struct AuditedView;
struct AuditBar;

// One broken rule on one view.
struct AuditFailure {
  std::string screen;
  std::string view;  // class, identifier and text
  std::string rule;
  std::string detail;
  std::string message() const;
};

// A view whose look the design gives, and the rule it may break for it. Empty
// fields match any view; at least one is set (or `within`).
struct AuditException {
  const char* rule;
  const char* viewClass;   // as failures name it, e.g. "vx::ZQTHelperBtn"
  const char* identifier;  // accessibility identifier
  const char* text;        // the text the view shows
  const char* reason;
  const char* within = nullptr;  // the class of an ancestor it lies in, when set
};
const std::vector<AuditException>& screenAuditExceptions();

// The contrast ratio of two opaque colours, from 1 (the same) to 21.
double contrastRatio(kit::Color a, kit::Color b);

class ScreenAudit {
 public:
  // Draws through `stage`, `scale` pixels to the point.
  ScreenAudit(SdkOverlayStage& stage, double scale,
              std::vector<AuditException> exceptions = screenAuditExceptions());
  ~ScreenAudit();

  // Draws what the kit shows now and checks every visible view; the failures
  // name `screen`.
  std::vector<AuditFailure> check(const std::string& screen);
  // The pictures looked up since the host started that the bundle lacks and
  // were not reported before.
  std::vector<AuditFailure> checkPictures(const std::string& screen);
  // The last full drawing as a PNG file.
  bool writeShot(const std::string& path) const;

  // Notes where every visible view lies in its superview, before the window's
  // size changes.
  void notePlaces();
  // After the window's size changed: along each axis its superview's size
  // changed in, a view noted centred in its superview is centred still, and
  // one noted at least half as long as it keeps each margin that was at most
  // a quarter of it (it still reaches that end; rule "follows"). A list's rows
  // and a pager's pages are looked at across only.
  std::vector<AuditFailure> checkPlacesFollow(const std::string& screen);

 private:
  struct Frame;
  // Over the audit's game scene, or over another one.
  Frame drawFrame(bool otherGame = false);
  kit::Color medianBehind(const Frame& frame, const kit::Rect& area) const;
  std::size_t changedPixels(const Frame& a, const Frame& b, const kit::Rect& area) const;
  double changedShare(const Frame& a, const Frame& b, const kit::Rect& area) const;
  bool excepted(const std::string& rule, const kit::View& view) const;
  // Each text against what the drawing without it shows behind it, and its ink.
  void contrast(const std::vector<AuditedView>& texts, const Frame& shown, std::vector<AuditFailure>& out,
                const std::string& screen);
  // The pages shown full screen against the drawing over another game.
  void seeThrough(const Frame& shown, std::vector<AuditFailure>& out, const std::string& screen);
  // Each control against the drawing without it.
  void drawn(const std::vector<AuditedView>& controls, const Frame& shown, std::vector<AuditFailure>& out,
             const std::string& screen);
  // Texts drawn over one another or cut into by a picture or a control beside them.
  void overlaps(const std::vector<AuditedView>& texts, const std::vector<AuditedView>& cutters,
                std::vector<AuditFailure>& out, const std::string& screen);
  // Each list scrolled to its end: its last content clears the bottom band and the bars over it.
  void listEnds(const std::vector<AuditedView>& views, const std::vector<AuditBar>& bars, double bandTop,
                std::vector<AuditFailure>& out, const std::string& screen);
  // Whether the picture file decodes (remembered per file).
  bool decodes(const std::string& path);

  SdkOverlayStage& stage_;
  double scale_;
  std::vector<AuditException> exceptions_;
  std::vector<std::uint8_t> lastShot_;
  std::vector<std::string> picturesReported_;
  std::map<std::string, bool> decoded_;
  struct NotedPlace;
  std::vector<NotedPlace> places_;
};

}  // namespace vx::test
