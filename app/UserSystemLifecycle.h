#pragma once
// Hands the controller's delegate calls to the user-system plug-in, and sets up
// the shell's bridges at launch: notification permissions, the image picker and
// the user-system manager with its plug-in.
namespace tolvik {

// Launch steps: registers the notification settings (alert, badge and sound),
// sets up the picker with the root view controller, makes the user-system
// manager and, when it has a plug-in, makes that plug-in the controller's.
void setUpShellBridges(void* rootViewController);

}  // namespace tolvik
