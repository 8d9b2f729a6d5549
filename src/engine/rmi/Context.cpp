/*
 * Gives a context its starting state, with the time at zero.
 */
#include "engine/rmi/Context.h"

#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/Session.h"

namespace cde {

CContext::CContext() : time(0, 0) {}

CContext::~CContext() = default;

}  // namespace cde
