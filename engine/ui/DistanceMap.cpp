// The anti-aliased Euclidean distance transform (edtaa3): distances to the edge of
// a coverage image, sub-pixel exact where the coverage is fractional.
#include "ui/DistanceMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace gx {

namespace {

// Stands for "no edge found yet"; it must exceed any real distance in the image.
constexpr double kEdtaaFar = 1000000.0;

// Unit gradient of the coverage, pointing towards higher coverage. The outermost pixels are
// skipped because the kernel reads all eight neighbours.
void edtaaGradient(const double* img, int w, int h, double* gx, double* gy) {
  const double r = 1.4142136;
  for (int i = 1; i < h - 1; ++i) {
    for (int j = 1; j < w - 1; ++j) {
      const int k = i * w + j;
      // Only fractional pixels have an edge through them. The others are not written, so the
      // caller must pass in zeroed arrays.
      if (!(img[k] > 0.0 && img[k] < 1.0)) continue;
      gx[k] = -img[k - w - 1] - r * img[k - 1] - img[k + w - 1] + img[k - w + 1] + r * img[k + 1] + img[k + w + 1];
      gy[k] = -img[k - w - 1] - r * img[k - w] - img[k - w + 1] + img[k + w - 1] + r * img[k + w] + img[k + w + 1];
      double length = gx[k] * gx[k] + gy[k] * gy[k];
      if (length > 0.0) {
        length = std::sqrt(length);
        gx[k] /= length;
        gy[k] /= length;
      }
    }
  }
}

// Distance from a pixel centre to the edge through it, from the gradient and the coverage.
double edtaaEdge(double gx, double gy, double a) {
  // For an edge along an axis, or with no gradient, coverage falls linearly with distance: 0.25
  // covered gives 0.25, fully covered gives -0.5.
  if (gx == 0.0 || gy == 0.0) return 0.5 - a;
  const double length = std::sqrt(gx * gx + gy * gy);
  if (length > 0.0) {
    gx /= length;
    gy /= length;
  }
  // The pixel square is symmetric, so every direction folds into the case gx >= gy > 0.
  gx = std::fabs(gx);
  gy = std::fabs(gy);
  if (gx < gy) std::swap(gx, gy);
  // Coverage at which the edge passes from cutting off a corner triangle to crossing two opposite
  // sides. For a gradient of (0.8, 0.6) it is 0.375: below that and above 0.625 the square root
  // formulas apply, and between them the linear one, which gives 0 at half coverage.
  const double a1 = 0.5 * gy / gx;
  if (a < a1) return 0.5 * (gx + gy) - std::sqrt(2.0 * gx * gy * a);
  if (a < 1.0 - a1) return (0.5 - a) * gx;
  return -0.5 * (gx + gy) + std::sqrt(2.0 * gx * gy * (1.0 - a));
}

struct EdtaaField {
  const double* img;
  const double* gx;
  const double* gy;
  int w;
  int h;
  // Per pixel, the steps from its closest edge pixel to itself; 16 bits limit each offset to
  // 32767.
  int16_t* offX;
  int16_t* offY;
  double* dist;

  double through(int c, int xc, int yc, int xi, int yi) const {
    // Steps back from c to the edge pixel it found. With w = 10, c = 25 and offsets (2, 1) that is
    // 25 - 2 - 10 = 13.
    const int closest = c - xc - yc * w;
    const double a = std::clamp(img[closest], 0.0, 1.0);
    // Zero coverage means c has not found an edge yet and has nothing to pass on.
    if (a == 0.0) return kEdtaaFar;
    // Centre-to-centre distance plus the sub-pixel part inside the edge pixel. Away from that
    // pixel the offset itself serves as the edge direction; at zero offset there is none, so the
    // stored gradient is used.
    const double di = std::sqrt(static_cast<double>(xi) * xi + static_cast<double>(yi) * yi);
    const double df = di == 0.0 ? edtaaEdge(gx[closest], gy[closest], a) : edtaaEdge(xi, yi, a);
    return di + df;
  }

  // Tries the edge found by neighbour c; (stepX, stepY) leads from c to pixel i.
  bool tryNeighbour(int i, int c, int stepX, int stepY) {
    const int xc = offX[c], yc = offY[c];
    const int xi = xc + stepX, yi = yc + stepY;
    const double candidate = through(c, xc, yc, xi, yi);
    // The margin ignores gains of rounding size; since each accepted change lowers a distance by
    // more than 0.001, the sweeps in transform come to an end.
    if (candidate < dist[i] - 0.001) {
      offX[i] = static_cast<int16_t>(xi);
      offY[i] = static_cast<int16_t>(yi);
      dist[i] = candidate;
      return true;
    }
    return false;
  }

