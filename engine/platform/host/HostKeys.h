#pragma once
// The window's keys that the engine passes on as keyboard events.
#include <cstdint>

namespace gx {

// The engine key code (EventKeyboard::KeyCode) for an SDL key symbol: Escape and
// the Android back key are back (6), the menu and application keys are menu (18);
// 0 for every other key, which the window keeps to itself or the IME.
int hostKeyCode(int32_t sdlKeySymbol);

// The control key a text field handles for an SDL key while text input is on:
// home, delete, end, the four arrows, keypad home and delete (with num lock
// off) and escape; 0 for the rest.
int hostTextControlKeyCode(int32_t sdlKeySymbol, bool numLock);

// The engine key code for an SDL game-controller button: the D-pad's left, right,
// up and down are 159 to 162, which drive widget focus navigation; 0 for the rest.
int hostControllerKeyCode(int sdlControllerButton);

}  // namespace gx
