#pragma once
// The hand-written methods of the scripts' RMI classes, added to the class tables
// that registerQdRmiBindings (generated, game/auto/qd_rmi) made: readWString,
// writeWString and readBin of the stream, registerHandler of the push handler,
// createSession of the session table and perpareInvoke of the outgoing calls.
struct lua_State;

// Nothing when the state is null; returns 0.
int registerQdRmiManualBindings(lua_State* L);
