#pragma once
// Pixel tests of nodes that draw by themselves: a 16 x 16 target, node space
// 0..16 mapped onto it, and a black start.
#include <GLES2/gl2.h>

#include "base/Mat4.h"
#include "renderer/Renderer.h"
#include "scene/Node.h"
#include "SpriteTestSupport.h"

namespace gx::test {

class PixelTest : public SpriteTest {
 protected:
  static Mat4 fullView() {
    Mat4 transform;
    Mat4::createScale(2.0f / 16, 2.0f / 16, 1, &transform);
    transform.m[12] = -1;
    transform.m[13] = -1;
    return transform;
  }
  void clearTarget() {
    glViewport(0, 0, 16, 16);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    director->loadProjectionIdentityMatrix(0);
  }
  // Visits the node over the whole target and renders the frame.
  void render(Node* node) {
    node->visit(director->getRenderer(), fullView(), Node::FLAGS_TRANSFORM_DIRTY);
    director->getRenderer()->render();
  }
};

inline const Rgba kPixBlack{0, 0, 0, 255};
inline const Rgba kPixRed{255, 0, 0, 255};

}  // namespace gx::test
