/*
 * Runs a private desktop for tests: a virtual X display with Openbox, two D-Bus daemons and a mock
 * low-memory monitor, driven by XTest input. start brings these up in order of need and waits
 * until Openbox, the buses and the mock respond; stop ends the helpers in reverse and removes the
 * temporary folder that holds their configuration and output. A program launched with the
 * variables from environment appears on this display, where the methods find its windows, send it
 * input and read the screen's pixels. Window, input and picture methods share one Xlib connection,
 * so they need a successful start and no stopDisplay, freezeDisplay or stop since.
 */
#include "JourneyDesktop.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <gio/gio.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/EnvironmentMissing.h"
#include "support/RunCommand.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace gx::test {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// Takes argv by value because posix_spawnp wants writable strings. The program is looked up in
// PATH when its name has no slash. Gives 0 on failure; otherwise the caller owns the child and has
// to wait for it.
pid_t spawnJourneyHelper(std::vector<std::string> argv, const std::string& output,
                         const std::vector<std::string>& extraEnvironment) {
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  for (const std::string& e : extraEnvironment) environment.push_back(e);
  std::vector<char*> envp;
  // Pointers are taken only once `environment` is complete, since a later push_back could move the
  // strings and leave the pointers dangling.
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // File actions run in the order added, so this must follow the opening of standard output;
  // errors then land in the same file.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  // A pid says that the child was started, not that it is ready, which is why start polls for a
  // sign of each helper.
  return spawned == 0 ? pid : 0;
}

namespace {

// A file that cannot be opened reads as empty, which firstLineOf treats as not written yet.
std::string readJourneyFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first line of the file once it has one, within the limit.
std::string firstLineOf(const std::string& path, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    const std::string text = readJourneyFile(path);
    const size_t newline = text.find('\n');
    // Text counts only once its newline is there, so an address caught half written is not taken
    // for the whole one.
    if (newline != std::string::npos) return text.substr(0, newline);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return "";
}

// Opens a connection of its own for each call and drops it again. A bus that cannot be reached or
// does not answer within two seconds reads as not owned, so callers can simply poll.
bool busNameOwned(const std::string& address, const char* name) {
  // The message bus flag makes GIO send the Hello call, which a bus daemon requires before it
  // serves other calls.
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address.c_str(), GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                            G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (!bus) return false;
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", name),
                                                G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
  // Must be a gboolean, which is an int: g_variant_get writes that many bytes, more than a C++
  // bool holds.
  gboolean owned = FALSE;
  if (reply) {
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
  }
  g_object_unref(bus);
  return owned;
}

// The window manager's configuration: its own, with a key to minimise the
// focused window (W-h) beside its A-F4 close, and no animation.
std::string journeyOpenboxConfig() {
  // Both edits are plain text searches: where the searched text is absent, that edit is skipped
  // and the rest stays as read.
  std::string rc = readJourneyFile("/etc/xdg/openbox/rc.xml");
  const std::string animate = "<animateIconify>yes</animateIconify>";
  if (const size_t at = rc.find(animate); at != std::string::npos) {
    rc.replace(at, animate.size(), "<animateIconify>no</animateIconify>");
  }
  const std::string keyboard = "<keyboard>";
  if (const size_t at = rc.find(keyboard); at != std::string::npos) {
    rc.insert(at + keyboard.size(), "<keybind key=\"W-h\"><action name=\"Iconify\"/></keybind>");
  }
  return rc;
}

}  // namespace

// The area is cut to the picture: x of -10 with width 30 counts columns 0 to 19. Tolerance holds
// for each channel by itself, so 100 with tolerance 5 accepts 95 to 105.
int ScreenPicture::count(const ScreenRect& area, int r, int g, int b, int tolerance) const {
  int n = 0;
  for (int y = std::max(0, area.y); y < std::min(height, area.y + area.height); ++y) {
    for (int x = std::max(0, area.x); x < std::min(width, area.x + area.width); ++x) {
      const unsigned char* p = at(x, y);
      n += std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
    }
  }
  return n;
}

bool ScreenPicture::savePng(const std::string& path) const {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to setjmp, which then returns nonzero; `ok` becomes
  // false and control goes on to the cleanup. Objects with destructors must not be created between
  // here and the end of the writing.
  bool ok = png && info && setjmp(png_jmpbuf(png)) == 0;
  if (ok) {
    png_init_io(png, file);
    // Eight bits a channel in RGB order, matching the three bytes a pixel that grab stores.
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, const_cast<unsigned char*>(at(0, y)));
    png_write_end(png, nullptr);
  }
  // Accepts null for either struct, so it also serves when creating one of them failed.
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return ok;
}

