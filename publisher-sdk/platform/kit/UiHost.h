#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/DeviceProfile.h"
#include "publisher-sdk/platform/kit/TextInput.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"  // complete: install() takes one by value
#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

class BuilderRegistry;
class NavigationController;
class Pasteboard;
class RemoteImageLoader;
class UrlOpener;
class Window;

// The headless screen: the windows front to back with a key window, the game's
// window at the back, the first responder and its keyboard, the animator, the
// text measurer, and the injection of touches and typing. One per process;
// tests install a fresh one and shut it down.
class UiHost {
 public:
  // A fixed-advance measurer when none is given.
  static UiHost& install(DeviceProfile profile = {}, std::unique_ptr<TextMeasurer> measurer = nullptr);
  static void shutdown();
  static bool installed() { return current_ != nullptr; }
  // Throws std::logic_error when none is installed.
  static UiHost& get();
  static UiHost* current() { return current_; }

  ~UiHost();

  const DeviceProfile& profile() const { return profile_; }
  void setProfile(DeviceProfile profile);
  // The screen follows the picture the screens are drawn into (w × h pixels):
  // the largest scale at which the installed profile's screen fits it, and
  // the picture's size in points at that scale, so the screen fills it. The
  // windows as large as the screen take its new size (their views follow by
  // their autoresizing masks) and lay out again. False when nothing changed.
  bool fitScreenTo(double pixelWidth, double pixelHeight);
  const TextMeasurer& measurer() const { return *measurer_; }
  void setMeasurer(std::unique_ptr<TextMeasurer> measurer);
  Animator& animator() { return animator_; }

  // The system services the screens reach through the host: the pasteboard,
  // the opener of outside URLs (the desktop's at start), the web-image loader
  // (none at start: remote images keep their placeholder) and the builders
  // standing in for nibs and scenes.
  Pasteboard& pasteboard() { return *pasteboard_; }
  // A null pasteboard is ignored.
  void setPasteboard(std::unique_ptr<Pasteboard> pasteboard);
  UrlOpener& urlOpener() { return *urlOpener_; }
  const std::shared_ptr<UrlOpener>& urlOpenerHandle() const { return urlOpener_; }
  // A null opener is ignored.
  void setUrlOpener(std::shared_ptr<UrlOpener> opener);
  RemoteImageLoader* imageLoader() const { return imageLoader_.get(); }
  void setImageLoader(std::shared_ptr<RemoteImageLoader> loader) { imageLoader_ = std::move(loader); }
  BuilderRegistry& builders() { return *builders_; }

  // Windows. The game's window sits at the back, level 0, key at start.
  const std::shared_ptr<Window>& gameWindow() const { return gameWindow_; }
  // Visible windows, front to back.
  std::vector<std::shared_ptr<Window>> windows() const;
  Window* keyWindow() const { return keyWindow_; }
  void makeKey(Window* window);
  // Takes a window off the screen for good (key passes on).
  void removeWindow(Window* window);
  // Called by windows as they show and hide.
  void windowShown(const std::shared_ptr<Window>& window);
  void windowHidden(Window* window);

  // The first responder and the keyboard it brings up.
  View* firstResponder() const;
  // Called by text inputs; posts the keyboard notifications on the SDK's centre.
  void setFirstResponder(View* view);
  bool keyboardShown() const { return keyboardShown_; }
  // The keyboard's height now (the system's, or the input view's in its place).
  double keyboardHeight() const { return keyboardHeight_; }
  // The shown keyboard changed its view: the first responder's input view (a
  // sticker board) goes on screen in the keyboard's place, across the bottom
  // of the screen at its own height, or the system keyboard comes back (null).
  // The observers hear the new height.
  void reloadKeyboard(const std::shared_ptr<View>& inputView);
  // The window the input view shows in, in front of every window: null while
  // none shows. It is none of windows() (a system window, not the app's).
  std::shared_ptr<Window> keyboardWindow() const;

