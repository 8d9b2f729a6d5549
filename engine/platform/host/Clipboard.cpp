#include "platform/host/Clipboard.h"

#include <SDL.h>
#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <vector>

#include "base/Log.h"
#include "platform/host/ToolkitLoop.h"

namespace gx::host {

namespace {

using Clock = std::chrono::steady_clock;
// The owner is asked again at most this often while the game reads (an owner
// change asks at once), and a question is given up after the bound.
constexpr auto kAskEvery = std::chrono::milliseconds(250);
constexpr auto kAnswerBound = std::chrono::seconds(2);

struct ClipboardState {
  // The text as the game knows it: what it copied, or what the desktop last gave.
  std::string text;
  bool hasText = false;
  bool told = false;
  // The desktop side, once the toolkit is open.
  GtkClipboard* desktop = nullptr;
  bool watching = false;
  unsigned long question = 0;  // the question whose answer counts
  bool asking = false;
  bool answered = false;  // the desktop has answered once
  Clock::time_point asked{};
  // Pastes waiting for the owner's next answer, and their round (a bound
  // set for an earlier round has nothing left to end).
  std::vector<std::function<void(const std::string&)>> waiting;
  unsigned long pasteRound = 0;
};

ClipboardState& clipboard() {
  static ClipboardState state;
  return state;
}

bool desktopClipboard() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  ClipboardState& state = clipboard();
  if (!state.told) {
    state.told = true;
    gx::log("Clipboard: no window is open, so the clipboard stays inside the game; other programs do not see it");
  }
  return false;
}

// The pastes waiting get the text as it is known now.
void answerWaiting() {
  ClipboardState& state = clipboard();
  if (state.waiting.empty()) return;
  ++state.pasteRound;
  std::vector<std::function<void(const std::string&)>> waiting;
  waiting.swap(state.waiting);
  const std::string text = state.hasText ? state.text : std::string();
  for (auto& done : waiting) done(text);
}

void onText(GtkClipboard*, const gchar* text, gpointer data) {
  ClipboardState& state = clipboard();
  // An answer to a question given up, or asked before the game copied: stale.
  if (GPOINTER_TO_SIZE(data) != state.question) return;
  state.asking = false;
  state.answered = true;
  state.hasText = text && *text;
  state.text = state.hasText ? text : "";
  answerWaiting();
}

// The bound of a paste's question: what is known then is the answer.
gboolean onPasteBound(gpointer data) {
  if (GPOINTER_TO_SIZE(data) == clipboard().pasteRound) answerWaiting();
  return G_SOURCE_REMOVE;
}

void ask() {
  ClipboardState& state = clipboard();
  if (!state.desktop) return;
  const Clock::time_point now = Clock::now();
  if (state.asking && now - state.asked < kAnswerBound) return;
  state.asking = true;
  state.asked = now;
  gtk_clipboard_request_text(state.desktop, onText, GSIZE_TO_POINTER(++state.question));
}

void onOwnerChange(GtkClipboard*, GdkEvent*, gpointer) {
  clipboard().asking = false;
  ask();
}

// The toolkit's view of the clipboard, asked whenever its owner changes.
void watchDesktop() {
  ClipboardState& state = clipboard();
  if (state.watching) return;
  state.watching = true;
  if (!openToolkit()) {
    gx::log("Clipboard: the desktop toolkit does not open on this display; other programs' text is not read");
    return;
  }
  state.desktop = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  g_signal_connect(state.desktop, "owner-change", G_CALLBACK(onOwnerChange), nullptr);
  ask();
}

}  // namespace

void watchDesktopClipboard(int limitMs) {
  ClipboardState& state = clipboard();
  if (state.watching || !desktopClipboard()) return;
  watchDesktop();
  if (!state.desktop) return;
  if (!dispatchUntil([&state] { return state.answered; }, limitMs)) {
    gx::log("Clipboard: the desktop did not answer within %d ms; its text comes later", limitMs);
  }
}

void setClipboardText(const std::string& text) {
  // Kept here too: reads answer it at once, and it is still there after the
  // window has gone.
  ClipboardState& state = clipboard();
  state.text = text;
  state.hasText = true;
  ++state.question;  // an answer to an earlier question is older than this
  state.asking = false;
  answerWaiting();  // the game's own text is the clipboard's now
  if (!desktopClipboard()) return;
  watchDesktop();
  // SDL takes ownership without waiting for anyone.
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    gx::log("Clipboard: the desktop did not take the text: %s", SDL_GetError());
  }
}

void requestClipboardText(std::function<void(const std::string& text)> done) {
  ClipboardState& state = clipboard();
  if (!done) return;
  if (desktopClipboard()) watchDesktop();
  if (!state.desktop) {
    done(state.hasText ? state.text : std::string());
    return;
  }
  state.waiting.push_back(std::move(done));
  if (state.waiting.size() > 1) return;  // the question asked for the first is theirs too
  // Asked afresh: another program may have copied since the last answer.
  state.asking = false;
  ask();
  g_timeout_add(static_cast<guint>(std::chrono::duration_cast<std::chrono::milliseconds>(kAnswerBound).count()),
                onPasteBound, GSIZE_TO_POINTER(state.pasteRound));
}

bool clipboardText(std::string* text) {
  ClipboardState& state = clipboard();
  if (desktopClipboard()) {
    watchDesktop();
    if (Clock::now() - state.asked >= kAskEvery) ask();
  }
  if (!state.hasText) return false;
  *text = state.text;
  return true;
}

}  // namespace gx::host
