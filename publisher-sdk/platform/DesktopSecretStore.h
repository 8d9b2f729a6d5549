#pragma once

#include <memory>
#include <string>

namespace vx {

class SecretStore;

// The keychain of a Linux desktop. Where the session's Secret Service answers
// and its default collection is unlocked, items live there, and an item still in
// the file store moves there on its first read; otherwise (no service, no
// default collection, or a locked one: nothing here ever asks the user to
// unlock) the 0600 file store in `fileFolder` holds them. One log line says which.
// Reads and writes never wait on the service (see SecretServiceLink); opening
// waits for its first answer, two seconds at most. A service that took the first
// calls and did not answer in time still keeps the items: this run's changes
// wait in memory until it answers, and never go to the file.
std::unique_ptr<SecretStore> openDesktopSecretStore(const std::string& fileFolder);

}  // namespace vx