  // Navigation controllers that pop on a drag from the screen's left edge; each
  // adds itself when its view loads. A touch that starts within their edge
  // distance and moves right goes to the nearest one above the view it hit,
  // which then takes it from that view (the view hears it cancelled).
  void addEdgePanNavigation(const std::shared_ptr<NavigationController>& navigation);

  // Injection. Points are in screen coordinates; a touch stays with the view it
  // first hit until a scroll view around that view pans it: once it has moved
  // past the pan threshold along an axis the nearest such scroll view moves
  // its content on, that scroll view takes the touch over (the view hears it
  // cancelled; a control fires its cancel, no tap) and follows it to its end.
  // touchDown returns 0 when nothing was hit.
  std::uint64_t touchDown(Point point);
  void touchMove(std::uint64_t touch, Point point);
  void touchUp(std::uint64_t touch, Point point);
  void touchCancel(std::uint64_t touch);
  // Down and up at one point; the view that was hit, or null.
  View* tap(Point point);
  // Down at the first point, moves through the middle ones, up at the last.
  View* drag(const std::vector<Point>& points);
  // The hit test of the screen: the front-most visible window that hits.
  View* hitTest(Point point, std::shared_ptr<Window>* window = nullptr) const;

  // Keys reaching the first responder.
  void typeText(const std::string& text);
  void pressReturn();
  void deleteBackward();
  void deleteForward();
  void moveCaret(CaretMove move);
  void paste(const std::string& text);
  void setMarkedText(const std::string& text);
  void unmarkText();

 private:
  UiHost(DeviceProfile profile, std::unique_ptr<TextMeasurer> measurer);
  void deliver(Touch& touch, TouchPhase phase, Point point);
  void postKeyboard(bool show, double height = -1, double duration = -1);
  // The input view across the screen's bottom, or none.
  void placeInputView(const std::shared_ptr<View>& inputView);
  std::shared_ptr<NavigationController> edgePanNavigationAbove(View* hit);
  // Whether the move was the edge pan's: started, or followed by it.
  bool edgePanMove(std::uint64_t touch, Point point);
  // The touch ended (lifted at the point) or was cancelled (no point): whether
  // the edge pan had it, which then ends or springs back.
  bool edgePanRelease(std::uint64_t touch, const Point* liftedAt);
  // The same for the scroll views around the view a touch began on.
  bool scrollPanMove(std::uint64_t touch, Point point);
  bool scrollPanRelease(std::uint64_t touch, const Point* liftedAt);

  static UiHost* current_;
  DeviceProfile profile_;
  Size designPoints_;  // the installed profile's screen, which fits the picture
  std::unique_ptr<TextMeasurer> measurer_;
  Animator animator_;
  std::unique_ptr<Pasteboard> pasteboard_;
  std::shared_ptr<UrlOpener> urlOpener_;
  std::shared_ptr<RemoteImageLoader> imageLoader_;
  std::unique_ptr<BuilderRegistry> builders_;
  std::shared_ptr<Window> gameWindow_;
  std::vector<std::shared_ptr<Window>> order_;  // visible, front to back
  std::vector<std::weak_ptr<Window>> shown_;     // every window shown so far
  Window* keyWindow_ = nullptr;
  std::weak_ptr<View> firstResponder_;
  View* firstResponderKey_ = nullptr;
  bool keyboardShown_ = false;
  double keyboardHeight_ = 0;
  std::shared_ptr<Window> keyboardWindow_;  // holds the input view while it shows
  std::map<std::uint64_t, Touch> touches_;
  std::uint64_t nextTouch_ = 1;
  struct EdgePanTouch {
    std::weak_ptr<NavigationController> navigation;
    Point start;
    bool began = false;
  };
  std::map<std::uint64_t, EdgePanTouch> edgePans_;
  std::vector<std::weak_ptr<NavigationController>> edgePanNavigations_;
  struct ScrollPanTouch {
    std::vector<std::weak_ptr<View>> scrolls;  // scroll views, innermost first
    Point start;
    std::weak_ptr<View> panning;  // the one that took the touch over
    bool began = false;
  };
  std::map<std::uint64_t, ScrollPanTouch> scrollPans_;
};

}  // namespace vx::kit
