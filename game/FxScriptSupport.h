#pragma once
// Glue between the generated effect bindings and the effect node: scripts make empty
// effects with "new", which the node's own constructor keeps to its factory.
#include <new>

#include "fx/FxEffect.h"
#include "fx/SkinNode.h"

namespace tolvik {

// An effect without data, as "new" of a script makes it.
class ScriptFxEffect final : public gx::fx::FxEffect {
 public:
  ScriptFxEffect() : FxEffect(0) {}
};

// One reference for the binding's autorelease to take over.
inline gx::fx::FxEffect* newScriptFxEffect() { return new ScriptFxEffect(); }

}  // namespace tolvik
