#pragma once
#include "framework/util/CountHandler.h"

namespace cdf {

CCountHandler& socketCounter();       // "CASIONetConnectionImpl": live sockets
CCountHandler& sendCounter();         // "CASIONetConnectionImpl Message_Block Send"
CCountHandler& inSendCounter();       // "CASIONetConnectionImpl Message_Block In Send"
CCountHandler& recvCounter();         // "CASIONetConnectionImpl Message_Block Recv"

}  // namespace cdf
