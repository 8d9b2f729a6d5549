#pragma once
// The publisher SDK in the application: started only when the application's
// settings (key "publisherSdkSettings") or the command line name an SDK
// settings file. Its host and kit come up before the launch, so the channel
// adapter is in place when the user system initialises; its overlay and
// per-frame step once the director exists; all of it goes before the director.
#include <string>

namespace tolvik {

// The SDK settings file the application settings file names (a relative name
// is beside that file); empty when none.
std::string publisherSdkSettingsFrom(const std::string& appSettingsFile);

// Installs the SDK's host (system clock, the program's folder as resource
// root, a data folder under the user data folder), the kit with the device
// profile and the FreeType measurer, the web-image loader and the channel
// adapter. False, with a log line, when the file is not valid SDK settings.
bool startPublisherSdk(const std::string& sdkSettingsFile);
// The overlay as the director's notification node and one per-frame step that
// pumps the SDK's main queue and then syncs the overlay. The shell calls it on
// every run once the director has its view (the first and after each purge);
// nothing changes while the overlay is already on the current director.
void attachPublisherSdkOverlay();
// Undoes both; safe when nothing was started.
void stopPublisherSdk();
bool publisherSdkRunning();
// Writes what the SDK's stores hold and their files lack (a write that failed,
// say); any thread, whatever the main thread is doing.
void writePublisherSdkStores();
// Whether the SDK's screens were at rest at the last frame: nothing moving,
// held or loading, and that frame drew what the one before drew. True when
// the SDK is off.
bool publisherSdkAtRest();

}  // namespace tolvik
