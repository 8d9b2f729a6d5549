#pragma once
#include <cstdint>

#include "engine/rmi/RMIObject.h"

namespace cde {
class CRMIObjectBind;
}

namespace Engine::RMI {

// The one interface the framework defines itself: tells the other side the
// connection is alive.
class IKeepActive : public virtual cde::CRMIObject {
 public:
  static constexpr uint16_t kOperation = 1;
  static const char* const kOperationName;  // "keepActive"

  virtual void keepActive() = 0;
  // Operation 1 calls keepActive and answers 0; any other answers 4. Neither
  // writes a reply body.
  int32_t __dispatch(const cde::CCallHead& head, cde::CContext& context, cdf::CSerializeStream& request,
                     cdf::CSerializeStream& reply) override;
};

// The servant: answers keep-alives by doing nothing.
class IKeepActiveImpl : public IKeepActive {
 public:
  IKeepActiveImpl();
  void keepActive() override {}
};

}  // namespace Engine::RMI

namespace cde_proxy::Engine::RMI {

// The client's keep-alive proxy: one per client session.
class IKeepActive : public cde::CRMIProxyObject {
 public:
  static const char* const kOperationName;  // "keepActive"

  // Sends the keep-alive call; one-way (call id 0) without a reply object.
  void keepActive(const cdf::CHandle<cde::CRMIObject>& back);
};

}  // namespace cde_proxy::Engine::RMI
