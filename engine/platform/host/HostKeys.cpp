#include "platform/host/HostKeys.h"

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

}  // namespace gx
