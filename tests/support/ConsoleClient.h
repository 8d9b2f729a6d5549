#pragma once
// A client of the debug console on loopback, as a developer uses it.
#include <string>

namespace gx::test {

// Connects to the console's port, presents the token ("auth TOKEN") and asks for
// the version; everything the console sent back within a generous bound (empty
// when the connection failed).
std::string askConsoleVersion(int port, const std::string& token);

}  // namespace gx::test
