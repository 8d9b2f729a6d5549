#pragma once

#include "scene/Scene.h"

namespace gx {

// A scene that moves from one scene to another over time. The director checks
// for it during a scene switch: switching to a transition does not exit the
// outgoing scene, and switching away from one does not enter the incoming scene
// (the transition does both itself).
class TransitionScene : public Scene {
 protected:
  TransitionScene() = default;
};

}  // namespace gx
