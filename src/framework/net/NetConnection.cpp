/*
 * Forwards a connection's calls to its implementation and keeps the links between the two. Each
 * call copies the handle under the lock and works on the copy, so the object cannot vanish when
 * another thread changes the link. Without an implementation, calls return -1 or a byte count of
 * 0. The two sides hold handles to each other, so a link must be cleared before either can be
 * destroyed.
 */
#include "framework/net/NetConnection.h"

namespace cdf {

INetConnection::~INetConnection() { impl_.release(); }

int INetConnection::close(int32_t delay) {
  CHandle<INetConnectionImpl> impl = getImpl();
  if (!impl) return -1;
  impl->close(delay);
  return 0;
}

uint64_t INetConnection::getSendBytes() {
  CHandle<INetConnectionImpl> impl = getImpl();
  return impl ? impl->getSendBytes() : 0;
}

uint64_t INetConnection::getRecvBytes() {
  CHandle<INetConnectionImpl> impl = getImpl();
  return impl ? impl->getRecvBytes() : 0;
}

void INetConnection::setImpl(const CHandle<INetConnectionImpl>& impl) {
  // Declared outside the locked block, so the former implementation is let go after the lock is
  // released.
  CHandle<INetConnectionImpl> old;
  {
    CAutoLightLock guard(lock_);
    old = impl_;
    impl_ = impl;
  }
}

CHandle<INetConnectionImpl> INetConnection::getImpl() {
  CAutoLightLock guard(lock_);
  return impl_;
}

int INetConnection::closeImpl() {
  CHandle<INetConnectionImpl> impl = getImpl();
  if (!impl) return -1;
  impl->close();
  return 0;
}

int INetConnection::send(const char* bytes, int32_t length) {
  CHandle<INetConnectionImpl> impl = getImpl();
  if (!impl) return -1;
  return impl->send(bytes, length);
}

void INetConnection::getAddress(ConnectState& local, ConnectState& remote) {
  CHandle<INetConnectionImpl> impl = getImpl();
  if (impl) impl->getAddress(local, remote);
}

void INetConnectionImpl::setOwner(const CHandle<INetConnection>& owner) {
  // Declared before the guard and so destroyed after it: the former owner is let go once the lock
  // is free.
  CHandle<INetConnection> old;
  CAutoLightLock guard(ownerLock_);
  old = owner_;
  owner_ = owner;
}

CHandle<INetConnection> INetConnectionImpl::getOwner() {
  CAutoLightLock guard(ownerLock_);
  return owner_;
}

}  // namespace cdf
