/*
 * Implements the director's RenderBackend interface by passing frame calls to one Renderer it owns
 * and the rest to the state cache, render states, frame buffers and textures. The default frame
 * buffer is fetched in initGLView(), so code that uses it must allow for null.
 */
#include "renderer/RendererBackend.h"

#include <new>
#include <string>
#include <utility>

#include "base/EngineHooks.h"
#include "renderer/CustomCommand.h"
#include "renderer/DrawPrimitives.h"
#include "renderer/FrameBuffer.h"
#include "renderer/GLStateCache.h"
#include "renderer/Image.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

class RendererBackend : public RenderBackend {
 public:
  RendererBackend() {
    // The lambda captures nothing, so the hook does not depend on this object staying alive.
    setEngineHook(EngineHook::FreeImmediateDrawing, [] { DrawPrimitives::free(); });
  }
  ~RendererBackend() override {
    if (defaultFBO_) defaultFBO_->release();
  }

  Renderer* getRenderer() override { return &renderer_; }

  void initializeRenderState() override { RenderState::initialize(); }
  void finalizeRenderState() override { RenderState::finalize(); }
  void invalidateStateCache() override { GL::invalidateStateCache(); }

  void initGLView(GLView* view) override {
    renderer_.initGLView();
    if (defaultFBO_) return;
    defaultFBO_ = experimental::FrameBuffer::getOrCreateDefaultFBO(view);
    if (!defaultFBO_) return;
    // Keeps a reference of its own, which the destructor releases.
    defaultFBO_->retain();
    // A clear colour set before the view existed reached only the renderer, so it is handed over
    // here.
    defaultFBO_->setClearColor(renderer_.getClearColor());
  }

  void clear() override { renderer_.clear(); }
  void clearAllFrameBuffers() override { experimental::FrameBuffer::clearAllFBOs(); }
  void clearDrawStats() override { renderer_.clearDrawStats(); }
  void render() override { renderer_.render(); }

  void setDepthTest(bool on) override { renderer_.setDepthTest(on); }
  void setClearColor(const Color4F& color) override {
    renderer_.setClearColor(color);
    if (defaultFBO_) defaultFBO_->setClearColor(color);
  }
  void setBlendFunc(unsigned int src, unsigned int dst) override { GL::blendFunc(src, dst); }

  void setDefaultPNGPixelFormat(int pixelFormat) override {
    // The number is cast unchecked, so callers must pass a valid PixelFormat value.
    Texture2D::setDefaultAlphaPixelFormat(static_cast<PixelFormat>(pixelFormat));
  }
  void setPVRv2HasPremultipliedAlpha(bool premultiplied) override {
    Image::setPVRImagesHavePremultipliedAlpha(premultiplied);
  }

  TextureCache* createTextureCache() override { return TextureCache::createForDirector(); }
  void destroyTextureCache(TextureCache* cache) override { TextureCache::destroyForDirector(cache); }
  void removeUnusedTextures(TextureCache* cache) override {
    if (cache) cache->removeUnusedTextures();
  }
  std::string getCachedTextureInfo(TextureCache* cache) override {
    return cache ? cache->getCachedTextureInfo() : std::string();
  }
  void removeAllTextures(TextureCache* cache) override {
    if (cache) cache->removeAllTextures();
  }

  // One extra pass after the frame's: the callback runs as a custom command.
  void renderCustomCommand(float globalZOrder, std::function<void()> draw) override {
    extraPass_.init(globalZOrder);
    extraPass_.func = std::move(draw);
    // Goes to the queue on top of the group stack, queue 0 when no group is pushed. The render()
    // below draws whatever else is still queued too, then empties the queues.
    renderer_.addCommand(&extraPass_);
    renderer_.render();
    // Frees what the callback captured as soon as the pass is over; render() has already dropped
    // its pointer to the command.
    extraPass_.func = nullptr;
  }

 private:
  Renderer renderer_;
  // A member rather than a local, and reused for each extra pass: the queue holds only a pointer
  // to it, so it must outlive render().
  CustomCommand extraPass_;
  experimental::FrameBuffer* defaultFBO_ = nullptr;
};

}  // namespace

std::unique_ptr<RenderBackend> createRendererBackend() { return std::make_unique<RendererBackend>(); }

}  // namespace gx
