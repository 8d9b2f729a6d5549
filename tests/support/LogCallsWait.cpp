// Linked into every test program: a test reads what the code it calls printed
// (a capture of standard output or error) as soon as that call returns, so
// each log call waits until its line is written.
#include "base/LogOutput.h"

namespace {

const bool s_logCallsWait = (gx::setLogCallsWaitForWrite(true), true);

}  // namespace
