#pragma once
#include <cstdint>
#include <string>

namespace cdf {

// Host and port of a connect, as texts for the resolver.
struct ConnectState {
  int32_t address = 0;  // unused
  uint16_t portNumber = 0;  // unused
  std::string host;
  std::string port;

  std::string getHost() const { return host; }
  std::string getPort() const { return port; }
};

// Splits "host:port" at the first colon: the host is everything before it and the
// port everything after (further colons included). Without a colon the whole text
// is the host and the port is left as it was.
void splitHostPort(ConnectState& state, const std::string& endpoint);

}  // namespace cdf
