#pragma once
// Hands a result table to a script handler of the HTTP requests and downloads.
#include "scripting/LuaValue.h"

// Pushes the table and calls the handler with it as its only argument; the
// handler's results are ignored. Nothing happens for handler 0 or without a
// Lua engine.
void kxHttpCallHandler(int handler, const gx::LuaValueDict& table);

// Forgets a handler id in the current Lua engine (none: nothing to forget).
void kxHttpForgetHandler(int handler);
