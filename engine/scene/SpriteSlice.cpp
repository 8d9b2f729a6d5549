// The nine-slice layout of a sprite: four corners that keep their size, edges
// that stretch one way and a centre that stretches both, drawn from a 4 x 4
// vertex grid.
#include <cmath>
#include <new>
#include <utility>

#include "scene/Sprite.h"

namespace gx {
namespace {

constexpr int kSliceVertexCount = 16;
// Nine cells of two triangles with three indices each: 9 * 2 * 3 = 54.
constexpr int kSliceIndexCount = 54;

// Raises a size to at least 1, so 0.4 becomes 1. NaN needs its own test because NaN < 1 is false
// and would let it through.
float sliceAtLeastOne(float value) { return std::isnan(value) || value < 1 ? 1.0f : value; }

}  // namespace

// Allocates only the buffers that are missing, so repeated calls keep the existing ones. The
// indices depend on nothing but the 4 x 4 layout and are written once.
void Sprite::setupNineSliceBuffers() {
  if (!trianglesVertex_) trianglesVertex_ = new TexturedVertex[kSliceVertexCount];
  if (!trianglesIndex_) {
    trianglesIndex_ = new unsigned short[kSliceIndexCount];
    for (int i = 0; i < 9; ++i) {
      // Integer division gives the lower left vertex of each cell: 0, 1, 2, 4, 5, 6, 8, 9, 10.
      // Vertices 3 and 7 are skipped because they end a row and start no cell.
      const unsigned short a = static_cast<unsigned short>(i * 4 / 3);
      const unsigned short cell[6] = {static_cast<unsigned short>(a + 4), a, static_cast<unsigned short>(a + 5),
                                      static_cast<unsigned short>(a + 1), static_cast<unsigned short>(a + 5), a};
      for (int k = 0; k < 6; ++k) trianglesIndex_[i * 6 + k] = cell[k];
    }
  }
}

// The pointers go back to null so that updatePoly returns early and setupNineSliceBuffers can
// allocate again.
void Sprite::freeNineSliceBuffers() {
  delete[] trianglesVertex_;
  delete[] trianglesIndex_;
  trianglesVertex_ = nullptr;
  trianglesIndex_ = nullptr;
}

void Sprite::setCenterRectNormalized(const Rect& rectTopLeft) {
  if (renderMode_ != RenderMode::QUAD && renderMode_ != RenderMode::SLICE9) return;
  // The caller measures y from the top, the stored rectangle from the bottom: y 0.1 with height
  // 0.3 is stored as y 0.6.
  const Rect rect(rectTopLeft.origin.x, 1 - rectTopLeft.origin.y - rectTopLeft.size.height, rectTopLeft.size.width,
                  rectTopLeft.size.height);
  if (rect.equals(centerRectNormalized_)) return;
  centerRectNormalized_ = rect;
  // A centre that covers the whole sprite leaves nothing to slice, so the sprite goes back to its
  // plain quad. polyInfo_ must be turned to quad_ before the buffers are freed, or it would keep
  // the array addresses updatePoly gave it.
  if (rect.equals(Rect(0, 0, 1, 1))) {
    renderMode_ = RenderMode::QUAD;
    polyInfo_.pointAtQuad(&quad_);
    freeNineSliceBuffers();
  } else if (renderMode_ == RenderMode::QUAD) {
    renderMode_ = RenderMode::SLICE9;
    setupNineSliceBuffers();
  }
  // This has to precede the rebuild, since the slice geometry multiplies the centre by
  // stretchFactor_.
  recomputeStretchFactor();
  rebuildGeometry();
  applyDisplayedColor();
}

// The vertical flip is its own inverse: the stored y 0.6 with height 0.3 comes back as 0.1.
Rect Sprite::getCenterRectNormalized() const {
  const Rect& c = centerRectNormalized_;
  return Rect(c.origin.x, 1 - c.origin.y - c.size.height, c.size.width, c.size.height);
}

// Turns a rectangle in the units of rect_ into fractions of it. With a width of 100, x 30 and
// width 40 become 0.3 and 0.4. A centre narrower or lower than 1 counts as 1.
void Sprite::setCenterRect(const Rect& rect) {
  if (renderMode_ != RenderMode::QUAD && renderMode_ != RenderMode::SLICE9) return;
  if (originalContentSize_.equals(Size())) return;
  const Size& r = rect_.size;
  setCenterRectNormalized(Rect(rect.origin.x / r.width, rect.origin.y / r.height,
                               sliceAtLeastOne(rect.size.width) / r.width,
                               sliceAtLeastOne(rect.size.height) / r.height));
}

Rect Sprite::getCenterRect() const {
  const Rect n = getCenterRectNormalized();
  const Size& r = rect_.size;
  return Rect(n.origin.x * r.width, n.origin.y * r.height, n.size.width * r.width, n.size.height * r.height);
}

// Computes only the four corner cells. Their 16 vertices are the whole grid, and the edges and the
// centre are spanned between them by the index list.
void Sprite::updatePoly() {
  if (!trianglesVertex_ || !trianglesIndex_) return;
  const float g = getEffectSize();
  const Rect& c = centerRectNormalized_;

  // Texture cells, in the texture's orientation (y grows downwards).
  float cx1 = c.origin.x, cy1 = c.origin.y, cx2 = c.origin.x + c.size.width, cy2 = c.origin.y + c.size.height;
  float w = rect_.size.width, h = rect_.size.height;
  // A region stored turned in the texture needs its axes exchanged and the new y mirrored. For
  // example x 0.2 to 0.5 and y 0.1 to 0.7 become x 0.1 to 0.7 and y 0.5 to 0.8; the last swap of
  // cy1 and cy2 keeps the smaller one first.
  if (rectRotated_) {
    std::swap(cx1, cy1);
    std::swap(cx2, cy2);
    cy1 = 1 - cy1;
    cy2 = 1 - cy2;
    std::swap(cy1, cy2);
    std::swap(w, h);
  }
  const float w0 = w * cx1, w1 = w * (cx2 - cx1), w2 = w * (1 - cx2);
  // The centre is measured from the bottom but texture y grows downwards, so the top row h0 takes
  // what lies above cy2.
  const float h0 = h * (1 - cy2), h1 = h * (cy2 - cy1), h2 = h * cy1;
  const float u0 = rect_.origin.x, u1 = u0 + w0, u2 = u1 + w1;
  const float vt = rect_.origin.y, vm = vt + h0, vb = vm + h1;
  Rect texCells[4];  // cells 0, 2, 6, 8
  if (!rectRotated_) {
    texCells[0] = Rect(u0 - g, vb, w0 + g, h2 + g);
    texCells[1] = Rect(u2, vb, w2 + g, h2 + g);
    texCells[2] = Rect(u0 - g, vt - g, w0 + g, h0 + g);
    texCells[3] = Rect(u2, vt - g, w2 + g, h0 + g);
  } else {
    // Turned cells pass width and height exchanged: the one covering w0 by h0 in the texture is
    // given as h0 by w0.
    texCells[0] = Rect(u0 - g, vt - g, h0 + g, w0 + g);
    texCells[1] = Rect(u0 - g, vb, h2 + g, w0 + g);
    texCells[2] = Rect(u2, vt - g, h0 + g, w2 + g);
    texCells[3] = Rect(u2, vb, h2 + g, w2 + g);
  }

  // Vertex cells, in node space.
  const float bigW = rect_.size.width, bigH = rect_.size.height;
  float left = bigW * c.origin.x, centre = bigW * c.size.width, right = bigW * (1 - c.origin.x - c.size.width);
  float bottom = bigH * c.origin.y, middle = bigH * c.size.height, top = bigH * (1 - c.origin.y - c.size.height);
  const Size& s = contentSize_;
  // Inverted, the centre keeps its size and the borders share the rest in proportion. With borders
  // 10 and 30, centre 60 and width 200, the factor is 140 / 40 = 3.5, giving 35 and 105.
  if (invert_) {
    const float fx = (s.width - centre) / (left + right);
    const float fy = (s.height - middle) / (bottom + top);
    left *= fx;
    right *= fx;
    bottom *= fy;
    top *= fy;
  } else {
    centre *= stretchFactor_.x;
    middle *= stretchFactor_.y;
  }
  // Borders that do not fit get half the space each, so 30 and 30 in a width of 40 become 20 and
  // 20 and do not overlap.
  if (s.width < left + right) left = right = s.width / 2;
  if (s.height < bottom + top) bottom = top = s.height / 2;
  // Under a flip the right border comes first on screen. With left 10, centre 60 and right 30, x1
  // is 30 and x2 is 90, and the left cell is placed at 90.
  const float x0 = -g, x1 = flippedX_ ? right : left, x2 = x1 + centre;
  const float y0 = -g, y1 = flippedY_ ? top : bottom, y2 = y1 + middle;
  const float leftX = flippedX_ ? x2 : x0, rightX = flippedX_ ? x0 : x2;
  const float bottomY = flippedY_ ? y2 : y0, topY = flippedY_ ? y0 : y2;
  const Rect vertexCells[4] = {Rect(leftX, bottomY, left + g, bottom + g), Rect(rightX, bottomY, right + g, bottom + g),
                               Rect(leftX, topY, left + g, top + g), Rect(rightX, topY, right + g, top + g)};

  // Grid index of each corner cell's lower left vertex; a flip exchanges the places so that the
  // grid still runs left to right and bottom to top.
  int places[4] = {0, 2, 8, 10};
  if (flippedX_) {
    std::swap(places[0], places[1]);
    std::swap(places[2], places[3]);
  }
  if (flippedY_) {
    std::swap(places[0], places[2]);
    std::swap(places[1], places[3]);
  }
  for (int i = 0; i < 4; ++i) {
    TexturedQuad cell = quad_;
    fillQuadTexCoords(texCells[i], &cell);
    fillQuadVertices(vertexCells[i], &cell);
    const int k = places[i];
    // Rows are four vertices apart, so a cell at k fills k, k + 1, k + 4 and k + 5.
    trianglesVertex_[k] = cell.bl;
    trianglesVertex_[k + 1] = cell.br;
    trianglesVertex_[k + 4] = cell.tl;
    trianglesVertex_[k + 5] = cell.tr;
  }
  polyInfo_.pointAtTriangles({trianglesVertex_, trianglesIndex_, kSliceVertexCount, kSliceIndexCount});
}

}  // namespace gx
