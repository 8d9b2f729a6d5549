#pragma once
#include "framework/util/CountHandler.h"

namespace cdf {

CCountHandler& fastEventHandlerCounter();  // "FastEventHandler": live timers
CCountHandler& timerEventCounter();        // "CountTimerEvent": handler calls

}  // namespace cdf
