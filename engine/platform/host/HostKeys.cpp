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
