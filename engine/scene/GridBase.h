#pragma once
// Grids draw a node off-screen into a window-sized texture and back through a
// mesh that grid actions bend. Grid3D shares one vertex per grid point (one
// continuous surface); TiledGrid3D gives every tile its own four vertices.
// Sizes below one tile or meshes past the 16-bit index range are refused.
#include <cstdint>

#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Ref.h"

namespace gx {

class Grabber;
class GLProgram;
class Node;
class Texture2D;

// The four corners of one tile: bottom-left, bottom-right, top-left, top-right.
struct Quad3 {
  Vec3 bl, br, tl, tr;
};

class GridBase : public Ref {
 public:
  static GridBase* create(const Size& gridSize);
  static GridBase* create(const Size& gridSize, Texture2D* texture, bool flipped);

  ~GridBase() override;

  bool initWithSize(const Size& gridSize);
  bool initWithSize(const Size& gridSize, const Rect& rect);
  bool initWithSize(const Size& gridSize, Texture2D* texture, bool flipped);
  bool initWithSize(const Size& gridSize, Texture2D* texture, bool flipped, const Rect& rect);

  bool isActive() const { return active_; }
  void setActive(bool active);
  int getReuseGrid() const { return reuseGrid_; }
  void setReuseGrid(int reuseGrid) { reuseGrid_ = reuseGrid; }
  const Size& getGridSize() const { return gridSize_; }
  void setGridSize(const Size& gridSize) { gridSize_ = gridSize; }
  const Vec2& getStep() const { return step_; }
  void setStep(const Vec2& step) { step_ = step; }
  bool isTextureFlipped() const { return isTextureFlipped_; }
  void setTextureFlipped(bool flipped);
  const Rect& getGridRect() const { return gridRect_; }
  void setGridRect(const Rect& rect) { gridRect_ = rect; }
  Texture2D* getTexture() const { return texture_; }
  Grabber* getGrabber() const { return grabber_; }

  void beforeDraw();
  void afterDraw(Node* target);
  void set2DProjection();

  virtual void beforeBlit() {}
  virtual void afterBlit() {}
  virtual void blit() {}
  virtual void reuse() {}
  virtual void calculateVertexPoints() {}

 protected:
  GridBase() = default;

  // True for a grid of at least one tile each way (log line otherwise).
  static bool checkGridSize(const Size& gridSize, int64_t points, const char* what);
  bool initWithTexture(const Size& gridSize, Texture2D* texture, bool flipped, const Rect& rect,
                       const Size& imageSize);
  // The picture's size in pixels: what the texture holds, which may be less than its size.
  const Size& imageSizeInPixels() const { return imageSize_; }

  bool active_ = false;
  int reuseGrid_ = 0;
  Size gridSize_;
  Texture2D* texture_ = nullptr;
  Vec2 step_;
  Grabber* grabber_ = nullptr;
  bool isTextureFlipped_ = false;
  GLProgram* shaderProgram_ = nullptr;
  int directorProjection_ = 1;  // the director's projection kind saved by beforeDraw
  Rect gridRect_;
  Size imageSize_;
};

class Grid3D : public GridBase {
 public:
  static Grid3D* create(const Size& gridSize);
  static Grid3D* create(const Size& gridSize, const Rect& rect);
  static Grid3D* create(const Size& gridSize, Texture2D* texture, bool flipped);
  static Grid3D* create(const Size& gridSize, Texture2D* texture, bool flipped, const Rect& rect);

  ~Grid3D() override;

  bool getNeedDepthTestForBlit() const { return needDepthTestForBlit_; }
  void setNeedDepthTestForBlit(bool need) { needDepthTestForBlit_ = need; }
  void setVertex(const Vec2& position, const Vec3& vertex);
  Vec3 getVertex(const Vec2& position) const;
  Vec3 getOriginalVertex(const Vec2& position) const;

  void beforeBlit() override;
  void afterBlit() override;
  void blit() override;
  void reuse() override;
  void calculateVertexPoints() override;

  // The mesh arrays, for the grid actions and tests.
  const float* getVertices() const { return vertices_; }
  float* getVertices() { return vertices_; }
  const float* getOriginalVertices() const { return originalVertices_; }
  const float* getTexCoordinates() const { return texCoordinates_; }
  const uint16_t* getIndices() const { return indices_; }
  int64_t getPointCount() const;

 public:
  // Public: scripts make these with "new".
  Grid3D() = default;

 protected:
  void freeArrays();
  int64_t pointIndex(const Vec2& position) const;

  float* texCoordinates_ = nullptr;
  float* vertices_ = nullptr;
  float* originalVertices_ = nullptr;
  uint16_t* indices_ = nullptr;
  bool needDepthTestForBlit_ = false;
  bool oldDepthTest_ = false;
  bool oldDepthWrite_ = false;
};

class TiledGrid3D : public GridBase {
 public:
  static TiledGrid3D* create(const Size& gridSize);
  static TiledGrid3D* create(const Size& gridSize, const Rect& rect);
  static TiledGrid3D* create(const Size& gridSize, Texture2D* texture, bool flipped);
  static TiledGrid3D* create(const Size& gridSize, Texture2D* texture, bool flipped, const Rect& rect);

  ~TiledGrid3D() override;

  void setTile(const Vec2& position, const Quad3& coords);
  Quad3 getTile(const Vec2& position) const;
  Quad3 getOriginalTile(const Vec2& position) const;

  void blit() override;
  void reuse() override;
  void calculateVertexPoints() override;

  const float* getVertices() const { return vertices_; }
  const float* getOriginalVertices() const { return originalVertices_; }
  const float* getTexCoordinates() const { return texCoordinates_; }
  const uint16_t* getIndices() const { return indices_; }
  int64_t getTileCount() const;

 public:
  // Public: scripts make these with "new".
  TiledGrid3D() = default;

 protected:
  void freeArrays();
  int64_t tileIndex(const Vec2& position) const;

  float* texCoordinates_ = nullptr;
  float* vertices_ = nullptr;
  float* originalVertices_ = nullptr;
  uint16_t* indices_ = nullptr;
};

}  // namespace gx
