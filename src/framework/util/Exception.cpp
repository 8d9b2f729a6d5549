/*
 * Builds the framework's exceptions as CException objects with a fixed text and a matching code.
 * The make functions return them, leaving the throw to the caller.
 */
#include "framework/util/Exception.h"

namespace cdf {

CNullHandleException::CNullHandleException(const char* file, int line)
    : CException(std::string("CNullHandleException ") + file + "(" + std::to_string(line) + ")",
                 kExceptionNullHandle) {}

CException makeTimeOutException() { return CException("CTimeOutException", kExceptionTimeOut); }

CException makeConnectionNotConnectException() {
  return CException("CConnectionNotConnectException", kExceptionConnectionNotConnect);
}

CException makeConnectionClosedException() {
  return CException("CConnectionClosedException", kExceptionConnectionClosed);
}

CException makeConnectionWriteException() {
  return CException("CConnectionWriteException", kExceptionConnectionWrite);
}

}  // namespace cdf
