/*
 * Splits an endpoint at its first colon; without a colon, the port keeps the value it had.
 */
#include "framework/net/ConnectState.h"

namespace cdf {

void splitHostPort(ConnectState& state, const std::string& endpoint) {
  const size_t colon = endpoint.find(':');
  if (colon == std::string::npos) {
    state.host = endpoint;
    return;
  }
  state.host = endpoint.substr(0, colon);
  state.port = endpoint.substr(colon + 1);
}

}  // namespace cdf
