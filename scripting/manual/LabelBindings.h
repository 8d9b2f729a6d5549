#pragma once
// Hand-written label creation with the old argument lists: "createWithTTF" from
// text, font file and size (with optional dimensions and alignments), or from a
// TTF configuration table and a text.
struct lua_State;

namespace gx {

// Adds "createWithTTF" to "gx.Label"; skipped while that class is not registered.
void addLabelManualBindings(lua_State* L);

}  // namespace gx
