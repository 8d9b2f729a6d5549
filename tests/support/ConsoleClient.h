#pragma once
// Clients of the game's debugging ports on loopback, as a developer uses them:
// the debug console and the debug HTTP server.
#include <string>

namespace gx::test {

// Connects to the console's port, presents the token ("auth TOKEN") and asks for
// the version; everything the console sent back within a generous bound (empty
// when the connection failed).
std::string askConsoleVersion(int port, const std::string& token);

// GET `target` from the debug HTTP server with the token in its header (none
// when empty); the whole reply, once the server closes the connection.
std::string getFromDebugServer(int port, const std::string& target, const std::string& token);

}  // namespace gx::test
