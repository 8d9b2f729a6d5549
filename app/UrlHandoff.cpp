/*
 * Both ends of passing a URL between two processes over the session bus. The sending side makes
 * one blocking Open call and reports whether it was answered with success. The receiving side
 * requests the bus name, registers its object once the bus is there, and takes an Open in steps:
 * the number and form of the URLs, then the rate, then the reply and the handler calls. One static
 * record holds the name request, the registration, the handler and the rate, so a process has a
 * single service; stopping it puts that record back to its initial state.
 */
#include "UrlHandoff.h"

#include <gio/gio.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

namespace tolvik {

namespace {

constexpr int kHandoffTimeoutMs = 2000;
// URLs one Open may carry.
constexpr gsize kMaxUrlsPerOpen = 16;
// URLs taken a second at most, and as many at once: a player opens a link now
// and then, while any program of the user may call without end. The rest are
// refused with a bus error, and the log says so at most once in a while.
constexpr double kUrlsPerSecond = 4;
// Four at once from rest; after that a quarter of a second earns one more.
constexpr double kUrlBurst = 4;
constexpr auto kRefusalLogEvery = std::chrono::seconds(10);
const char kLimitsExceeded[] = "org.freedesktop.DBus.Error.LimitsExceeded";
const char kInvalidArgs[] = "org.freedesktop.DBus.Error.InvalidArgs";
const char kApplicationInterface[] = "org.freedesktop.Application";

const char kApplicationIntrospection[] =
    "<node><interface name='org.freedesktop.Application'>"
    "<method name='Activate'><arg type='a{sv}' name='platform_data' direction='in'/></method>"
    "<method name='Open'><arg type='as' name='uris' direction='in'/>"
    "<arg type='a{sv}' name='platform_data' direction='in'/></method>"
    "</interface></node>";

// org.tolvik.demo -> /org/tolvik/demo, as GApplication names its object.
std::string objectPathOf(const std::string& busName) {
  // Both sides build the path here, so caller and owner agree. Object paths allow no '-', hence
  // the second replacement: org.some-game.demo gives /org/some_game/demo.
  std::string path = "/" + busName;
  std::replace(path.begin(), path.end(), '.', '/');
  std::replace(path.begin(), path.end(), '-', '_');
  return path;
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A bus the desktop set up: its address in the environment or the user's
// runtime folder. (Asking GIO otherwise may start a bus of its own.)
bool sessionBusKnown() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  return g_file_test((std::string(runtime) + "/bus").c_str(), G_FILE_TEST_EXISTS);
}

struct UrlService {
  // The id of the name request, not proof of ownership: it stays set when the name is lost, and a
  // later start then makes no second request.
  guint owner = 0;
  guint registration = 0;
  GDBusConnection* connection = nullptr;
  UrlTargets targets;
  std::function<void(const std::string&)> opened;
  // The rate bound: URLs that may be taken now, refilled with time.
  double allowance = kUrlBurst;
  std::chrono::steady_clock::time_point refilled = std::chrono::steady_clock::now();
  // Refusals not yet in the log, and when it last said some.
  size_t refusedUnsaid = 0;
  std::chrono::steady_clock::time_point refusalSaid{};
  bool refusalEverSaid = false;
};

UrlService& urlService() {
  static UrlService service;
  return service;
}

// The refusal goes back to the caller; the log hears of refusals once in a while.
void refuseUrls(GDBusMethodInvocation* invocation, const char* error, const char* why, size_t count) {
  UrlService& service = urlService();
  g_dbus_method_invocation_return_dbus_error(invocation, error, why);
  service.refusedUnsaid += count;
  const auto now = std::chrono::steady_clock::now();
  // Counts gather until the next line: 3 refused at 0 s are logged, 2 at 4 s and 5 at 9 s stay
  // silent, and 1 at 12 s logs 8, with that last refusal's reason.
  if (service.refusalEverSaid && now - service.refusalSaid < kRefusalLogEvery) return;
  gx::log("tolvik: %zu URL%s not opened (%s)", service.refusedUnsaid, service.refusedUnsaid == 1 ? " was" : "s were",
          why);
  service.refusedUnsaid = 0;
  service.refusalSaid = now;
  service.refusalEverSaid = true;
}

// Every path answers the invocation exactly once, as GDBus requires, since answering gives up its
// reference.
void onApplicationCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
  if (std::string(method) != "Open") {
    g_dbus_method_invocation_return_value(invocation, nullptr);  // Activate: the window is there
    return;
  }
  UrlService& service = urlService();
  std::vector<std::string> urls;
  GVariant* list = g_variant_get_child_value(parameters, 0);
  const gsize given = g_variant_n_children(list);
  // With too many URLs the loop reads none; otherwise it stops at the first one that fails, and
  // the whole Open is refused.
  bool allGames = given <= kMaxUrlsPerOpen;
  for (gsize i = 0; allGames && i < given; ++i) {
    gsize length = 0;
    GVariant* item = g_variant_get_child_value(list, i);
    const gchar* text = g_variant_get_string(item, &length);
    std::string url(text, length);
    g_variant_unref(item);
    allGames = isGameUrl(url, service.targets.schemes);
    if (allGames) urls.push_back(std::move(url));
  }
  g_variant_unref(list);
  if (!allGames) {
    refuseUrls(invocation, kInvalidArgs, "not URLs of this game, or too many or too long", given);
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  // Refilled before the check and capped: with 1 left and half a second gone, 1 + 4 * 0.5 gives 3,
  // so an Open with 3 URLs passes and leaves 0. After a long pause it is 4, no more.
  service.allowance = std::min(
      kUrlBurst, service.allowance + kUrlsPerSecond * std::chrono::duration<double>(now - service.refilled).count());
  service.refilled = now;
  // A refused Open is not charged, so the allowance keeps growing while the caller waits.
  if (static_cast<double>(urls.size()) > service.allowance) {
    refuseUrls(invocation, kLimitsExceeded, "more URLs than the game takes in a second; try again later", given);
    return;
  }
  service.allowance -= static_cast<double>(urls.size());
  // Answered before the handler runs: a second copy of the program blocks on this reply and gives
  // up after kHandoffTimeoutMs.
  g_dbus_method_invocation_return_value(invocation, nullptr);
  // A copy: opening may stop the service.
  std::function<void(const std::string&)> opened = urlService().opened;
  for (const std::string& url : urls) {
    if (opened) opened(url);
  }
}

const GDBusInterfaceVTable kApplicationVTable = {onApplicationCall, nullptr, nullptr, {nullptr}};

// GDBus calls this before it requests the name, so the object is there by the time callers can
// find the name.
void onBusAcquired(GDBusConnection* connection, const gchar* name, gpointer) {
  UrlService& service = urlService();
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kApplicationIntrospection, nullptr);
  if (!node) return;
  // A reference of the service's own, so stopUrlService can unregister on this connection.
  service.connection = G_DBUS_CONNECTION(g_object_ref(connection));
  service.registration = g_dbus_connection_register_object(
      connection, objectPathOf(name).c_str(), g_dbus_node_info_lookup_interface(node, kApplicationInterface),
      &kApplicationVTable, nullptr, nullptr, nullptr);
  g_dbus_node_info_unref(node);
}

void onNameLost(GDBusConnection*, const gchar* name, gpointer) {
  // Another game holds it (or no bus answers): URLs go there, this one runs on.
  gx::log("tolvik: the bus name %s is not this game's; URLs go to the one that has it", name);
}

}  // namespace

