#pragma once
// Settings the publisher SDK's benchmarks share with their fake servers.
#include <string>

// The scramble keys of the benchmarks' fakes and SDKs.
inline std::u16string publisherBenchKeys() {
  const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  return std::u16string(alphabet, alphabet + 64);
}

// The opening of a settings document: the keys and the fake's origin, loopback http
// allowed. Callers add their own fields and close the object.
inline std::string publisherBenchSettings(const std::string& origin) {
  std::string json = "{\"scrambleKeys\":[";
  const std::u16string keys = publisherBenchKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) json += std::string(i ? "," : "") + "\"" + static_cast<char>(keys[i]) + "\"";
  return json + "],\"apiBaseUrl\":\"" + origin + "\",\"allowLoopbackHttp\":true";
}
