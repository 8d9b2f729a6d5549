/*
 * Ties a connector to its ASIO implementation, each holding a handle to the other. close() breaks
 * that cycle; init() and connect() use the handle it drops, so they must come before it.
 */
#include "framework/net/NetConnector.h"

#include "framework/net/ASIONetConnectorImpl.h"
#include "framework/reactor/IoService.h"

namespace cdf {

INetConnector::INetConnector() {
  connector_ = new CASIONetConnectorImpl(ioService());
  connector_->setOwner(CHandle<INetConnector>(this));
}

INetConnector::~INetConnector() = default;

int INetConnector::init() { return getConnector()->init(); }

void INetConnector::close() {
  CHandle<INetConnectorImpl> connector;
  {
    CAutoLightLock guard(lock_);
    connector = connector_;
    connector_.release();
  }
  // Done on a copy after unlocking, and a second close() finds null and does nothing.
  if (connector) connector->setOwner(nullptr);
}

int INetConnector::connect(const ConnectState& state, int) { return getConnector()->connect(state); }

CHandle<INetConnectorImpl> INetConnector::getConnector() {
  CAutoLightLock guard(lock_);
  return connector_;
}

}  // namespace cdf
