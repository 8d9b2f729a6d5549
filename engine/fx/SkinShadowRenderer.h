#pragma once
// Flat shadows of skinned models, drawn in one stencil pass per layer: the
// silhouettes mark stencil bit 0, then one full-screen quad in the shadow colour
// is blended where the bit is set, so overlapping shadows never darken twice.
#include <cstdint>
#include <vector>

#include "base/Mat4.h"
#include "base/Vec2.h"
#include "renderer/CustomCommand.h"
#include "scene/Node.h"

namespace gx {

class Mesh;
class SkinShadowLayer;

struct SkinShadowRecord {
  Mat4 preMatrix;
  Mat4 drawMatrix;
  Mesh* mesh = nullptr;  // not retained: records live for one frame
  Vec2 offset;
  uint8_t useAlpha = 0;
  uint8_t clip = 0;
};

class SkinShadowRenderer : public CustomCommand {
 public:
  static SkinShadowRenderer* getInstance();

  void addShadow(Mesh* mesh, const Mat4& preMatrix, const Mat4& drawMatrix, const Vec2& offset, bool useAlpha,
                 bool clip);
  static void drawShadows(const std::vector<SkinShadowRecord>& records);
  SkinShadowLayer* getCurrentLayer() const { return currentLayer_; }
  void setCurrentLayer(SkinShadowLayer* layer) { currentLayer_ = layer; }
  // Adds the renderer's own command to the frame once; it draws and empties the
  // records made outside any layer.
  void queueCommand(Renderer* renderer);
  const std::vector<SkinShadowRecord>& getRecords() const { return records_; }

 private:
  SkinShadowRenderer();

  std::vector<SkinShadowRecord> records_;
  SkinShadowLayer* currentLayer_ = nullptr;
  // Starts cleared: a set flag would never queue the command, and the records
  // made outside a layer would pile up undrawn.
  bool queued_ = false;
};

class SkinShadowLayer : public Node {
 public:
  static SkinShadowLayer* create();

  using Node::draw;
  using Node::visit;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

  std::vector<SkinShadowRecord>& getRecords() { return records_; }

 protected:
  SkinShadowLayer();
  ~SkinShadowLayer() override;

 private:
  CustomCommand command_;
  std::vector<SkinShadowRecord> records_;
};

}  // namespace gx
