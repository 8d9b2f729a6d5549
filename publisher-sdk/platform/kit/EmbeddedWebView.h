#pragma once

#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/TextInput.h"
#include "publisher-sdk/platform/kit/WebView.h"

namespace vx::kit {

class ImageView;
struct EmbeddedWebPage;
struct EmbeddedWebSignals;

// A web view that shows pages with the desktop's web engine (WebKitGTK). The
// page lives in an offscreen toolkit window of the view's size in the screen's
// pixels, laid out at its size in points and zoomed by the screen's scale; each
// repaint is copied into an image view filling this view, so the SDK's screen
// draws it like any picture, as sharp as its own text. Taps, drags and typing on the view go to the page as toolkit
// events. Nothing happens unless GLib's default main context is pumped (the
// application does it every frame).
//
// A navigation the player caused (one per tap on the page, or per Return) and
// the loads and steps back asked of this view first ask the delegate, which may
// open the address outside instead. Every other navigation (scripts moving the
// page or submitting forms, frames, refreshes, redirects, windows a script
// opens) never reaches the delegate: it loads only where mayLoadUnasked allows
// and opens nothing; a refused redirect fails the load at once. Only http and
// https pages load; TLS errors fail the load; the page opens no windows and
// starts no downloads.
class EmbeddedWebView : public WebView, public TextInput {
 public:
  // Whether pages can be shown here: opens the toolkit on first use; false
  // where no display can be opened, and then for the rest of the process.
  static bool available();
  // Sets the web engine's own GL display up now, where a display exists. Made
  // later, it takes over the EGL display a surfaceless GL context of the
  // program's was made on, and that context draws nothing more: a program
  // drawing through one calls this before it makes its GL context.
  static bool startEngine();

  explicit EmbeddedWebView(Rect frame);
  ~EmbeddedWebView() override;

  void loadRequest(const UrlRequest& request) override;
  bool canGoBack() const override;
  void goBack() override;
  // The address of the page on screen ("" before the first).
  std::string currentUrl() const;
  bool isLoading() const;
  // Pages of the process that do not show yet what they will: a load asked for
  // or under way, or the picture of its end not copied yet.
  static int pagesDrawing();
  // Decides the navigations nobody tapped for: a script moving the page, a
  // frame loading, a redirect. It must not open anything. It hears addresses
  // of every scheme (a page handing the player to an app, say), but only http
  // and https pages load whatever it answers. Unset: only "about:blank" frames load.
  std::function<bool(const std::string& url)> mayLoadUnasked;
  // The image view the page's pixels are copied into.
  const std::shared_ptr<ImageView>& picture() const { return picture_; }

  // A tap becomes a click where it ended; a drag scrolls the page.
  void touchesBegan(const Touch& touch) override;
  void touchesMoved(const Touch& touch) override;
  void touchesEnded(const Touch& touch) override;
  void touchesCancelled(const Touch& touch) override;

  // Keys go to the page while a tap left an editable field focused in it.
  bool canBecomeFirstResponder() const override { return true; }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;
  void responderEnded() override;
  bool isTextInput() const override { return true; }
  void insertText(const std::string& text) override;
  void returnKey() override;
  void deleteBackward() override;
  void deleteForward() override;
  // The page's own field moves its caret, as the arrow keys, Home and End do there.
  void moveCaret(CaretMove move) override;
  void setMarkedText(const std::string&) override {}
  void unmarkText() override {}

 protected:
  void boundsSizeChanged() override;

 private:
  friend struct EmbeddedWebPage;
  friend struct EmbeddedWebSignals;

  std::unique_ptr<EmbeddedWebPage> page_;
  std::shared_ptr<ImageView> picture_;
  Point touchStart_;
  Point touchLast_;
  bool dragging_ = false;
};

}  // namespace vx::kit
