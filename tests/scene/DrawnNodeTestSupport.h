#pragma once
// Drawing nodes on llvmpipe: the sprite fixture with a window of a chosen size,
// a 2D projection, the default viewport over the whole target, and helpers to
// clear, render and compare pictures. The default viewport is put back after.
#include <GLES2/gl2.h>

#include <cstdlib>
#include <memory>

#include "base/Director.h"
#include "renderer/FrameBuffer.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "scene/Node.h"
#include "SpriteTestSupport.h"

namespace gx::test {

class DrawnNodeTest : public SpriteTest {
 protected:
  void SetUp() override {
    SpriteTest::SetUp();
    savedViewport_ = Camera::getDefaultViewport();
    useWindow(Size(16, 16));
  }
  void TearDown() override {
    Camera::storeDefaultViewport(savedViewport_);
    SpriteTest::TearDown();
  }

  // The director's window becomes w x h points (content scale 1).
  void useWindow(const Size& size) {
    auto* next = new testing::TestGLView(size);
    director->setOpenGLView(next);
    view->release();
    view = next;
    director->setProjection(Director::Projection::_2D);
    Camera::storeDefaultViewport(experimental::Viewport(0, 0, size.width, size.height));
  }

  // Clears the 16 x 16 target to opaque black, visits the node from the root
  // and renders what it queued.
  void renderNode(Node* node) {
    glViewport(0, 0, 16, 16);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    director->setProjection(Director::Projection::_2D);
    node->visit(director->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    director->getRenderer()->render();
  }

  // Largest difference of any channel between two whole-target reads.
  static int largestDifference(const uint8_t* a, const uint8_t* b) {
    int worst = 0;
    for (int i = 0; i < 16 * 16 * 4; ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
  }

 private:
  experimental::Viewport savedViewport_;
};

}  // namespace gx::test
