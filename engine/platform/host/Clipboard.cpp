#include "platform/host/Clipboard.h"

#include <SDL.h>

#include "base/Log.h"

namespace gx::host {

namespace {

struct InProcessClipboard {
  std::string text;
  bool hasText = false;
  bool told = false;
};

InProcessClipboard& inProcess() {
  static InProcessClipboard clipboard;
  return clipboard;
}

bool desktopClipboard() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  InProcessClipboard& clipboard = inProcess();
  if (!clipboard.told) {
    clipboard.told = true;
    gx::log("Clipboard: no window is open, so the clipboard stays inside the game; other programs do not see it");
  }
  return false;
}

}  // namespace

void setClipboardText(const std::string& text) {
  // Kept here too: the text is still there after the window has gone.
  InProcessClipboard& clipboard = inProcess();
  clipboard.text = text;
  clipboard.hasText = true;
  if (desktopClipboard() && SDL_SetClipboardText(text.c_str()) != 0) {
    gx::log("Clipboard: the desktop did not take the text: %s", SDL_GetError());
  }
}

bool clipboardText(std::string* text) {
  if (!desktopClipboard()) {
    if (!inProcess().hasText) return false;
    *text = inProcess().text;
    return true;
  }
  char* got = SDL_GetClipboardText();
  if (!got) return false;
  const bool has = *got != '\0';
  if (has) *text = got;
  SDL_free(got);
  return has;
}

}  // namespace gx::host