// Holds the X11 state of the desktop. Outside it, windows are passed as unsigned long, the type
// behind Xlib's Window.
struct JourneyDesktop::Xlib {
  Display* display = nullptr;
  Window root = 0;
  std::vector<KeyCode> spares;  // given the keysyms of characters the keymap lacks
  // Only ever grows; type takes it modulo the number of spares.
  size_t nextSpare = 0;
};

JourneyDesktop::JourneyDesktop() : x_(std::make_unique<Xlib>()) {}

// stop copes with a start that failed halfway, so a failed desktop needs no other cleanup.
JourneyDesktop::~JourneyDesktop() { stop(); }

// On failure `why` gets the reason and whatever already runs is left for stop to end. `why` must
// not be null.
bool JourneyDesktop::start(std::string* why) {
  // A writable array, because mkdtemp replaces the six X in place.
  char folderTemplate[] = "/tmp/tolvik-journey-XXXXXX";
  if (!mkdtemp(folderTemplate)) {
    *why = "no temporary folder";
    return false;
  }
  folder_ = folderTemplate;
  // Room for a window of 1600 × 900 inside its frame.
  if (!display_.start("1920x1080x24")) {
    *why = "Xvfb is not available";
    return false;
  }
  x_->display = XOpenDisplay(display_.display().c_str());
  int event = 0, error = 0, major = 0, minor = 0;
  // The null check has to come first, as the XTest query would use the connection.
  if (!x_->display || !XTestQueryExtension(x_->display, &event, &error, &major, &minor)) {
    *why = "no XTest on the virtual display";
    return false;
  }
  x_->root = DefaultRootWindow(x_->display);

  // The window manager, with its own configuration.
  const std::string rc = folder_ + "/rc.xml";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // Openbox reads it.
  std::ofstream(rc) << journeyOpenboxConfig();
  if (access("/usr/bin/openbox", X_OK) != 0) {
    *why = "openbox is not installed";
    return false;
  }
  pid_t wm = spawnJourneyHelper({"/usr/bin/openbox", "--config-file", rc}, folder_ + "/openbox.log",
                                {"DISPLAY=" + display_.display()});
  if (!wm) {
    *why = "openbox did not start";
    return false;
  }
  // Recorded before the wait below, so that stop also ends an Openbox that never took the screen.
  children_.push_back(wm);
  // Running once it owns the screen's window manager selection.
  Atom selection = XInternAtom(x_->display, "WM_S0", False);
  const auto end = Clock::now() + std::chrono::seconds(kEnvironmentStartSeconds);
  while (XGetSelectionOwner(x_->display, selection) == None && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Asked once more because the loop also ends when time runs out.
  if (XGetSelectionOwner(x_->display, selection) == None) {
    *why = "openbox did not take the screen";
    return false;
  }

  // Two private buses: a session bus and one standing in for the system bus.
  for (std::string* address : {&sessionBus_, &systemBus_}) {
    // Each bus writes to its own file, so one address cannot be read as the other's.
    const std::string out = folder_ + (address == &sessionBus_ ? "/session-bus" : "/system-bus");
    pid_t bus = spawnJourneyHelper({"dbus-daemon", "--session", "--nofork", "--print-address"}, out);
    if (!bus) {
      *why = "dbus-daemon did not start";
      return false;
    }
    children_.push_back(bus);
    *address = firstLineOf(out, std::chrono::seconds(kEnvironmentStartSeconds));
    if (address->empty()) {
      *why = "dbus-daemon gave no address";
      return false;
    }
  }
  pid_t monitor = spawnJourneyHelper({"/usr/bin/python3", "-m", "dbusmock", "--template", "low_memory_monitor"},
                                     folder_ + "/low-memory-monitor.log",
                                     {"DBUS_SYSTEM_BUS_ADDRESS=" + systemBus_});
  if (!monitor) {
    *why = "python3-dbusmock did not start";
    return false;
  }
  children_.push_back(monitor);
  const auto busEnd = Clock::now() + std::chrono::seconds(kEnvironmentStartSeconds);
  while (!busNameOwned(systemBus_, "org.freedesktop.LowMemoryMonitor") && Clock::now() < busEnd) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!busNameOwned(systemBus_, "org.freedesktop.LowMemoryMonitor")) {
    *why = "the fake low-memory-monitor did not come up";
    return false;
  }
  return true;
}

