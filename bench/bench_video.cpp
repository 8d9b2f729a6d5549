// The video player's cost on Mesa llvmpipe (LP_NUM_THREADS fixed at 2 unless set).
// BM_PlayClip: a 640 x 360, 30 fps MPEG-4 clip with a tone played 1:1 for its three
// seconds in real time, the director stepping at 60 Hz; reported: the process's CPU
// time (every thread: decoder, OpenAL's mixer, the rasteriser) over the playing
// time. BM_EmptySceneFrames is the baseline: the same frames without a player.
// BM_UploadAndDraw: one picture's upload and draw through the player's surface;
// BM_PlainTexSubImageQuad: the baseline, a plain glTexSubImage2D and a quad of
// the same size.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "VideoClipWriter.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "scene/Scene.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"
#include "support/TestGLView.h"
#include "ui/VideoPlayer.h"
#include "ui/platform/MoviePlayer.h"
#include "ui/platform/MovieSurface.h"
#include "ui/platform/VideoFrameQueue.h"
#include "ui/platform/VideoViewWrapperLinux.h"

namespace {

// Plays a clip in a full scene and, separately, pushes single pictures through GL, each beside a
// baseline without the player's code. VideoBenchWorld sets up a GL context, a director and a
// running scene, and its run() steps frames and gives the CPU share that both scene benchmarks
// report. SurfaceBenchWorld sets up only the GL state, for the two upload benchmarks. Both worlds
// set up and tear down process-wide singletons, so they must not overlap; each benchmark makes its
// world first, as a local, so that it is destroyed last.
constexpr int kVideoWidth = 640, kVideoHeight = 360;
constexpr double kClipSeconds = 3;

// Set before Mesa and OpenAL start: a fixed rasteriser and no sound card needed.
const bool s_benchVideoEnvironment = [] {
  // The last argument decides who wins: 0 keeps a thread count already in the environment, while
  // the 1 below replaces whatever driver was chosen there.
  setenv("LP_NUM_THREADS", "2", 0);
  setenv("ALSOFT_DRIVERS", "null", 1);
  return true;
}();

// The clock sums all threads, so a share worked out from it can pass 1: two threads busy through 3
// s of wall time add 6 s, a share of 2.
double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The context is the first member, so it exists before the constructor's body runs and outlives
// the destructor's body, both of which need GL.
struct VideoBenchWorld {
  gx::test::HeadlessGL context{kVideoWidth, kVideoHeight};
  gx::test::TempDir folder;
  std::string clip;
  gx::Director* director = nullptr;
  gx::testing::TestGLView* view = nullptr;
  gx::Scene* scene = nullptr;

  VideoBenchWorld() {
    gx::Configuration::getInstance()->gatherGPUInfo();
    // The state cache is global and may still describe an earlier benchmark's context, so it is
    // emptied before anything here relies on it.
    gx::GL::invalidateStateCache();
    gx::RenderState::initialize();
    gx::test::ClipRecipe recipe;
    recipe.video = gx::test::ClipRecipe::Video::Mpeg4;
    recipe.container = "avi";
    recipe.width = kVideoWidth;
    recipe.height = kVideoHeight;
    // 3 x 30 gives 90 pictures. The rate is left to the recipe's default, so changing that default
    // changes how long the clip lasts.
    recipe.frames = static_cast<int>(kClipSeconds * 30);
    recipe.tone = true;
    recipe.pattern = true;
    clip = folder.path() + "clip.avi";
    std::string error;
    // A failed write leaves the path empty and the world otherwise usable; BM_PlayClip tests for
    // that, and the empty scene does not need the clip.
    if (!gx::test::writeClip(clip, recipe, &error)) clip.clear();
    director = gx::Director::getInstance();
    view = new gx::testing::TestGLView(gx::Size(kVideoWidth, kVideoHeight));
    view->setFrameSize(kVideoWidth, kVideoHeight);
    director->setOpenGLView(view);
    director->setProjection(gx::Director::Projection::_2D);
    glViewport(0, 0, kVideoWidth, kVideoHeight);
    scene = gx::Scene::create();
    director->runWithScene(scene);
  }
  ~VideoBenchWorld() {
    // Children and pooled objects go first, while the director and the GL context are still there
    // for their destructors.
    scene->removeAllChildren();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    director->release();
    view->release();
    gx::AsyncTaskPool::destroyInstance();
    gx::GLProgramCache::destroyInstance();
    gx::RenderState::finalize();
    gx::GL::invalidateStateCache();
  }

  // Steps the director at 60 Hz in real time until `done` or the time is up;
  // returns the process's CPU seconds per wall second.
  template <class Done>
  double run(double seconds, Done done) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processSeconds();
    auto next = start;
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
      director->mainLoop(1.0f / 60);
      // Waits for the rasteriser, so a frame's drawing is finished before the next one is timed.
      glFinish();
      // The deadline advances from the last deadline, not from now, so late frames are caught up:
      // after a 20 ms first frame the 16.7 ms deadline has passed, the sleep returns at once, and
      // the next is still due at 33.3 ms.
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
    // Measured rather than taken from `seconds`, because `done` can end the loop early and the
    // last frame can overrun.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return (processSeconds() - cpuStart) / wall;
  }
};

