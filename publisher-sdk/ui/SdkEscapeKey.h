#pragma once
// The keyboard's Escape on the SDK's screens: it does what the topmost
// screen's own back or close button does, as a player with a keyboard
// expects.

namespace vx {

namespace kit {
class View;
}

// Whether an SDK screen is up: a window of the SDK's over the game, or a
// controller presented over the game's.
bool sdkScreenShown();

// Escape on the topmost SDK screen: an alert's cancel action, else the
// front-most back or close button that nothing covers, pressed. True when
// an SDK screen is up (it takes the key even where it has no such button);
// false leaves the key to the game.
bool sdkPressEscape();

// What Escape would press now, without pressing it: the topmost screen's
// alert (its view) or its back or close button; null when there is none.
kit::View* sdkEscapeTarget();

}  // namespace vx