// Removes the window on the server without asking the program that made it, unlike a close request
// from the window manager.
void JourneyDesktop::destroyWindow(unsigned long window) {
  XDestroyWindow(x_->display, window);
  sync();
}

void JourneyDesktop::stopDisplay() {
  // Ours first: Xlib would end this program when its server goes.
  if (x_->display) XCloseDisplay(x_->display);
  // Null tells stop that the connection is already closed. The helpers stay in children_ until
  // stop ends them.
  x_->display = nullptr;
  display_.stop();
}

void JourneyDesktop::freezeDisplay() {
  // Closed before the freeze because XCloseDisplay waits for the server, which must still be
  // answering.
  if (x_->display) XCloseDisplay(x_->display);
  x_->display = nullptr;
  display_.freeze();
}

// May be called again, as the destructor does after an explicit stop: each part is cleared or set
// to null once it is dealt with.
void JourneyDesktop::stop() {
  if (x_->display) {
    XCloseDisplay(x_->display);
    x_->display = nullptr;
  }
  // Last started, first ended: the mock goes before the buses it depends on, and Openbox last.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    kill(*it, SIGTERM);
    int status = 0;
    // Waiting reaps the child and makes sure it no longer writes to the folder when that is
    // removed.
    waitpid(*it, &status, 0);
  }
  children_.clear();
  display_.stop();
  if (!folder_.empty()) runCommand("rm -rf '" + folder_ + "'");
  folder_.clear();
}

// Assignments to put before a shell command. The quotes keep the shell from splitting a bus
// address, in which a semicolon may separate alternatives.
std::string JourneyDesktop::environment() const {
  return "DISPLAY='" + display_.display() + "' DBUS_SESSION_BUS_ADDRESS='" + sessionBus_ +
         "' DBUS_SYSTEM_BUS_ADDRESS='" + systemBus_ + "'";
}

// Returns once the server has handled all earlier requests; False keeps queued events. It does not
// wait for other programs to react, for which syncWindowManager or the waiting methods serve.
void JourneyDesktop::sync() { XSync(x_->display, False); }