void BM_PlayClip(benchmark::State& state) {
  VideoBenchWorld world;
  if (world.clip.empty()) {
    state.SkipWithError("the clip could not be written");
    return;
  }
  double share = 0;
  bool sound = false;
  for (auto _ : state) {
    auto* player = gx::experimental::ui::VideoPlayer::create();
    player->ignoreContentAdaptWithSize(false);
    player->setContentSize(gx::Size(kVideoWidth, kVideoHeight));
    player->setAnchorPoint(gx::Vec2::ZERO);
    // The listener holds a reference to this local, so the player has to be gone before the
    // iteration ends.
    bool completed = false;
    player->addEventListener([&completed](gx::Ref*, gx::experimental::ui::VideoPlayer::VideoEvent e) {
      completed = completed || e == gx::experimental::ui::VideoPlayer::VideoEvent::COMPLETED;
    });
    world.scene->addChild(player);
    player->setFileName(world.clip);
    player->play();
    // The two extra seconds leave room for starting up and for the end event; normally `completed`
    // ends the run sooner.
    share = world.run(kClipSeconds + 2, [&completed] { return completed; });
    // Read before the removal below, after which the player may no longer exist.
    sound = player->getVideoView()->moviePlayer()->hasSound();
    world.scene->removeChild(player);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  state.counters["cpu_share"] = share;
  state.counters["with_sound"] = sound ? 1 : 0;
}
// One iteration already plays the whole clip, and the counters keep only the last pass.
BENCHMARK(BM_PlayClip)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmptySceneFrames(benchmark::State& state) {
  VideoBenchWorld world;
  double share = 0;
  // The predicate is never true, so the run lasts the full three seconds.
  for (auto _ : state) share = world.run(kClipSeconds, [] { return false; });
  state.counters["cpu_share"] = share;
}
BENCHMARK(BM_EmptySceneFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One picture's worth of pixels, a new value in each so no upload is skipped.
std::unique_ptr<uint8_t[]> benchPicture(int seed) {
  std::unique_ptr<uint8_t[]> rgba(new uint8_t[size_t{kVideoWidth} * kVideoHeight * 4]);
  for (size_t i = 0; i < size_t{kVideoWidth} * kVideoHeight * 4; ++i) rgba[i] = static_cast<uint8_t>(i * 7 + seed);
  return rgba;
}

struct SurfaceBenchWorld {
  gx::test::HeadlessGL context{kVideoWidth, kVideoHeight};
  SurfaceBenchWorld() {
    gx::Configuration::getInstance()->gatherGPUInfo();
    gx::GL::invalidateStateCache();
    gx::RenderState::initialize();
    glViewport(0, 0, kVideoWidth, kVideoHeight);
  }
  ~SurfaceBenchWorld() {
    gx::GLProgramCache::destroyInstance();
    gx::RenderState::finalize();
    gx::GL::invalidateStateCache();
  }
};

void BM_UploadAndDraw(benchmark::State& state) {
  SurfaceBenchWorld world;
  gx::ui::VideoFrameQueue recycler;
  // The surface is given the queue, which is declared first and so outlives it.
  gx::ui::MovieSurface surface(recycler);
  const size_t bytes = size_t{kVideoWidth} * kVideoHeight * 4;
  int n = 0;
  for (auto _ : state) {
    gx::ui::VideoFrame picture;
    picture.rgba = recycler.takeBuffer(bytes);
    // Only one byte changes per picture, which keeps the cost of filling 921,600 bytes out of the
    // figure.
    picture.rgba[0] = static_cast<uint8_t>(++n);
    picture.width = kVideoWidth;
    picture.height = kVideoHeight;
    surface.show(std::move(picture));
    surface.draw(gx::Rect(0, 0, kVideoWidth, kVideoHeight), false, kVideoWidth, kVideoHeight);
    glFinish();
  }
}
BENCHMARK(BM_UploadAndDraw)->Unit(benchmark::kMicrosecond);

void BM_PlainTexSubImageQuad(benchmark::State& state) {
  SurfaceBenchWorld world;
  const char* vertex =
      "attribute vec4 a_position; attribute vec2 a_texCoord; varying vec2 v;\n"
      "void main() { gl_Position = a_position; v = a_texCoord; }\n";
  const char* fragment = "varying vec2 v; void main() { gl_FragColor = texture2D(GX_Texture0, v); }\n";
  gx::GLProgram* program = gx::GLProgram::createWithByteArrays(vertex, fragment);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Without mipmaps the default minifying filter would leave the texture incomplete, and GLES2
  // also demands edge clamping for sizes that are not powers of two, such as 640 x 360.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Null pixels only allocate the storage, so the loop measures updates and no allocation.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kVideoWidth, kVideoHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  std::unique_ptr<uint8_t[]> pixels = benchPicture(1);
  const GLfloat vertices[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  // The bottom-left corner (-1, -1) takes (0, 1), which puts the first row of pixels at the top.
  const GLfloat coordinates[] = {0, 1, 1, 1, 0, 0, 1, 0};
  glUseProgram(program->getProgram());
  // With no buffer bound, the attribute pointers refer to the arrays above, which GL reads at each
  // draw.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnableVertexAttribArray(gx::kAttribPosition);
  glEnableVertexAttribArray(gx::kAttribTexCoord);
  glDisable(GL_BLEND);
  int n = 0;
  for (auto _ : state) {
    pixels[0] = static_cast<uint8_t>(++n);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kVideoWidth, kVideoHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    glVertexAttribPointer(gx::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glVertexAttribPointer(gx::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
  }
  glDeleteTextures(1, &texture);
  program->release();
}
BENCHMARK(BM_PlainTexSubImageQuad)->Unit(benchmark::kMicrosecond);

}  // namespace
