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

  bool isRunning() const override { return running_; }
  void sortAllChildren() override {}
  const Children& getChildren() const override { return children_; }
  int getLocalZOrder() const override { return 0; }
  float getGlobalZOrder() const override { return 0; }
  uint16_t getCameraMask() const override { return 1; }
  bool isVisible() const override { return true; }
  void onEnter() override;
  void onEnterTransitionDidFinish() override {}
  void onExitTransitionDidStart() override {}
  void onExit() override;
  void cleanup() override {}
  void visit(gx::Renderer*, const gx::Mat4&, uint32_t) override {}
  std::string getDescription() const override { return "<DemoScene | Tag = -1"; }
  gx::GLProgramState* getGLProgramState() const override { return nullptr; }
  const Cameras& sortCameraList() override { return cameras_; }
  gx::Camera* getDefaultCamera() const override { return nullptr; }
  void render(gx::Renderer* renderer, const gx::Mat4& eye, const gx::Mat4* projection) override;

 private:
  DemoScene() = default;

  bool running_ = false;
  long frame_ = 0;
  bool touched_ = false;
  gx::Vec2 touch_;  // GL coordinates, design units
  Children children_;
  Cameras cameras_;
};

}  // namespace tolvik
