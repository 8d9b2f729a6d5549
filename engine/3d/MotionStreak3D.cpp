// 3D motion streak: the head's path ageing and growing each frame, and its strip draw.
#include "3d/MotionStreak3D.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/StreakPoints.h"

namespace gx {

namespace {

// Beyond this many points the five arrays would be absurd (and their sizes overflow).
constexpr double kStreak3DMaxPoints = 1 << 24;

// Squared distance, which spares a square root; it is compared with _minSeg, which is stored
// squared as well.
float streak3dDistanceSquared(const Vec3& a, const Vec3& b) {
  const Vec3 d = a - b;
  return d.dot(d);
}

// Shared tail of both create overloads: a failed init deletes the streak and returns null, while a
// successful one is handed to the autorelease pool. The caller must retain the result or add it to
// a parent to keep it.
template <class Init>
MotionStreak3D* streak3dCreated(MotionStreak3D* streak, Init init) {
  if (!streak) return nullptr;
  if (!init(streak)) {
    delete streak;
    return nullptr;
  }
  streak->autorelease();
  return streak;
}

}  // namespace

MotionStreak3D* MotionStreak3D::create(float fade, float minSeg, float stroke, const Color3B& color,
                                       const std::string& path) {
  return streak3dCreated(new (std::nothrow) MotionStreak3D(), [&](MotionStreak3D* streak) {
    return streak->initWithFade(fade, minSeg, stroke, color, path);
  });
}

MotionStreak3D* MotionStreak3D::create(float fade, float minSeg, float stroke, const Color3B& color,
                                       Texture2D* texture) {
  return streak3dCreated(new (std::nothrow) MotionStreak3D(), [&](MotionStreak3D* streak) {
    return streak->initWithFade(fade, minSeg, stroke, color, texture);
  });
}

MotionStreak3D::~MotionStreak3D() {
  freeArrays();
  if (_texture) _texture->release();
}

// Zeroing the counts along with the pointers keeps update and draw from touching freed arrays. It
// also makes a second call harmless, since free accepts null.
void MotionStreak3D::freeArrays() {
  std::free(_pointState);
  std::free(_pointVertexes);
  std::free(_vertices);
  std::free(_colorPointer);
  std::free(_texCoords);
  _pointState = nullptr;
  _pointVertexes = nullptr;
  _vertices = nullptr;
  _colorPointer = nullptr;
  _texCoords = nullptr;
  _maxPoints = _nuPoints = _previousNuPoints = 0;
}

// Without a director or a texture cache the streak is still initialised, only with a null texture.
bool MotionStreak3D::initWithFade(float fade, float minSeg, float stroke, const Color3B& color,
                                  const std::string& path) {
  TextureCache* cache = director_ ? director_->getTextureCache() : nullptr;
  Texture2D* texture = cache ? cache->addImage(path) : nullptr;
  return initWithFade(fade, minSeg, stroke, color, texture);
}

bool MotionStreak3D::initWithFade(float fade, float minSeg, float stroke, const Color3B& color,
                                  Texture2D* texture) {
  // A fade of 0 would give an endless fade delta, a negative one a negative point count.
  if (!(fade > 0.0f) || !std::isfinite(fade)) {
    log("MotionStreak3D: fade %g refused (it must be a positive time)", fade);
    return false;
  }
  // One point per frame at 60 frames a second, plus two spare. A fade of 0.5 gives 30 frames and
  // 32 points. The limit is checked in double, before the narrowing to an integer size.
  const double frames = std::floor(static_cast<double>(fade) * 60.0);
  if (!(frames + 2 <= kStreak3DMaxPoints)) {
    log("MotionStreak3D: fade %g gives too many points", fade);
    return false;
  }

  // The qualified call places the node itself; the override would move the head and mark the
  // starting position as set.
  Node::setPosition(0, 0);
  setAnchorPoint(Vec2::ZERO);
  setIgnoreAnchorPointForPosition(true);
  // update does nothing until a position setter raises this flag, so the ribbon doesn't begin with
  // a stray point at the origin.
  _startingPositionInitialized = false;
  _positionR = Vec3::ZERO;

  // A minSeg of -1 selects a fifth of the stroke. A stroke of 10 gives 2, stored squared as 4.
  const float m = minSeg == -1.0f ? stroke / 5.0f : minSeg;
  _minSeg = m * m;
  _stroke = stroke;
  _fadeDelta = 1.0f / fade;

  // Frees the arrays of an earlier init, so a streak can be initialised again without leaking.
  freeArrays();
  const auto points = static_cast<size_t>(frames) + 2;
  _pointState = static_cast<float*>(std::malloc(points * sizeof(float)));
  _pointVertexes = static_cast<Vec3*>(std::malloc(points * sizeof(Vec3)));
  // Each point owns two strip vertices, hence 2 positions, 8 colour bytes (two RGBA values) and 4
  // texture floats (two UV pairs) per point.
  _vertices = static_cast<Vec3*>(std::malloc(points * 2 * sizeof(Vec3)));
  _colorPointer = static_cast<uint8_t*>(std::malloc(points * 8));
  _texCoords = static_cast<float*>(std::malloc(points * 4 * sizeof(float)));
  if (!_pointState || !_pointVertexes || !_vertices || !_colorPointer || !_texCoords) {
    log("MotionStreak3D: no memory for %zu points", points);
    freeArrays();
    return false;
  }
  // Set only once all five arrays exist, because update takes it as the limit for writing into
  // them.
  _maxPoints = static_cast<unsigned>(points);

  _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColor, texture));
  setTexture(texture);
  setColor(color);
  scheduleUpdate();
  return true;
}

