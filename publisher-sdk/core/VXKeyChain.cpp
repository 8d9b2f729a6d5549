/*
 * Stores one text per service in the host's secret store, with the service name as the key for
 * saving, loading and removal.
 */
#include "publisher-sdk/core/VXKeyChain.h"

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/SecretStore.h"

namespace vx {

// The service name doubles as the account, so a service has a single entry.
std::map<std::string, std::string> VXKeyChain::getKeychainQuery(const std::string& service) {
  return {{"class", "generic password"},
          {"service", service},
          {"account", service},
          {"accessible", "after first unlock"}};
}

void VXKeyChain::save(const std::string& service, const std::string& text) {
  // Failures are silent here: the store logs them, and a lost identifier is made again.
  Host::get().secrets().save(service, text);
}

std::optional<std::string> VXKeyChain::load(const std::string& service) {
  SecretRead read = Host::get().secrets().load(service);
  // A failed read is logged and returned as absent, so createUUID() treats it like a missing
  // entry.
  if (!read.error.empty()) {
    logLine("Unarchive of " + service + " failed: " + read.error);
    return std::nullopt;
  }
  return read.value;
}

void VXKeyChain::deleteKeyData(const std::string& service) { Host::get().secrets().remove(service); }

}  // namespace vx
