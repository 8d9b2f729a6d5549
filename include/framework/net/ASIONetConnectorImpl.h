#pragma once
// asio-specific: include only where the resolver itself is needed.
#include <asio/ip/tcp.hpp>

#include "framework/net/NetConnector.h"

namespace cdf {

class CASIONetConnectionImpl;

// Resolves a host and connects to its addresses in turn. Nothing retries: every
// attempt ends in exactly one createConnection or onConnectError of the owner.
class CASIONetConnectorImpl : public INetConnectorImpl {
 public:
  explicit CASIONetConnectorImpl(asio::io_context& service);
  ~CASIONetConnectorImpl() override;

  int init() override { return 0; }
  int connect(const ConnectState& state) override;

  // 0 (the default): an attempt waits for the resolver and the system to give up.
  // Above 0: an attempt still under way after that many milliseconds of the
  // framework clock fails with the time-out error number.
  void setConnectTimeout(int64_t milliseconds) { connectTimeout_ = milliseconds; }
  int64_t connectTimeout() const { return connectTimeout_; }

  CHandle<INetConnector> getOwner();
  void handleNewConnection(const CHandle<CASIONetConnectionImpl>& socket);

 private:
  class Attempt;
  void handleResolve(const CHandle<Attempt>& attempt, const asio::error_code& error,
                     const asio::ip::tcp::resolver::results_type& results);
  void handleConnect(const CHandle<Attempt>& attempt, const asio::error_code& error);
  void reportError(const CHandle<Attempt>& attempt, int32_t code);

  CLightLock lock_;
  asio::io_context* service_;
  asio::ip::tcp::resolver resolver_;
  int64_t connectTimeout_ = 0;
};

}  // namespace cdf