// The new texture is retained before the old one is released. Null is accepted and makes onDraw
// bind texture 0.
void MotionStreak3D::setTexture(Texture2D* texture) {
  if (texture == _texture) return;
  if (texture) texture->retain();
  if (_texture) _texture->release();
  _texture = texture;
}

// Recolours the points already laid down; setColor covers those appended later. Before init there
// is no colour array and only the node colour changes.
void MotionStreak3D::tintWithColor(const Color3B& color) {
  setColor(color);
  if (_colorPointer) streakTint(_colorPointer, _nuPoints, color.r, color.g, color.b);
}

// ---- position ----

void MotionStreak3D::setPosition(const Vec2& position) {
  // This overload also puts the head's z at 0, whereas the two-float overload leaves z as it was.
  _startingPositionInitialized = true;
  _positionR = Vec3(position.x, position.y, 0.0f);
}

void MotionStreak3D::setPosition(float x, float y) {
  _startingPositionInitialized = true;
  _positionR.x = x;
  _positionR.y = y;
}

// The reference points to a member that the next call rewrites, so copy the value to keep it
// across a move.
const Vec2& MotionStreak3D::getPosition() const {
  _positionR2 = Vec2(_positionR.x, _positionR.y);
  return _positionR2;
}

void MotionStreak3D::getPosition(float* x, float* y) const {
  if (x) *x = _positionR.x;
  if (y) *y = _positionR.y;
}

void MotionStreak3D::setPositionX(float x) {
  _startingPositionInitialized = true;
  _positionR.x = x;
}

void MotionStreak3D::setPositionY(float y) {
  _startingPositionInitialized = true;
  _positionR.y = y;
}

void MotionStreak3D::setPosition3D(const Vec3& position) {
  _startingPositionInitialized = true;
  _positionR = position;
}

Vec3 MotionStreak3D::getPosition3D() const { return Vec3(_positionR.x, _positionR.y, getPositionZ()); }

// ---- frame step ----