UrlTargets readUrlTargets() {
  UrlTargets targets;
  const gx::ValueMap info = gx::FileUtils::getInstance()->getValueMapFromFile("Info.plist");
  auto id = info.find("CFBundleIdentifier");
  // g_dbus_is_name also accepts unique names such as :1.42, which the bus itself hands out and no
  // program can request, hence the second test.
  if (id != info.end() && id->second.getType() == gx::Value::Type::STRING &&
      g_dbus_is_name(id->second.asString().c_str()) && !g_dbus_is_unique_name(id->second.asString().c_str())) {
    targets.busName = id->second.asString();
  }
  auto types = info.find("CFBundleURLTypes");
  if (types == info.end() || types->second.getType() != gx::Value::Type::VECTOR) return targets;
  for (const gx::Value& type : types->second.asValueVector()) {
    if (type.getType() != gx::Value::Type::MAP) continue;
    const gx::ValueMap& entry = type.asValueMap();
    auto schemes = entry.find("CFBundleURLSchemes");
    if (schemes == entry.end() || schemes->second.getType() != gx::Value::Type::VECTOR) continue;
    for (const gx::Value& scheme : schemes->second.asValueVector()) {
      if (scheme.getType() == gx::Value::Type::STRING && !scheme.asString().empty()) {
        targets.schemes.push_back(lowerCase(scheme.asString()));
      }
    }
  }
  return targets;
}

bool isGameUrl(const std::string& url, const std::vector<std::string>& schemes) {
  if (url.empty() || url.size() > kMaxIncomingUrl) return false;
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  const size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  // Schemes ignore case, and readUrlTargets stored the list in lower case: MYGAME:play compares as
  // mygame.
  const std::string scheme = lowerCase(url.substr(0, colon));
  return std::find(schemes.begin(), schemes.end(), scheme) != schemes.end();
}

bool handUrlToRunningGame(const std::string& busName, const std::string& url) {
  if (busName.empty() || !sessionBusKnown()) return false;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) return false;
  const gchar* uris[] = {url.c_str(), nullptr};
  GVariantBuilder platform;
  // Left empty; g_variant_new ends the builder, so nothing has to clear it.
  g_variant_builder_init(&platform, G_VARIANT_TYPE("a{sv}"));
  // No auto-start: only a game that runs now takes it.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, busName.c_str(), objectPathOf(busName).c_str(), kApplicationInterface, "Open",
      g_variant_new("(^asa{sv})", uris, &platform), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, kHandoffTimeoutMs,
      nullptr, nullptr);
  g_object_unref(bus);
  // No owner, a timeout and an error reply all give null, and the program then goes on as the game
  // itself.
  if (!reply) return false;
  g_variant_unref(reply);
  return true;
}

void startUrlService(const UrlTargets& targets, std::function<void(const std::string& url)> opened) {
  UrlService& service = urlService();
  // Set before the early return: a second start swaps targets and handler under the name already
  // requested.
  service.targets = targets;
  service.opened = std::move(opened);
  if (service.owner || targets.busName.empty() || targets.schemes.empty() || !sessionBusKnown()) return;
  service.owner = g_bus_own_name(G_BUS_TYPE_SESSION, targets.busName.c_str(), G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
                                 onBusAcquired, nullptr, onNameLost, nullptr, nullptr);
}

void stopUrlService() {
  UrlService& service = urlService();
  // Unregistering needs the connection, so it comes before the reference is dropped.
  if (service.registration && service.connection) {
    g_dbus_connection_unregister_object(service.connection, service.registration);
  }
  if (service.connection) g_object_unref(service.connection);
  if (service.owner) g_bus_unown_name(service.owner);
  // Drops the handler, fills the allowance again, and clears the ids so a second stop releases
  // nothing twice.
  service = UrlService{};
}

}  // namespace tolvik
