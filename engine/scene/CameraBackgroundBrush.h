#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Ref.h"

namespace gx {

class Camera;
class GLProgramState;
class TextureCube;

// What a camera clears its background with before the scene is visited for it:
// nothing, a fixed depth over the whole viewport (optionally with a colour), or
// a cube-map sky box. Brushes draw directly with GL and the GL state cache.
class CameraBackgroundBrush : public Ref {
 public:
  enum class BrushType : int { NONE = 0, DEPTH = 1, COLOR = 2, SKYBOX = 3 };

  static CameraBackgroundBrush* createNoneBrush();
  static CameraBackgroundBrush* createDepthBrush(float depth = 1.0f);
  static CameraBackgroundBrush* createColorBrush(const Color4F& color, float depth);
  static CameraBackgroundBrush* createSkyboxBrush(const std::string& positiveX,
                                                  const std::string& negativeX,
                                                  const std::string& positiveY,
                                                  const std::string& negativeY,
                                                  const std::string& positiveZ,
                                                  const std::string& negativeZ);

  ~CameraBackgroundBrush() override;
  virtual BrushType getBrushType() const { return BrushType::NONE; }
  virtual void drawBackground(Camera* camera) {}
  virtual bool isValid() { return true; }
  virtual bool init() { return true; }

  GLProgramState* getGLProgramState() const { return programState_; }

 public:
  // Public: scripts make these with "new".
  CameraBackgroundBrush() = default;

 protected:
  GLProgramState* programState_ = nullptr;
};

// Writes one depth over the viewport; colour channels stay masked unless a
// subclass turns colour writing on.
class CameraBackgroundDepthBrush : public CameraBackgroundBrush {
 public:
  static CameraBackgroundDepthBrush* create(float depth);

  ~CameraBackgroundDepthBrush() override;
  BrushType getBrushType() const override { return BrushType::DEPTH; }
  void drawBackground(Camera* camera) override;
  bool init() override;
  void setDepth(float depth) { depth_ = depth; }
  float getDepth() const { return depth_; }

 protected:
  struct QuadVertex {
    float position[3];
    uint8_t color[4];
    float texCoord[2];
  };

 public:
  // Public: scripts make these with "new".
  CameraBackgroundDepthBrush() = default;

 protected:
  void uploadQuad();

  float depth_ = 0;
  bool clearColor_ = false;
  // top-left, bottom-left, top-right, bottom-right
  QuadVertex quad_[4] = {};
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
};

// Blends its colour over the previous contents by its alpha and resets the depth.
class CameraBackgroundColorBrush : public CameraBackgroundDepthBrush {
 public:
  static CameraBackgroundColorBrush* create(const Color4F& color, float depth);

  BrushType getBrushType() const override { return BrushType::COLOR; }
  void drawBackground(Camera* camera) override;
  bool init() override;
  void setColor(const Color4F& color);

 public:
  // Public: scripts make these with "new".
  CameraBackgroundColorBrush() = default;

 protected:
};

// A cube map drawn on the far plane, turning with the camera but not moving with it.
class CameraBackgroundSkyBoxBrush : public CameraBackgroundBrush {
 public:
  static CameraBackgroundSkyBoxBrush* create(const std::string& positiveX,
                                             const std::string& negativeX,
                                             const std::string& positiveY,
                                             const std::string& negativeY,
                                             const std::string& positiveZ,
                                             const std::string& negativeZ);
  static CameraBackgroundSkyBoxBrush* create();

  ~CameraBackgroundSkyBoxBrush() override;
  BrushType getBrushType() const override { return BrushType::SKYBOX; }
  void drawBackground(Camera* camera) override;
  bool isValid() override { return actived_; }
  bool init() override;
  virtual void setTextureValid(bool valid) { textureValid_ = valid; }

  void setTexture(TextureCube* texture);
  bool isActived() const { return actived_; }
  void setActived(bool actived) { actived_ = actived; }

 public:
  // Public: scripts make these with "new".
  CameraBackgroundSkyBoxBrush() = default;

 protected:
  void initBuffer();

  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  TextureCube* texture_ = nullptr;
  bool actived_ = true;
  bool textureValid_ = true;
};

}  // namespace gx
