#pragma once
// The toolkit side of an EmbeddedWebView, shared by its page file (WebKit) and
// its input file (toolkit events). Included only by those two files.
#include <gtk/gtk.h>

#include <chrono>
#include <deque>
#include <string>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {

class EmbeddedWebView;

struct EmbeddedWebPage {
  explicit EmbeddedWebPage(EmbeddedWebView& owner);
  ~EmbeddedWebPage();
  EmbeddedWebPage(const EmbeddedWebPage&) = delete;
  EmbeddedWebPage& operator=(const EmbeddedWebPage&) = delete;

  // Sizes the page to the view's size in points, drawn at `scale`.
  void resize(Size points);
  // Copies what the page shows into the owner's picture.
  void copyPixels();
  void scheduleCopy();
  // A load asked for or under way, or its end not copied yet: the view does not
  // show the page it will show (counted in EmbeddedWebView::pagesDrawing()).
  void setDrawing(bool on);
  // A finished load: the page's next frame is waited for, and the copy of it ends the drawing.
  void awaitFirstFrame();
  // A load that ended without a page: the next copy ends the drawing.
  void endDrawingWithCopy();
  void stopTimer();
  // Ends the time-out when the load that ended is the one it covers.
  void loadEnded();
  // Whether the load the time-out covers is still to start or under way.
  bool timedLoadRunning() const { return timerAwaitsStart || (loading && loadsStarted == timedLoad); }
  // Whether the page may go to the address (a WebKit navigation type). Only a
  // navigation the player's tap caused, or one of ours, asks the delegate (which
  // may open it outside); every other one (scripts, frames, redirects, refreshes)
  // loads only where mayLoadUnasked allows and opens nothing.
  bool decideNavigation(const std::string& url, int type, bool userGesture, bool redirect);
  // A tapped link that wanted a window of its own opens here once the delegate agrees.
  void follow(const std::string& url, bool userGesture);
  void noteTap();
  // Uses up the oldest tap still fresh; false when none is.
  bool takeTap();
  // Our own load of the address starts: its first decision is ours.
  void expectOwnLoad(const std::string& url);
  // A redirect to `url` was refused: when it was the page's own load, the load
  // fails now.
  void failRefusedRedirect(const std::string& url);

  // Takes the page's focus off its field, so no caret is left drawn in it.
  void blurFocus();

  // Toolkit events into the page, at points of the view.
  void sendMotion(Point at);
  void sendClick(Point at);
  void sendScroll(Point at, double dx, double dy);
  void sendKey(unsigned keyval);
  // A tap on an editable field brings the keys to the page; any other takes them away.
  void settleTapFocus();

  EmbeddedWebView* owner;
  // The page's pixels per point of the view: the screen's scale, so its text
  // is as sharp as the kit's own (the page is laid out at the view's size in
  // points and zoomed by this much).
  double scale = 1;
  GtkWidget* window = nullptr;  // the offscreen toplevel
  GtkWidget* web = nullptr;     // the WebKit view inside it
  guint timeoutSource = 0;
  // The time-out covers one load of ours: the next to start after loadRequest
  // (an earlier one may still end meanwhile).
  bool timerAwaitsStart = false;
  unsigned timedLoad = 0;
  unsigned loadsStarted = 0;
  guint copySource = 0;
  bool ownLoadPending = false;  // a load we asked for (the delegate agreed) is still to be decided
  std::string ownLoadAsked;     // its address as asked for, and as the engine writes it
  std::string ownLoadShown;
  bool ownBackPending = false;  // goBack() asked for a step back that is still to be decided
  // Taps (and Returns) sent to the page, each allowing one navigation that asks
  // the delegate, for a few seconds.
  std::deque<std::chrono::steady_clock::time_point> taps;
  bool loading = false;
  bool drawing = false;
  // The next copy shows what the load ended with (the finished page's frame
  // reached the window, or the load failed): it ends the drawing.
  bool copyEndsDrawing = false;
  GCancellable* frameWait = nullptr;
  bool failed = false;          // the current load was reported as failed
  bool editableTarget = false;  // the pointer is over an editable field
  bool targetKnown = false;     // editableTarget answers for the pointer's place
  bool tapPending = false;      // a tap waits for the page to say what lies under it
};

}  // namespace vx::kit
