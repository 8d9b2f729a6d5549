#include "framework/net/ASIONetConnectorImpl.h"

#include <asio/connect.hpp>
#include <cerrno>

#include "framework/net/ASIONetConnectionImpl.h"
#include "framework/net/NetConnection.h"
#include "framework/reactor/EventHandler.h"
#include "framework/reactor/Reactor.h"
#include "framework/util/Logger.h"

namespace cdf {

// One connect from its resolve to its outcome. It ends exactly once: by a new
// socket, by an error, or by the optional time-out, whichever comes first.
class CASIONetConnectorImpl::Attempt : public IEventHandler {
 public:
  explicit Attempt(const ConnectState& state) : state(state) {}

  void handleTimeout(const CDateTime&, const void*) override {
    if (finished) return;
    if (socket) socket->close();  // the connect completes as cancelled and is ignored
    if (connector) connector->reportError(CHandle<Attempt>(this), ETIMEDOUT);
  }

  // Marks the attempt done; false when it already was.
  bool finish() {
    if (finished) return false;
    finished = true;
    if (timerArmed) {
      timerArmed = false;
      CReactor::getInstance()->cancelAll(this);
    }
    return true;
  }

  ConnectState state;
  CHandle<CASIONetConnectorImpl> connector;
  CHandle<CASIONetConnectionImpl> socket;
  bool finished = false;
  bool timerArmed = false;
};

CASIONetConnectorImpl::CASIONetConnectorImpl(asio::io_context& service) : service_(&service), resolver_(service) {}

CASIONetConnectorImpl::~CASIONetConnectorImpl() = default;

CHandle<INetConnector> CASIONetConnectorImpl::getOwner() {
  CAutoLightLock guard(lock_);
  return owner_;
}

int CASIONetConnectorImpl::connect(const ConnectState& state) {
  CHandle<Attempt> attempt(new Attempt(state));
  attempt->connector = this;
  if (connectTimeout_ > 0) {
    attempt->timerArmed = true;
    CReactor::getInstance()->schedule(attempt, nullptr, CInterval(connectTimeout_), CInterval(0));
  }
  CHandle<CASIONetConnectorImpl> self(this);
  // An address literal needs no look-up; asking for configured families there
  // would refuse 127.0.0.1 on a machine whose only interface is loopback.
  asio::error_code literalError;
  asio::ip::make_address(state.host, literalError);
  const auto flags = literalError ? asio::ip::resolver_base::address_configured
                                  : asio::ip::resolver_base::numeric_host;
  resolver_.async_resolve(state.host, state.port, flags,
                          [self, attempt](const asio::error_code& error,
                                          const asio::ip::tcp::resolver::results_type& results) {
                            self->handleResolve(attempt, error, results);
                          });
  return 0;
}

void CASIONetConnectorImpl::reportError(const CHandle<Attempt>& attempt, int32_t code) {
  if (!attempt->finish()) return;
  CHandle<INetConnector> owner = getOwner();
  if (owner) owner->onConnectError(code, 0);
}

void CASIONetConnectorImpl::handleResolve(const CHandle<Attempt>& attempt, const asio::error_code& error,
                                          const asio::ip::tcp::resolver::results_type& results) {
  if (attempt->finished) {
    attempt->connector.release();
    return;
  }
  if (error) {
    attempt->connector.release();
    CLogger::getInstance()->error("kx to connect error:%s", error.message().c_str());
    reportError(attempt, error.value());
    return;
  }
  attempt->socket = new CASIONetConnectionImpl(*service_);
  CLogger::getInstance()->info("kx to connect host:%s", results.begin()->host_name().c_str());
  CHandle<CASIONetConnectorImpl> self(this);
  asio::async_connect(attempt->socket->socket(), results,
                      [self, attempt](const asio::error_code& error, const asio::ip::tcp::endpoint&) {
                        self->handleConnect(attempt, error);
                      });
}

void CASIONetConnectorImpl::handleConnect(const CHandle<Attempt>& attempt, const asio::error_code& error) {
  // The connect has completed: the attempt's links may go (the socket had to live
  // until now, the operation used it).
  CHandle<CASIONetConnectionImpl> socket = attempt->socket;
  attempt->socket.release();
  attempt->connector.release();
  if (attempt->finished) return;
  if (error) {
    CLogger::getInstance()->error("kx connect error:%s", error.message().c_str());
    reportError(attempt, error.value());
    return;
  }
  attempt->finish();
  handleNewConnection(socket);
}

void CASIONetConnectorImpl::handleNewConnection(const CHandle<CASIONetConnectionImpl>& socket) {
  CHandle<INetConnector> owner = getOwner();
  if (!owner) {
    socket->close();
    return;
  }
  CHandle<INetConnection> connection;
  if (!owner->createConnection(socket, connection)) return;
  socket->setOwner(connection);
  const int error = socket->open();
  if (error != 0) owner->onConnectError(error, 0);
}

}  // namespace cdf