void MotionStreak3D::update(float delta) {
  // Faded points go first, which makes room for the new head. The time step is scaled to a share
  // of the fade: with a fade of 0.5, _fadeDelta is 2 and a step of 0.1 s ages the points by 0.2.
  if (!_startingPositionInitialized || !_pointState) return;
  _nuPoints = streakAgePoints(delta * _fadeDelta, _nuPoints, _pointState, _pointVertexes, _vertices, _colorPointer);

  // The first point needs no distance check. Later ones must be far enough from the last point
  // and, by twice the squared limit, from the one before it. With _minSeg at 4 that means at least
  // 2 units and about 2.83 units, so a head doubling back doesn't add a folded segment.
  bool append = _nuPoints < _maxPoints;
  if (append && _nuPoints > 0) {
    const bool farFromLast = streak3dDistanceSquared(_pointVertexes[_nuPoints - 1], _positionR) >= _minSeg;
    const bool farFromOneBefore =
        _nuPoints == 1 || streak3dDistanceSquared(_pointVertexes[_nuPoints - 2], _positionR) >= _minSeg * 2;
    append = farFromLast && farFromOneBefore;
  }
  if (append) {
    // n is below _maxPoints here, so the writes at n and at its vertex pair n * 2 and n * 2 + 1
    // stay inside the arrays.
    const unsigned n = _nuPoints;
    _pointVertexes[n] = _positionR;
    _pointState[n] = 1.0f;
    const Color3B& color = getDisplayedColor();
    uint8_t* c = _colorPointer + n * 8;
    c[0] = c[4] = color.r;
    c[1] = c[5] = color.g;
    c[2] = c[6] = color.b;
    c[3] = c[7] = 255;
    // Half the stroke to either side of the path: a stroke of 10 along the default axis (0, 1, 0)
    // puts the two vertices 5 above and 5 below the head. Later changes to stroke or axis affect
    // new points only.
    const Vec3 half = _sweepAxis * (_stroke / 2.0f);
    _vertices[n * 2] = _positionR + half;
    _vertices[n * 2 + 1] = _positionR - half;
    ++_nuPoints;
  }

  // The fill takes nothing but the point count, so it can be skipped while the count stays the
  // same, even if one point was dropped and another added.
  if (_nuPoints > 0 && _nuPoints != _previousNuPoints) {
    streakFillTexCoords(_texCoords, _nuPoints);
    _previousNuPoints = _nuPoints;
  }
}

// ---- drawing ----

void MotionStreak3D::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  // One point is a single vertex pair, which spans no triangle.
  if (_nuPoints < 2) return;
  _customCommand.init(globalZOrder_, transform, flags);
  // The transform is captured by value because the command runs after this call returns; the
  // streak itself must still be alive by then.
  _customCommand.func = [this, transform, flags] { onDraw(transform, flags); };
  renderer->addCommand(&_customCommand);
}

void MotionStreak3D::onDraw(const Mat4& transform, uint32_t) {
  // Checked again because the points or the program state may have changed since the command was
  // queued.
  if (_nuPoints < 2 || !programState_ || !programState_->getGLProgram()) return;
  GLProgram* program = programState_->getGLProgram();
  program->use();
  program->setUniformsForBuiltins(transform);
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  GL::blendFunc(_blendFunc.src, _blendFunc.dst);
  GL::bindTexture2D(_texture ? _texture->getName() : 0);

  gl::Api& api = gl::api();
  // The GL calls go straight to the API, so the default state block is told of the same values to
  // keep its record in step with the context.
  RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState();
  api.disable(GL_CULL_FACE);
  if (defaults) defaults->setCullFace(false);
  api.enable(GL_DEPTH_TEST);
  if (defaults) defaults->setDepthTest(true);

  // The arrays live in client memory: a buffer left bound would turn them into offsets.
  GL::unbindArrayBuffer();
  api.vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, 0, _vertices);
  api.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, _texCoords);
  // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
  api.vertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, _colorPointer);
  const auto count = static_cast<GLsizei>(_nuPoints * 2);
  api.drawArrays(GL_TRIANGLE_STRIP, 0, count);
  Renderer::countDraw(1, count);
}

}  // namespace gx
