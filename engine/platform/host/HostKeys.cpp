/*
 * Translates SDL key symbols and game-controller buttons into the engine's key codes through three
 * switch tables that keep no state. The tables are separate because one key can mean different
 * things: Home is nothing to the general table but a caret key to the text table. Each result is a
 * plain int, the form NativeGLView::keyChanged and NativeGLView::controlKey take before casting it
 * back to a KeyCode. A caller has to test for 0 before passing a result on, since 0 marks a key
 * without a mapping.
 */
#include "platform/host/HostKeys.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "base/EventKeyboard.h"

namespace gx {

int hostKeyCode(int32_t sdlKeySymbol) {
  switch (sdlKeySymbol) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return static_cast<int>(EventKeyboard::KeyCode::KEY_BACK);
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return static_cast<int>(EventKeyboard::KeyCode::KEY_MENU);
    default:
      return 0;
  }
}

// Escape is mapped here as well as in hostKeyCode, with the same result, so it keeps its meaning
// during typing.
int hostTextControlKeyCode(int32_t sdlKeySymbol, bool numLock) {
  using Key = EventKeyboard::KeyCode;
  switch (sdlKeySymbol) {
    case SDLK_ESCAPE:
      return static_cast<int>(Key::KEY_BACK);
    case SDLK_HOME:
      return static_cast<int>(Key::KEY_HOME);
    case SDLK_DELETE:
      return static_cast<int>(Key::KEY_DELETE);
    case SDLK_END:
      return static_cast<int>(Key::KEY_END);
    case SDLK_LEFT:
      return static_cast<int>(Key::KEY_LEFT_ARROW);
    case SDLK_RIGHT:
      return static_cast<int>(Key::KEY_RIGHT_ARROW);
    case SDLK_UP:
      return static_cast<int>(Key::KEY_UP_ARROW);
    case SDLK_DOWN:
      return static_cast<int>(Key::KEY_DOWN_ARROW);
    // With num lock off, keypad 7 gives KEY_KP_HOME; with it on, the result is 0 and the digit is
    // left to arrive as text.
    case SDLK_KP_7:  // typed as a digit while num lock is on
      return numLock ? 0 : static_cast<int>(Key::KEY_KP_HOME);
    case SDLK_KP_PERIOD:
      return numLock ? 0 : static_cast<int>(Key::KEY_KP_DELETE);
    default:
      return 0;
  }
}

int hostControllerKeyCode(int sdlControllerButton) {
  switch (sdlControllerButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return static_cast<int>(EventKeyboard::KeyCode::KEY_DPAD_LEFT);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return static_cast<int>(EventKeyboard::KeyCode::KEY_DPAD_RIGHT);
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return static_cast<int>(EventKeyboard::KeyCode::KEY_DPAD_UP);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return static_cast<int>(EventKeyboard::KeyCode::KEY_DPAD_DOWN);
    default:
      return 0;
  }
}

}  // namespace gx