  // Seeds each pixel from its own coverage, then sweeps until a full round changes nothing.
  // Offsets and distances are reset here, so the same field can run again on new input.
  void transform() {
    for (int i = 0; i < w * h; ++i) {
      offX[i] = offY[i] = 0;
      if (img[i] <= 0.0) dist[i] = kEdtaaFar;
      else if (img[i] < 1.0) dist[i] = edtaaEdge(gx[i], gy[i], img[i]);
      else dist[i] = 0.0;
    }
    bool changed = true;
    while (changed) {
      changed = false;
      // Down the image: from above and the left, then back from the right.
      for (int y = 1; y < h; ++y) {
        int i = y * w;
        // Pixels at or below zero lie on the edge or inside and need no search. The first and last
        // columns are handled apart from the loop because they lack a left or right neighbour.
        if (dist[i] > 0.0) {
          changed |= tryNeighbour(i, i - w, 0, 1);
          changed |= tryNeighbour(i, i - w + 1, -1, 1);
        }
        for (int x = 1; x < w - 1; ++x) {
          ++i;
          if (dist[i] > 0.0) {
            changed |= tryNeighbour(i, i - 1, 1, 0);
            changed |= tryNeighbour(i, i - w - 1, 1, 1);
            changed |= tryNeighbour(i, i - w, 0, 1);
            changed |= tryNeighbour(i, i - w + 1, -1, 1);
          }
        }
        i = y * w + w - 1;
        if (dist[i] > 0.0) {
          changed |= tryNeighbour(i, i - 1, 1, 0);
          changed |= tryNeighbour(i, i - w - 1, 1, 1);
          changed |= tryNeighbour(i, i - w, 0, 1);
        }
        // The row was filled from left to right, so this way back carries edges found further
        // right to the pixels on their left.
        for (int x = w - 2; x >= 0; --x) {
          i = y * w + x;
          if (dist[i] > 0.0) changed |= tryNeighbour(i, i + 1, -1, 0);
        }
      }
      // Up the image: from below and the right, then back from the left.
      for (int y = h - 2; y >= 0; --y) {
        int i = y * w + w - 1;
        if (dist[i] > 0.0) {
          changed |= tryNeighbour(i, i + w, 0, -1);
          changed |= tryNeighbour(i, i + w - 1, 1, -1);
        }
        for (int x = w - 2; x > 0; --x) {
          i = y * w + x;
          if (dist[i] > 0.0) {
            changed |= tryNeighbour(i, i + 1, -1, 0);
            changed |= tryNeighbour(i, i + w + 1, -1, -1);
            changed |= tryNeighbour(i, i + w, 0, -1);
            changed |= tryNeighbour(i, i + w - 1, 1, -1);
          }
        }
        i = y * w;
        if (dist[i] > 0.0) {
          changed |= tryNeighbour(i, i + 1, -1, 0);
          changed |= tryNeighbour(i, i + w + 1, -1, -1);
          changed |= tryNeighbour(i, i + w, 0, -1);
        }
        for (int x = 1; x < w; ++x) {
          i = y * w + x;
          if (dist[i] > 0.0) changed |= tryNeighbour(i, i - 1, 1, 0);
        }
      }
    }
  }
};

}  // namespace

std::vector<unsigned char> makeDistanceMap(const unsigned char* bitmap, int width, int height) {
  // A size of zero is allowed and gives a 6 x 6 map of zeros, as there is no edge to measure.
  if (width < 0 || height < 0) return {};
  const int w = width + 2 * kDistanceMapSpread, h = height + 2 * kDistanceMapSpread;
  const size_t n = static_cast<size_t>(w) * h;
  std::vector<int16_t> offX(n), offY(n);
  std::vector<double> img(n, 0.0), gx(n, 0.0), gy(n, 0.0), outside(n, 0.0), inside(n, 0.0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      img[static_cast<size_t>(y) * w + x + kDistanceMapSpread] = bitmap[static_cast<size_t>(y) * width + x] / 255.0;
    }
  }

  EdtaaField field{img.data(), gx.data(), gy.data(), w, h, offX.data(), offY.data(), outside.data()};
  edtaaGradient(img.data(), w, h, gx.data(), gy.data());
  field.transform();
  // Edge pixels more than half covered get a negative distance, such as -0.4 at 0.9; the inverted
  // pass measures that side, so it is cut to zero here.
  for (double& d : outside) d = std::max(d, 0.0);

  // Inverting the coverage makes the same transform measure from inside the glyph to its edge.
  for (double& v : img) v = 1.0 - v;
  // The gradient function leaves whole pixels untouched, so old values are cleared before the
  // second run.
  std::fill(gx.begin(), gx.end(), 0.0);
  std::fill(gy.begin(), gy.end(), 0.0);
  edtaaGradient(img.data(), w, h, gx.data(), gy.data());
  field.dist = inside.data();
  field.transform();
  for (double& d : inside) d = std::max(d, 0.0);

  std::vector<unsigned char> map(n);
  for (size_t i = 0; i < n; ++i) {
    // Two pixels outside gives 128 - 32 = 96, two pixels inside gives 160. From 8 pixels on, the
    // value is held at 0 or 255, which also absorbs the far marker.
    const double value = std::clamp(128.0 - 16.0 * (outside[i] - inside[i]), 0.0, 255.0);
    map[i] = static_cast<unsigned char>(value);
  }
  return map;
}

}  // namespace gx
