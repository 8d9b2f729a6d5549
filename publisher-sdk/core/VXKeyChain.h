#pragma once

#include <map>
#include <optional>
#include <string>

namespace vx {

// One plain text per service name in the host's secret store.
class VXKeyChain {
 public:
  // The item's query: class, service, account (the service name too) and when it is readable.
  static std::map<std::string, std::string> getKeychainQuery(const std::string& service);
  static void save(const std::string& service, const std::string& text);
  // Absent when missing; an item that cannot be read logs
  // "Unarchive of <service> failed: <reason>" and reads absent.
  static std::optional<std::string> load(const std::string& service);
  static void deleteKeyData(const std::string& service);
};

}  // namespace vx
