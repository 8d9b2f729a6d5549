#include "publisher-sdk/platform/DesktopSecretStore.h"

#include <libsecret/secret.h>

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/SecretStore.h"

namespace vx {
namespace {

const SecretSchema* desktopSecretSchema() {
  static const SecretSchema schema = {"com.tolvik.PublisherSdk.Keychain",
                                      SECRET_SCHEMA_NONE,
                                      {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// A bounded wait for the service: a frame may be waiting on the answer.
constexpr int kDesktopSecretTimeoutMs = 2000;

std::string desktopSecretTakeError(GError* error) {
  std::string text = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

// Whether the session has a bus to ask: without one, the client library would
// start a bus of its own for the X display, which nothing would ever end.
bool desktopSecretSessionBusKnown() {
  const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = g_getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  gchar* socket = g_build_filename(runtime, "bus", nullptr);
  const bool there = g_file_test(socket, G_FILE_TEST_EXISTS);
  g_free(socket);
  return there;
}

class SecretServiceStore final : public SecretStore {
 public:
  SecretServiceStore(SecretService* service, std::string fileFolder)
      : service_(service), file_(std::move(fileFolder)) {}
  ~SecretServiceStore() override { g_object_unref(service_); }

  // Empty when the default collection exists and is unlocked; else why not. Asked of
  // the service directly each time, so a collection locked meanwhile is seen at once.
  std::string unavailable() const {
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        g_dbus_proxy_get_connection(G_DBUS_PROXY(service_)), "org.freedesktop.secrets",
        "/org/freedesktop/secrets/aliases/default", "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, kDesktopSecretTimeoutMs, nullptr, &error);
    if (!reply) return "no default collection: " + desktopSecretTakeError(error);
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    const bool locked = !g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) || g_variant_get_boolean(value);
    g_variant_unref(value);
    g_variant_unref(reply);
    return locked ? "the default collection is locked" : "";
  }

  SecretRead load(const std::string& service) const override {
    if (!unavailable().empty()) return file_.load(service);
    SecretRead found = serviceLoad(service);
    if (found.value || !found.error.empty()) return found;
    // Still in the file from a run without the service: it moves over now.
    SecretRead old = file_.load(service);
    if (old.value && serviceSave(service, *old.value)) file_.remove(service);
    return old;
  }

  bool save(const std::string& service, const std::string& text) override {
    if (unavailable().empty() && serviceSave(service, text)) {
      file_.remove(service);  // no plain copy stays behind
      return true;
    }
    return file_.save(service, text);
  }

  bool remove(const std::string& service) override {
    bool ok = true;
    if (unavailable().empty()) {
      GError* error = nullptr;
      GHashTable* attributes = attributesFor(service);
      secret_service_clear_sync(service_, desktopSecretSchema(), attributes, nullptr, &error);
      g_hash_table_unref(attributes);
      if (error) {
        logLine("keychain: cannot remove " + service + " from the Secret Service: " + desktopSecretTakeError(error));
        ok = false;
      }
    }
    return file_.remove(service) && ok;
  }

 private:
  static GHashTable* attributesFor(const std::string& service) {
    return secret_attributes_build(desktopSecretSchema(), "service", service.c_str(), nullptr);
  }

  SecretRead serviceLoad(const std::string& service) const {
    SecretRead result;
    GError* error = nullptr;
    GHashTable* attributes = attributesFor(service);
    // Without SECRET_SEARCH_UNLOCK: items of a locked collection come back locked, never with a prompt.
    GList* items = secret_service_search_sync(service_, desktopSecretSchema(), attributes,
                                              SECRET_SEARCH_LOAD_SECRETS, nullptr, &error);
    g_hash_table_unref(attributes);
    if (error) {
      result.error = "the Secret Service did not answer: " + desktopSecretTakeError(error);
      return result;
    }
    for (GList* it = items; it && !result.value; it = it->next) {
      auto* item = static_cast<SecretItem*>(it->data);
      if (secret_item_get_locked(item)) continue;
      if (SecretValue* value = secret_item_get_secret(item)) {
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        result.value = std::string(bytes, length);
        secret_value_unref(value);
      }
    }
    g_list_free_full(items, g_object_unref);
    return result;
  }

  bool serviceSave(const std::string& service, const std::string& text) const {
    GError* error = nullptr;
    GHashTable* attributes = attributesFor(service);
    SecretValue* value = secret_value_new(text.data(), static_cast<gssize>(text.size()), "text/plain");
    const std::string label = "Tolvik publisher SDK: " + service;
    const gboolean stored = secret_service_store_sync(service_, desktopSecretSchema(), attributes,
                                                      SECRET_COLLECTION_DEFAULT, label.c_str(), value, nullptr, &error);
    secret_value_unref(value);
    g_hash_table_unref(attributes);
    if (!stored) {
      logLine("keychain: the Secret Service did not keep " + service + ": " + desktopSecretTakeError(error));
      return false;
    }
    return true;
  }

  SecretService* service_;
  mutable FileSecretStore file_;  // a read may move an item out of it
};

}  // namespace

std::unique_ptr<SecretStore> openDesktopSecretStore(const std::string& fileFolder) {
  GError* error = nullptr;
  SecretService* service = nullptr;
  std::string why;
  if (desktopSecretSessionBusKnown()) {
    service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  } else {
    why = "no Secret Service: no session bus";
  }
  if (service) {
    auto store = std::make_unique<SecretServiceStore>(service, fileFolder);
    why = store->unavailable();
    if (why.empty()) {
      logLine("keychain: items are kept by the desktop's Secret Service");
      return store;
    }
  } else if (why.empty()) {
    why = "no Secret Service: " + desktopSecretTakeError(error);
  }
  auto file = std::make_unique<FileSecretStore>(fileFolder);
  logLine("keychain: " + why + "; items are kept in " + file->path() + " (mode 0600)");
  return file;
}

}  // namespace vx
