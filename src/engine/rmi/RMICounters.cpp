/*
 * Hands out one shared counter per class name, built at the first call of its function. The
 * counters are allocated and not deleted, so destructors that run during program exit can still
 * lower them.
 */
#include "engine/rmi/RMICounters.h"

namespace cde {

cdf::CCountHandler& rmiObjectCounter() {
  static cdf::CCountHandler* counter = new cdf::CCountHandler("CRMIObject");
  return *counter;
}

cdf::CCountHandler& rmiProxyObjectCounter() {
  static cdf::CCountHandler* counter = new cdf::CCountHandler("CRMIProxyObject");
  return *counter;
}

cdf::CCountHandler& rmiObjectBindCounter() {
  static cdf::CCountHandler* counter = new cdf::CCountHandler("CRMIObjectBind");
  return *counter;
}

cdf::CCountHandler& rmiConnectionCounter() {
  static cdf::CCountHandler* counter = new cdf::CCountHandler("CRMIConnection");
  return *counter;
}

cdf::CCountHandler& sessionCounter() {
  static cdf::CCountHandler* counter = new cdf::CCountHandler("CSession");
  return *counter;
}

namespace {
// The object counters exist from program start, in this order.
const bool kRmiCountersMadeAtStart = [] {
  // Calling the functions is enough to build the counters; the bool exists only to run this lambda
  // during static initialization.
  rmiObjectCounter();
  rmiProxyObjectCounter();
  rmiObjectBindCounter();
  return true;
}();
}  // namespace

}  // namespace cde
