#pragma once
// A headless OpenGL ES 2 context for rendering tests: EGL's surfaceless platform
// (Mesa llvmpipe) with an offscreen colour target that the test reads back.
#include <cstdint>
#include <memory>
#include <string>

namespace gx::test {

struct Rgba {
  uint8_t r, g, b, a;
  bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

class HeadlessGL {
 public:
  // Opens a context with a width x height colour target (RGBA8, depth 24, stencil 8)
  // and makes it current on the calling thread. ok() tells whether that worked.
  HeadlessGL(int width = 64, int height = 64);
  ~HeadlessGL();
  HeadlessGL(const HeadlessGL&) = delete;
  HeadlessGL& operator=(const HeadlessGL&) = delete;

  bool ok() const;
  const std::string& error() const;
  int width() const;
  int height() const;
  void makeCurrent();

  // Reads one pixel (origin bottom-left, as GL counts) after finishing pending work.
  Rgba pixel(int x, int y);
  // Reads the whole target, rows bottom-up, 4 bytes a pixel.
  std::unique_ptr<uint8_t[]> readAll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gx::test
