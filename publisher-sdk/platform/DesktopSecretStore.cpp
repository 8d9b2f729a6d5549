#include "publisher-sdk/platform/DesktopSecretStore.h"

#include <unistd.h>

#include <cstdlib>

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/SecretServiceLink.h"
#include "publisher-sdk/platform/SecretStore.h"

namespace vx {
namespace {

// Whether the session has a bus to ask: without one, the client library would
// start a bus of its own for the X display, which nothing would ever end.
bool desktopSecretSessionBusKnown() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  const std::string socket = std::string(runtime) + "/bus";
  return access(socket.c_str(), F_OK) == 0;
}

// Items live in the Secret Service; this process keeps the service's copy and
// its own changes in memory (the link), so no read or write waits on the
// service. A change the service has not taken stays in memory for the run and
// is tried again at the next call; it never goes to the plain file, which is
// only for desktops with no Secret Service at all.
class SecretServiceStore final : public SecretStore {
 public:
  SecretServiceStore(std::unique_ptr<SecretServiceLink> link, std::string fileFolder)
      : link_(std::move(link)), file_(std::move(fileFolder)) {}

  ~SecretServiceStore() override {
    const std::size_t lost = link_->finish();
    dropPlainCopies();
    if (lost) {
      logLine("keychain: " + std::to_string(lost) +
              " change(s) the Secret Service never took are lost with this run");
    }
  }

  SecretRead load(const std::string& service) const override {
    dropPlainCopies();
    const SecretServiceLink::Item item = link_->item(service);
    if (!item.known) {
      // The service has not answered yet: only what a run without it filed is known.
      link_->retry();
      return file_.load(service);
    }
    if (item.value) return SecretRead{item.value, {}};
    // Still in the file from a run without the service: it moves over now, and
    // its plain copy goes once the service took it.
    SecretRead old = file_.load(service);
    if (old.value) link_->write(service, old.value);
    return old;
  }

  bool save(const std::string& service, const std::string& text) override {
    dropPlainCopies();
    link_->write(service, text);
    return true;
  }

  bool remove(const std::string& service) override {
    dropPlainCopies();
    link_->write(service, std::nullopt);
    return file_.remove(service);
  }

 private:
  // Plain copies of items the service now keeps.
  void dropPlainCopies() const {
    for (const std::string& service : link_->takeStored()) file_.remove(service);
  }

  std::unique_ptr<SecretServiceLink> link_;
  mutable FileSecretStore file_;  // a read may move an item out of it
};

}  // namespace

std::unique_ptr<SecretStore> openDesktopSecretStore(const std::string& fileFolder) {
  std::string why = "no Secret Service: no session bus";
  if (desktopSecretSessionBusKnown()) {
    auto link = std::make_unique<SecretServiceLink>();
    const SecretServiceLink::Reach reach = link->waitForFirstAnswer(&why);
    if (reach == SecretServiceLink::Reach::Ready) {
      logLine("keychain: items are kept by the desktop's Secret Service");
      return std::make_unique<SecretServiceStore>(std::move(link), fileFolder);
    }
    if (reach == SecretServiceLink::Reach::Silent) {
      logLine("keychain: " + why + " within " + std::to_string(SecretServiceLink::kBound.count()) +
              " ms; items are kept in memory until it does");
      return std::make_unique<SecretServiceStore>(std::move(link), fileFolder);
    }
  }
  auto file = std::make_unique<FileSecretStore>(fileFolder);
  logLine("keychain: " + why + "; items are kept in " + file->path() + " (mode 0600)");
  return file;
}

}  // namespace vx
