#pragma once
// Running script text in the game tests' Lua states.
#include <string>

struct lua_State;

namespace gx::test {

// Runs a chunk and clears the stack; a failure is a test failure with Lua's message.
void runLuaForGameTest(lua_State* L, const std::string& code);
// tostring() of an expression, or "error: " and the message.
std::string evalLuaForGameTest(lua_State* L, const std::string& expression);

}  // namespace gx::test
