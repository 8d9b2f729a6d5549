#pragma once
// The channel SDK's product key and code, the word that names the channel
// aggregator to the login server and the order key of the payment notify URL.
// They are settings, never literals: `tolvik --settings FILE` supplies them.
#include <string>

namespace tolvik {

struct UserSystemSettings {
  std::string productKey;   // 8 digits
  std::string productCode;  // 32 digits
  std::string phpInterface;
  std::string notifyUrlKey = "notifyUrl";
  std::string channelId;
};

const UserSystemSettings& userSystemSettings();
void setUserSystemSettings(const UserSystemSettings& settings);
// Reads "channelProductKey", "channelProductCode", "phpInterface", "orderNotifyUrlKey"
// and "channelId" from the settings file; absent ones keep their values.
bool loadUserSystemSettings(const std::string& path, UserSystemSettings* settings);

// The text with the values of token keys ("user_token", "token", "tokenKey") and
// token query parameters replaced by "***", for log lines.
std::string maskTokens(const std::string& text);

}  // namespace tolvik
