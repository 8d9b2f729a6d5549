#pragma once
#include "framework/util/CountHandler.h"

namespace cde {

// The RMI layer's live-object counters.
cdf::CCountHandler& rmiObjectCounter();        // "CRMIObject"
cdf::CCountHandler& rmiProxyObjectCounter();   // "CRMIProxyObject"
cdf::CCountHandler& rmiObjectBindCounter();    // "CRMIObjectBind"
cdf::CCountHandler& rmiConnectionCounter();    // "CRMIConnection"
cdf::CCountHandler& sessionCounter();          // "CSession"

}  // namespace cde