namespace {

std::string journeyWindowTitle(Display* display, Window window) {
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // The length is in units of four bytes, so up to 4096 bytes of title are read.
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  // Windows without the UTF-8 title may still have the older WM_NAME.
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

}  // namespace

// Polls the list of managed windows that the window manager keeps on the root. The title must
// match exactly and the window must be mapped; a window that exists but is not yet shown is waited
// for. Gives 0 when time runs out.
unsigned long JourneyDesktop::waitForWindow(const std::string& title, std::chrono::milliseconds limit) {
  Atom clientList = XInternAtom(x_->display, "_NET_CLIENT_LIST", False);
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(x_->display, x_->root, clientList, 0, 1024, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
      // Xlib returns 32-bit properties as an array of long, whatever the size of long, so the cast
      // to Window fits.
      const Window* windows = reinterpret_cast<Window*>(data);
      for (unsigned long i = 0; i < count && !found; ++i) {
        if (journeyWindowTitle(x_->display, windows[i]) == title && isShown(windows[i])) found = windows[i];
      }
      XFree(data);
    }
    if (found) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

bool JourneyDesktop::isShown(unsigned long window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(x_->display, window, &attributes)) return false;
  // Viewable means that the window and its ancestors are mapped. A minimised window fails this,
  // while one merely lying behind another passes.
  return attributes.map_state == IsViewable;
}

bool JourneyDesktop::waitShown(unsigned long window, bool shown, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
  // The state is checked before the clock, so a window already as wanted gives true even with a
  // limit of zero.
  while (isShown(window) != shown) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Makes a round trip through the window manager: it is asked to write the frame extents of a new,
// unmapped probe window. Once they appear, it has got as far as this request in its event queue.
// False means no answer within the limit.
bool JourneyDesktop::syncWindowManager(std::chrono::milliseconds limit) {
  const Window probe = XCreateSimpleWindow(x_->display, x_->root, 0, 0, 1, 1, 0, 0, 0);
  const Atom extents = XInternAtom(x_->display, "_NET_FRAME_EXTENTS", False);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = probe;
  event.xclient.message_type = XInternAtom(x_->display, "_NET_REQUEST_FRAME_EXTENTS", False);
  event.xclient.format = 32;
  // Requests to the window manager go to the root window with these two masks, which it listens
  // on.
  XSendEvent(x_->display, x_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  sync();
  const auto end = Clock::now() + limit;
  bool answered = false;
  while (!answered && Clock::now() < end) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x_->display, probe, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data) {
      // The answer is four numbers, one for each side of the frame.
      answered = count == 4;
      XFree(data);
    }
    if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Also reached when time runs out, so no probe is left behind.
  XDestroyWindow(x_->display, probe);
  sync();
  return answered;
}

ScreenRect JourneyDesktop::area(unsigned long window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(x_->display, window, &attributes);
  int x = 0, y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, which is the frame. With the client at
  // 4, 24 in a frame at 100, 50, translating its own corner to the root gives 104, 74.
  XTranslateCoordinates(x_->display, window, x_->root, 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

bool JourneyDesktop::isAbove(unsigned long upper, unsigned long lower) {
  // Each client sits in a frame of the window manager's, a child of the root.
  auto frameOf = [this](Window w) {
    // Climbs until the parent is the root, since stacking order can only be compared between
    // siblings. If a query fails, the window reached so far is used.
    for (;;) {
      Window root = 0, parent = 0, *children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(x_->display, w, &root, &parent, &children, &count)) return w;
      // Xlib allocates the list of children on each query, so it must be freed even though it is
      // not used here.
      if (children) XFree(children);
      if (parent == root || parent == 0) return w;
      w = parent;
    }
  };
  const Window upperFrame = frameOf(upper), lowerFrame = frameOf(lower);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(x_->display, x_->root, &root, &parent, &children, &count)) return false;
  int upperAt = -1, lowerAt = -1;  // bottom first
  for (unsigned int i = 0; i < count; ++i) {
    if (children[i] == upperFrame) upperAt = static_cast<int>(i);
    if (children[i] == lowerFrame) lowerAt = static_cast<int>(i);
  }
  if (children) XFree(children);
  // A frame not found stays at -1. The second test is needed for a missing lower one: 5 is above
  // -1, yet the answer must be false.
  return upperAt > lowerAt && lowerAt >= 0;
}

// Takes screen coordinates, so a point inside a window needs the position from area added. Syncing
// after each step hands the server motion, press and release one by one.
void JourneyDesktop::click(int x, int y) {
  XTestFakeMotionEvent(x_->display, -1, x, y, CurrentTime);
  sync();
  XTestFakeButtonEvent(x_->display, 1, True, CurrentTime);
  sync();
  XTestFakeButtonEvent(x_->display, 1, False, CurrentTime);
  sync();
}

void JourneyDesktop::drag(int fromX, int fromY, int toX, int toY) {
  XTestFakeMotionEvent(x_->display, -1, fromX, fromY, CurrentTime);
  sync();
  XTestFakeButtonEvent(x_->display, 1, True, CurrentTime);
  sync();
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    // Twelve steps of 17 ms spread the motion over about 200 ms, so the program sees a moving
    // pointer and not a single jump.
    std::this_thread::sleep_for(std::chrono::milliseconds(17));
    // Multiplying before dividing keeps integer steps even and ends exactly on the target: from 0
    // to 100 gives 8, 16, 25 and so on up to 100.
    XTestFakeMotionEvent(x_->display, -1, fromX + (toX - fromX) * i / kSteps, fromY + (toY - fromY) * i / kSteps,
                         CurrentTime);
    sync();
  }
  // Holding still before the release lets a program that measures speed see the pointer at rest.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  XTestFakeButtonEvent(x_->display, 1, False, CurrentTime);
  sync();
}

// Sets the size of the client, not of its frame. The window manager receives this as a request and
// may alter it, so the real size is to be read with area.
void JourneyDesktop::resize(unsigned long window, int width, int height) {
  XResizeWindow(x_->display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  sync();
}

void JourneyDesktop::type(const std::string& utf8) {
  gunichar* characters = g_utf8_to_ucs4(utf8.c_str(), -1, nullptr, nullptr, nullptr);
  // Invalid UTF-8 gives null, and then nothing at all is typed.
  if (!characters) return;
  // Searched only once: after use these keys carry symbols and would no longer be found empty.
  if (x_->spares.empty()) {
    // Keys the keymap leaves empty: each character it lacks gets one of them,
    // in turn, so a program still reading earlier strokes reads them right.
    int low = 0, high = 0;
    XDisplayKeycodes(x_->display, &low, &high);
    for (int code = high; code >= low; --code) {
      if (XkbKeycodeToKeysym(x_->display, static_cast<KeyCode>(code), 0, 0) == NoSymbol) {
        x_->spares.push_back(static_cast<KeyCode>(code));
      }
    }
  }
  const KeyCode shift = XKeysymToKeycode(x_->display, XK_Shift_L);
  for (gunichar* c = characters; *c; ++c) {
    // Latin-1 characters are their own keysyms, others have 0x1000000 added: U+0416 becomes
    // 0x1000416.
    const KeySym sym = *c < 0x100 ? static_cast<KeySym>(*c) : static_cast<KeySym>(0x1000000 | *c);
    KeyCode code = XKeysymToKeycode(x_->display, sym);
    // The key exists but gives another symbol when pressed alone, so Shift is held: A sits on the
    // key whose plain symbol is a.
    bool shifted = code != 0 && XkbKeycodeToKeysym(x_->display, code, 0, 0) != sym;
    if (code == 0 && !x_->spares.empty()) {
      code = x_->spares[x_->nextSpare++ % x_->spares.size()];
      // The same symbol with and without Shift, so the stroke needs no modifier.
      KeySym both[2] = {sym, sym};
      XChangeKeyboardMapping(x_->display, code, 2, both, 1);
      // The server must have the new mapping before the key is pressed.
      sync();
      shifted = false;
    }
    // No key and no spare one: this character is skipped and the rest is still typed.
    if (code == 0) continue;
    if (shifted) XTestFakeKeyEvent(x_->display, shift, True, CurrentTime);
    XTestFakeKeyEvent(x_->display, code, True, CurrentTime);
    XTestFakeKeyEvent(x_->display, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(x_->display, shift, False, CurrentTime);
    sync();
  }
  g_free(characters);
}

// Plays a chord: keys go down in the given order and come up in reverse, so Alt_L and F4 hold Alt
// around the whole F4 stroke. Names are X keysym names.
void JourneyDesktop::keys(const std::vector<std::string>& keysymNames) {
  std::vector<KeyCode> codes;
  for (const std::string& name : keysymNames) codes.push_back(XKeysymToKeycode(x_->display, XStringToKeysym(name.c_str())));
  for (KeyCode code : codes) XTestFakeKeyEvent(x_->display, code, True, CurrentTime);
  sync();
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) XTestFakeKeyEvent(x_->display, *it, False, CurrentTime);
  sync();
}

// Asks the window manager to raise and focus the window. On return the request has been sent, not
// necessarily carried out.
void JourneyDesktop::activate(unsigned long window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x_->display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;  // from a pager or taskbar
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x_->display, x_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  sync();
}

ScreenPicture JourneyDesktop::grab() {
  ScreenPicture picture;
  XWindowAttributes attributes{};
  XGetWindowAttributes(x_->display, x_->root, &attributes);
  XImage* image = XGetImage(x_->display, x_->root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  // A failed capture gives a picture without pixels, in which count finds nothing.
  if (!image) return picture;
  picture.width = attributes.width;
  picture.height = attributes.height;
  // Rows are packed without padding, so pixel x, y starts at (y * width + x) * 3.
  picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      unsigned char* p = picture.rgb.data() + (static_cast<size_t>(y) * picture.width + x) * 3;
      // Relies on the 24-bit depth chosen in start, with red in the high byte: 0x336699 is stored
      // as 0x33, 0x66, 0x99.
      p[0] = static_cast<unsigned char>((pixel >> 16) & 0xff);
      p[1] = static_cast<unsigned char>((pixel >> 8) & 0xff);
      p[2] = static_cast<unsigned char>(pixel & 0xff);
    }
  }
  XDestroyImage(image);
  return picture;
}

bool JourneyDesktop::sendLowMemoryWarning(int level) {
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      systemBus_.c_str(), GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                               G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (!bus) return false;
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.LowMemoryMonitor", "/org/freedesktop/LowMemoryMonitor", "org.freedesktop.DBus.Mock",
      "EmitWarning", g_variant_new("(y)", static_cast<guchar>(level)), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
      nullptr);
  // Released before the reply is checked, so both outcomes let go of the connection.
  g_object_unref(bus);
  if (!reply) return false;
  g_variant_unref(reply);
  return true;
}

}  // namespace gx::test
