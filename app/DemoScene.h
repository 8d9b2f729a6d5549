#pragma once
// The scene `tolvik` shows while the game shell is not there: coloured panels
// drawn with plain GL, a square that slides with the frames, and a marker where
// the last touch went down.

#include <string>

#include "base/Vec2.h"
#include "scene/Scene.h"

namespace tolvik {

class DemoScene : public gx::Scene {
 public:
  static DemoScene* create();

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "<DemoScene | Tag = -1"; }
  // Paints the panels straight away instead of rendering through the cameras.
  using gx::Scene::render;
  void render(gx::Renderer* renderer, const gx::Mat4& eye, const gx::Mat4* projection) override;

 private:
  DemoScene() = default;

  long frame_ = 0;
  bool touched_ = false;
  gx::Vec2 touch_;  // GL coordinates, design units
};

}  // namespace tolvik
