#pragma once
// Grid actions on llvmpipe: grid nodes with real grids (their textures need
// GL), helpers to read the grid an action left on its node, and the engine
// log captured while an action starts.
#include <gtest/gtest.h>

#include <string>

#include "actions/ActionManager.h"
#include "actions/GridAction.h"
#include "scene/DrawnNodeTestSupport.h"
#include "scene/GridBase.h"
#include "scene/NodeGrid.h"

namespace gx::test {

class GridActionTest : public DrawnNodeTest {
 protected:
  void TearDown() override {
    if (ActionManager* manager = director ? director->getActionManager() : nullptr) manager->removeAllActions();
    DrawnNodeTest::TearDown();
  }

  // A grid node over a rectangle (the window when zero).
  static NodeGrid* gridNode(const Rect& rect = Rect::ZERO) {
    NodeGrid* node = NodeGrid::create();
    node->setGridRect(rect);
    return node;
  }
  static Grid3D* grid3D(NodeGrid* node) { return dynamic_cast<Grid3D*>(node->getGrid()); }
  static TiledGrid3D* tiledGrid(NodeGrid* node) { return dynamic_cast<TiledGrid3D*>(node->getGrid()); }

  // Starts the action on the target and returns what the engine logged.
  static std::string startLogged(Action* action, Node* target) {
    ::testing::internal::CaptureStdout();
    action->startWithTarget(target);
    return ::testing::internal::GetCapturedStdout();
  }
};

}  // namespace gx::test
