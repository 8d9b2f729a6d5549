// The local account list: which accounts logged in on this device, the most
// recent last. Only names are kept; the password slot of every entry is "".
#include <optional>
#include <string>

#include "publisher-sdk/net/VXLoginAPI.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/KeyValueStore.h"
#include "publisher-sdk/platform/Log.h"

namespace vx {
namespace VXLoginAPI {
namespace {

// The stored list; an empty one when the stored text is not a JSON list.
JsonValue localAccountsRead(const KeyValueStore& defaults) {
  auto text = defaults.getText(kLocalAccountsKey);
  JsonValue list;
  std::string error;
  if (text && readJson(*text, &list, &error) && list.isArray()) return list;
  if (text) logLine(std::string("VX_accounts is not a list of accounts; starting a new one"));
  return JsonValue::array();
}

bool localAccountsHasName(const JsonValue& entry, const std::string& name) {
  return entry.isArray() && entry.size() > 0 && entry.at(0).isString() && entry.at(0).asString() == name;
}

}  // namespace

void userLoginInfoWriteToLocal(const LoginResult& model) {
  auto name = textReading(model.userName);
  if (!name) {
    logLine("userLoginInfoWriteToLocal: the login model has no account name");
    return;
  }
  KeyValueStore& defaults = Host::get().defaults();
  if (!defaults.contains(kLocalAccountsKey)) defaults.setText(kLocalAccountsKey, "[]");
  JsonValue stored = localAccountsRead(defaults);

  JsonValue accounts = JsonValue::array();
  bool removed = false;
  for (const JsonValue& entry : stored.items()) {
    if (!removed && localAccountsHasName(entry, *name)) {
      removed = true;
      continue;
    }
    // Entries written before passwords were dropped lose theirs here.
    JsonValue kept = entry;
    if (kept.isArray() && kept.size() >= 2 && !(kept.at(1).isString() && kept.at(1).asString().empty())) {
      JsonValue scrubbed = JsonValue::array();
      scrubbed.push(kept.at(0));
      scrubbed.push(JsonValue(""));
      kept = std::move(scrubbed);
    }
    accounts.push(std::move(kept));
  }
  JsonValue entry = JsonValue::array();
  entry.push(JsonValue(*name));
  entry.push(JsonValue(""));
  accounts.push(std::move(entry));

  std::string text;
  std::string error;
  if (!writeJson(accounts, &text, &error)) {
    logLine("userLoginInfoWriteToLocal: " + error);
    return;
  }
  defaults.setText(kLocalAccountsKey, text);
}

}  // namespace VXLoginAPI
}  // namespace vx
