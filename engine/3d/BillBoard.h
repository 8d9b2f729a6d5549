#pragma once
// A sprite placed in 3D that turns its face to the camera being rendered: each
// visit rebuilds its model-view matrix from its world position and scale and the
// visiting camera, dropping its own rotation.
#include <cstdint>
#include <string>

#include "scene/Sprite.h"

namespace gx {

class BillBoard : public Sprite {
 public:
  enum class Mode : int {
    FaceCameraPosition = 0,  // the quad faces the eye point
    FaceCameraPlane = 1,     // the quad is parallel to the screen
  };

  static BillBoard* createWithTexture(Texture2D* texture, Mode mode = Mode::FaceCameraPosition);
  static BillBoard* create(const std::string& filename, Mode mode = Mode::FaceCameraPosition);
  static BillBoard* create(const std::string& filename, const Rect& rect, Mode mode = Mode::FaceCameraPosition);
  static BillBoard* create(Mode mode = Mode::FaceCameraPosition);

  // Scripts make billboards with "new".
  BillBoard();
  ~BillBoard() override = default;

  void setMode(Mode mode) { _mode = mode; }
  Mode getMode() const { return _mode; }

  using Sprite::draw;
  using Sprite::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  // Turns the model-view matrix towards the visiting camera.
  void faceCamera();

  Mode _mode = Mode::FaceCameraPosition;
};

}  // namespace gx
