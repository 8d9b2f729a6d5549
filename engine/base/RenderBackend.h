#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gx {

class GLView;
class Renderer;
class TextureCache;
struct Color4F;

// What the director asks of the renderer and texture subsystems: the renderer's
// frame calls, the GL state cache, the frame buffers, the render state and the
// texture cache. Each director gets the renderer subsystem's implementation
// unless a factory was installed with setRenderBackendFactory (tests install
// recording ones). This base class does nothing.
class RenderBackend {
 public:
  virtual ~RenderBackend();

  // The renderer scenes submit to; null until the renderer subsystem supplies one.
  virtual Renderer* getRenderer() { return nullptr; }

  // Global render state set-up and tear-down.
  virtual void initializeRenderState() {}
  virtual void finalizeRenderState() {}
  // Forgets the GL state cache's view of the context.
  virtual void invalidateStateCache() {}

  // The director adopted a view: prepare GL buffers and the view's default frame buffer.
  virtual void initGLView(GLView* view) {}

  // One frame.
  virtual void clear();
  virtual void clearAllFrameBuffers() {}
  virtual void clearDrawStats() {}
  virtual void render() {}

  virtual void setDepthTest(bool on);
  virtual void setClearColor(const Color4F& color);
  // Blend factors as GL enums (through the GL state cache).
  virtual void setBlendFunc(unsigned int src, unsigned int dst);

  // Texture settings from the configuration: the default pixel format for PNG
  // pictures (a pixel-format number) and the PVR v2 premultiplied-alpha flag.
  virtual void setDefaultPNGPixelFormat(int pixelFormat) {}
  virtual void setPVRv2HasPremultipliedAlpha(bool premultiplied) {}

  // The texture cache the director owns: create one, stop its loader and release
  // it, drop the textures only the cache holds, describe it.
  virtual TextureCache* createTextureCache() { return nullptr; }
  virtual void destroyTextureCache(TextureCache* cache) {}
  virtual void removeUnusedTextures(TextureCache* cache) {}
  virtual std::string getCachedTextureInfo(TextureCache* cache) { return std::string(); }
  // Releases every texture the cache holds (the console's "texture flush").
  virtual void removeAllTextures(TextureCache* cache) {}

  // Runs a drawing callback in one more render pass after the frame's, as a custom
  // command at the given global z order (the screen capture). Without a renderer
  // the callback runs at once.
  virtual void renderCustomCommand(float globalZOrder, std::function<void()> draw) { draw(); }

 protected:
  float clearColor_[4] = {0, 0, 0, 0};
};

using RenderBackendFactory = std::function<std::unique_ptr<RenderBackend>()>;

// Process-wide; each new director builds its backend with it. An empty factory
// restores the renderer's own.
void setRenderBackendFactory(RenderBackendFactory factory);
std::unique_ptr<RenderBackend> createRenderBackend();

}  // namespace gx
