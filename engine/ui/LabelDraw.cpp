// Drawing of labels: the program for the font kind and effect, the visit, and
// the three ways the page batches reach the renderer (triangles commands for
// short texts, one quad command, one custom command drawing every pass).
#include "base/Director.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "scene/Camera.h"
#include "scene/EffectBase.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "ui/FontAtlas.h"
#include "ui/Label.h"
#include "ui/LabelLetter.h"

namespace gx {

namespace {

// Turns laid-out text into renderer commands. visit refreshes stale content, works out the shadow
// matrix and draws the children behind and in front of the text; draw then culls and picks a
// route. Labels with a shadow, and TTF text beyond the triangle limits, queue a custom command
// that later runs drawAllPasses; the rest become quad or triangles commands that carry the
// transform themselves. selectShaderProgram has to agree with that route and must run again when
// effect, shadow or font kind changes, because the uniform locations it stores belong to one
// program.
constexpr size_t kLabelTTFTriangleQuads = 20;      // below: triangles commands
constexpr size_t kLabelOutlineTriangleQuads = 9;   // at most: triangles commands
constexpr size_t kLabelBitmapTriangleQuads = 12;   // at most: one triangles command

// A location is negative when the program in use lacks the uniform, so callers may set the same
// uniforms for different programs and the missing ones are skipped.
void setLabelUniform4(GLProgram* program, int location, const Color4F& color) {
  if (program && location >= 0) program->setUniformLocationWith4f(location, color.r, color.g, color.b, color.a);
}

void setLabelUniform1i(GLProgram* program, int location, int value) {
  if (program && location >= 0) program->setUniformLocationWith1i(location, value);
}

}  // namespace

void Label::selectShaderProgram() {
  // When no state can be had, the label keeps the program it already uses.
  auto takeState = [this](const std::string& name) {
    if (GLProgramState* state = GLProgramState::getOrCreateWithGLProgramName(name)) setGLProgramState(state);
  };
  switch (activeEffect_) {
    case LabelEffect::GLOW:
      // Glow needs a distance field; without one the program stays as it is and only the locations
      // below are read again.
      if (distanceFieldShader_) takeState(ProgramKey::LabelDFGlow);
      break;
    case LabelEffect::OUTLINE:
      takeState(ProgramKey::LabelOutline);
      break;
    case LabelEffect::NORMAL:
      if (distanceFieldShader_) {
        takeState(ProgramKey::LabelDFNormal);
      } else if (alphaOnlyShader_) {
        takeState(ProgramKey::LabelNormal);
      } else if (fontKind_ == LabelType::BMFONT) {
        Texture2D* texture = fontAtlas_ ? fontAtlas_->pageTexture(0) : nullptr;
        // Without a sheet there is nothing to choose by, so the old program and its locations
        // stay. draw calls this method again once the page texture has arrived.
        if (!texture) return;
        // A shadowed label is drawn by drawAllPasses, which hands the matrix over as a uniform, so
        // it needs a program that multiplies by it. Without a shadow the program follows the
        // texture's append type.
        if (shadowEnabled_) {
          if (GLProgramState* state =
                  GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColor, texture)) {
            setGLProgramState(state);
          }
        } else if (GLProgramCache* cache = GLProgramCache::getInstance()) {
          if (GLProgram* program = cache->getGLProgram(EffectType::getProgramName(0, texture->getAppendType()))) {
            setGLProgram(program);
          }
        }
      } else {
        // The NoMVP program suits the quad and triangles commands, which get the transform through
        // init.
        takeState(shadowEnabled_ ? ProgramKey::PositionTextureColor : ProgramKey::PositionTextureColorNoMVP);
      }
      break;
    default:
      return;
  }
  // Every location is read from the program now in use: one kept from an earlier
  // program (the outline's effect type, after the outline is switched off) would
  // name another uniform, or none, of this one.
  if (GLProgram* program = getGLProgram()) {
    textColorLocation_ = program->getUniformLocationForName("u_textColor");
    effectColorLocation_ = program->getUniformLocationForName("u_effectColor");
    effectTypeLocation_ = program->getUniformLocationForName("u_effectType");
  }
}

void Label::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!isVisible() || (displayText_.empty() && getChildrenCount() == 0)) return;
  // Content is refreshed before the transform is worked out: a layout can change the content size,
  // and the transform depends on that size through the anchor point.
  if (fontKindDirty_ || layoutDirty_) updateContent();
  const uint32_t flags = processParentTransform(parentTransform, parentFlags);
  // The shadow has a matrix of its own, so the label is moved by the offset for a moment, its
  // transform is read, and it is moved back. The last getNodeToParentTransform call brings the
  // node's transform back to the true position, which the setPosition calls had made stale.
  if (!displayText_.empty() && shadowEnabled_ && (shadowMatrixDirty_ || (flags & FLAGS_DIRTY_MASK))) {
    const Vec2 at = getPosition();
    setPosition(at + Vec2(shadowOffset_.width, shadowOffset_.height));
    shadowMatrix_ = parentTransform * getNodeToParentTransform();
    setPosition(at);
    getNodeToParentTransform();
    shadowMatrixDirty_ = false;
  }
  const bool visibleToCamera = isVisibleToVisitingCamera();
  // Only a label with neither children nor a string sprite may leave here; those are still visited
  // when the label itself is outside this camera.
  if (getChildrenCount() == 0 && !stringSprite_ && !visibleToCamera) return;

  Director* director = Director::peekInstance();
  if (director) {
    // Pushed here and popped at the end with no return in between; an early return added later
    // would leave the stack unbalanced.
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);
  }
  auto drawSelf = [&] {
    if (stringSprite_) {
      // The shadow goes first so that the text lands on top of it. Both sprites take the label's
      // model-view matrix as their parent transform.
      if (shadowSprite_) shadowSprite_->visit(renderer, modelViewTransform_, flags);
      stringSprite_->visit(renderer, modelViewTransform_, flags);
    } else if (visibleToCamera && !displayText_.empty()) {
      draw(renderer, modelViewTransform_, flags);
    }
  };
  if (getChildrenCount() > 0) {
    sortAllChildren();
    const auto& kids = getChildren();
    size_t i = 0;
    // Children with a negative local z order go behind the text, the others in front. Both loops
    // share i, which relies on the sort just done.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) kids[i]->visit(renderer, modelViewTransform_, flags);
    drawSelf();
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, modelViewTransform_, flags);
  } else {
    drawSelf();
  }
  if (director) director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

size_t Label::quadsInUse() const {
  size_t total = 0;
  for (SpriteBatchNode* batch : pageBatches_) total += static_cast<size_t>(batch->getTextureAtlas()->getTotalQuads());
  return total;
}

void Label::updateLetterSprites() {
  for (auto& entry : letterSprites_) entry.second->updateTransform();
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (pageBatches_.empty() || letterCount_ < 1 || !renderer) return;
  Camera* camera = Camera::getVisitingCamera();
  // The last culling result is reused only for the default camera, and only while neither the
  // label nor the view projection has moved. Another camera may see something else, so it checks
  // afresh.
  const bool reuse = camera && camera == Camera::getDefaultCamera() && !(flags & FLAGS_TRANSFORM_DIRTY) &&
                     !camera->isViewProjectionUpdated();
  if (!reuse) lastVisible_ = renderer->checkVisibility(transform, Node::getContentSize());
  if (!lastVisible_) return;

  if (fontKind_ == LabelType::BMFONT) {
    Texture2D* page0 = fontAtlas_->pageTexture(0);
    TextureAtlas* first = pageBatches_[0]->getTextureAtlas();
    if (page0 && first->getTexture() != page0) {  // the downloaded sheet arrived
      first->setTexture(page0);
      updateContent();
      selectShaderProgram();
      // The batches may differ after updateContent, so the list is tested again here and the atlas
      // is fetched anew further down.
      if (pageBatches_.empty()) return;
    }
  }
  if (shadowEnabled_) {
    drawCommand_.init(getGlobalZOrder(), transform, flags);
    // The command runs later, when the renderer works through its queue, so the transform is
    // captured by value. The label is captured by pointer and must still exist at that time.
    drawCommand_.func = [this, transform] { drawAllPasses(transform); };
    renderer->addCommand(&drawCommand_);
    return;
  }
  if (fontKind_ == LabelType::BMFONT || fontKind_ == LabelType::CHARMAP) {
    updateLetterSprites();
    TextureAtlas* first = pageBatches_[0]->getTextureAtlas();
    if (first->getTotalQuads() == 0) return;
    const size_t quads = quadsInUse();
    if (quads > kLabelBitmapTriangleQuads) {
      pageQuadCommand_.init(getGlobalZOrder(), first->getTexture(), getGLProgramState(), blendFunc_,
                            first->getQuads(), first->getTotalQuads(), transform, flags);
      renderer->addCommand(&pageQuadCommand_);
      return;
    }
    // Indices are built only when marked stale or not yet made. Changed vertex values need no
    // rebuild, because the batch points straight into the atlas quads.
    if (trianglesStale_ || pageTriangles_.empty()) {
      trianglesStale_ = false;
      pageTriangles_.clear();
      pageTriangles_.resize(1);
      pageTriangleCommands_.clear();
      pageTriangleCommands_.push_back(std::make_unique<TrianglesCommand>());
      buildTriangleBatch(0);
    }
    pageTriangleCommands_[0]->init(getGlobalZOrder(), first->getTexture(), getGLProgramState(), blendFunc_,
                                   pageTriangles_[0].triangles, transform, flags);
    renderer->addCommand(pageTriangleCommands_[0].get());
    return;
  }
  if (fontKind_ == LabelType::TTF) {
    const size_t quads = quadsInUse();
    // Plain text of 19 quads still goes this way and 20 does not; outlined text does so up to 9.
    // Glow takes the custom command at any length.
    if ((activeEffect_ == LabelEffect::NORMAL && quads < kLabelTTFTriangleQuads) ||
        (activeEffect_ == LabelEffect::OUTLINE && quads <= kLabelOutlineTriangleQuads)) {
      drawWithTriangles(renderer, transform, flags);
      return;
    }
    drawCommand_.init(getGlobalZOrder(), transform, flags);
    drawCommand_.func = [this, transform] { drawAllPasses(transform); };
    renderer->addCommand(&drawCommand_);
  }
}

void Label::buildTriangleBatch(size_t page) {
  TextureAtlas* atlas = pageBatches_[page]->getTextureAtlas();
  const auto quads = static_cast<int>(atlas->getTotalQuads());
  TriangleBatch& batch = pageTriangles_[page];
  // Six indices make two triangles out of a quad's four vertices, sharing the middle pair: quad 2
  // starts at vertex 8 and yields 8, 9, 10 and 11, 10, 9.
  batch.indices.reset(new unsigned short[static_cast<size_t>(quads) * 6]);
  for (int k = 0; k < quads; ++k) {
    const auto base = static_cast<unsigned short>(4 * k);
    unsigned short* out = batch.indices.get() + 6 * k;
    out[0] = base;
    out[1] = base + 1;
    out[2] = base + 2;
    out[3] = base + 3;
    out[4] = base + 2;
    out[5] = base + 1;
  }
  // The vertices are not copied: this points into the atlas's own buffer, reading each quad as
  // four vertices in a row. Once that buffer moves or the number of quads changes, the batch has
  // to be marked stale and built again.
  batch.triangles.verts = reinterpret_cast<TexturedVertex*>(atlas->getQuads());
  batch.triangles.indices = batch.indices.get();
  batch.triangles.vertCount = 4 * quads;
  batch.triangles.indexCount = 6 * quads;
}

void Label::drawWithTriangles(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  const size_t pages = pageBatches_.size();
  // The bitmap path may have left a single command; the outline pass needs 2 per page.
  while (pageTriangleCommands_.size() < 2 * pages) pageTriangleCommands_.push_back(std::make_unique<TrianglesCommand>());
  // The size test covers pages that were added without the stale flag. One flag stands for all
  // pages, so all are rebuilt together.
  if (trianglesStale_ || pageTriangles_.size() < pages) {
    trianglesStale_ = false;
    if (pageTriangles_.size() < pages) pageTriangles_.resize(pages);
    for (size_t page = 0; page < pages; ++page) buildTriangleBatch(page);
  }
  GLProgramState* state = getGLProgramState();
  // The transform travels with the command, so the callbacks upload identity; sending the label's
  // matrix there as well would apply it twice.
  auto submit = [&](TrianglesCommand* command, size_t page, std::function<void()> callback) {
    command->setDrawCallback(std::move(callback));
    command->init(getGlobalZOrder(), pageBatches_[page]->getTextureAtlas()->getTexture(), state, blendFunc_,
                  pageTriangles_[page].triangles, transform, flags);
    renderer->addCommand(command);
  };
  if (activeEffect_ == LabelEffect::OUTLINE) {
    // Outline commands sit in the second half of the list but are queued first, so the outline
    // lies under the text. With 2 pages, commands 2 and 3 draw the outline, 0 and 1 the text.
    for (size_t page = 0; page < pages; ++page) {
      submit(pageTriangleCommands_[pages + page].get(), page, [this] {
        GLProgram* program = getGLProgram();
        if (program) program->setUniformsForBuiltins(Mat4::IDENTITY);
        updateLetterSprites();
        setLabelUniform4(program, textColorLocation_, textColorFloat_);
        setLabelUniform1i(program, effectTypeLocation_, 1);
        setLabelUniform4(program, effectColorLocation_, effectColor_);
      });
    }
  }
  for (size_t page = 0; page < pages; ++page) {
    submit(pageTriangleCommands_[page].get(), page, [this] {
      GLProgram* program = getGLProgram();
      if (program) program->setUniformsForBuiltins(Mat4::IDENTITY);
      updateLetterSprites();
      if (fontKind_ == LabelType::TTF) {
        // Outline and text share one program, so the type goes back to 0 after the outline
        // commands have set it to 1.
        setLabelUniform1i(program, effectTypeLocation_, 0);
        setLabelUniform4(program, textColorLocation_, textColorFloat_);
      }
    });
  }
}

// Runs from the custom command and draws at once, back to front: shadow, outline, text. The matrix
// and colours are set again after the shadow pass, which leaves its own values behind in the
// program.
void Label::drawAllPasses(const Mat4& transform) {
  GLProgram* program = getGLProgram();
  if (!program) return;
  program->use();
  GL::blendFunc(blendFunc_.src, blendFunc_.dst);
  // Bold is a shadow pass in the text's own colour, so the stored shadow colour is passed over
  // while bold is on.
  if (shadowEnabled_) drawShadowPass(boldOn_ ? textColorFloat_ : shadowColor_);
  program->setUniformsForBuiltins(transform);
  updateLetterSprites();
  if (fontKind_ == LabelType::TTF) {
    if (activeEffect_ == LabelEffect::OUTLINE) {
      setLabelUniform1i(program, effectTypeLocation_, 1);
      setLabelUniform4(program, effectColorLocation_, effectColor_);
      for (SpriteBatchNode* batch : pageBatches_) batch->getTextureAtlas()->drawQuads();
      // Left at 1, the loop at the end would draw the outline a second time instead of the text.
      setLabelUniform1i(program, effectTypeLocation_, 0);
    } else if (activeEffect_ == LabelEffect::GLOW) {
      setLabelUniform4(program, effectColorLocation_, effectColor_);
    }
    if (activeEffect_ == LabelEffect::NORMAL || activeEffect_ == LabelEffect::OUTLINE ||
        activeEffect_ == LabelEffect::GLOW) {
      setLabelUniform4(program, textColorLocation_, textColorFloat_);
    }
  }
  for (SpriteBatchNode* batch : pageBatches_) batch->getTextureAtlas()->drawQuads();
}

void Label::drawShadowPass(const Color4F& color) {
  GLProgram* program = getGLProgram();
  if (fontKind_ == LabelType::TTF) {
    if (activeEffect_ == LabelEffect::OUTLINE) {
      setLabelUniform1i(program, effectTypeLocation_, 2);
      setLabelUniform4(program, effectColorLocation_, color);
    } else {
      // The vertex colour multiplies back to the shadow colour; a channel the
      // node shows as 0 cannot be brought back and stays 0.
      const Color3B& shown = getDisplayedColor();
      // A wanted red of 0.5 with a displayed red of 51 gives 0.5 / 51 * 255 = 2.5; multiplied by
      // the vertex's 51 / 255 = 0.2 it is 0.5 again.
      auto undo = [](float wanted, uint8_t channel) { return channel ? wanted / channel * 255.0f : 0.0f; };
      setLabelUniform4(program, textColorLocation_,
                       Color4F(undo(color.r, shown.r), undo(color.g, shown.g), undo(color.b, shown.b), color.a));
      if (activeEffect_ == LabelEffect::GLOW) setLabelUniform4(program, effectColorLocation_, color);
    }
    program->setUniformsForBuiltins(shadowMatrix_);
    updateLetterSprites();
    for (SpriteBatchNode* batch : pageBatches_) batch->getTextureAtlas()->drawQuads();
    return;
  }
  // For fonts other than TTF the shadow colour is written into the quads themselves, drawn, and
  // then replaced by the saved colour and opacity. This works only because drawQuads draws
  // immediately rather than queueing.
  const Color3B savedColor = getColor();
  const uint8_t savedOpacity = displayedOpacity_;
  // The shadow's alpha scales the displayed opacity: alpha 0.5 at opacity 200 gives 100.
  displayedOpacity_ = static_cast<uint8_t>(static_cast<int>(color.a * savedOpacity / 255 * 255));
  setColor(Color3B(static_cast<uint8_t>(color.r * 255), static_cast<uint8_t>(color.g * 255),
                   static_cast<uint8_t>(color.b * 255)));
  refreshQuadColors();
  program->setUniformsForBuiltins(shadowMatrix_);
  updateLetterSprites();
  for (SpriteBatchNode* batch : pageBatches_) batch->getTextureAtlas()->drawQuads();
  displayedOpacity_ = savedOpacity;
  setColor(savedColor);
  refreshQuadColors();
}

// layoutText calls this after rebuilding the quads, and drawShadowPass calls it twice, to tint
// them and to restore them.
void Label::refreshQuadColors() {
  if (pageBatches_.empty()) return;
  const Color3B& shown = getDisplayedColor();
  const uint8_t opacity = getDisplayedOpacity();
  Color4B color(shown.r, shown.g, shown.b, opacity);
  // Premultiplied textures need the colour scaled by the opacity as well: red 200 at opacity 128
  // becomes 100. layoutText takes the flag from the page texture.
  if (opacityModifyRGB_) {
    color.r = static_cast<uint8_t>(color.r * opacity / 255);
    color.g = static_cast<uint8_t>(color.g * opacity / 255);
    color.b = static_cast<uint8_t>(color.b * opacity / 255);
  }
  for (SpriteBatchNode* batch : pageBatches_) {
    TextureAtlas* atlas = batch->getTextureAtlas();
    TexturedQuad* quads = atlas->getQuads();
    const ssize_t count = atlas->getTotalQuads();
    for (ssize_t i = 0; i < count; ++i) {
      quads[i].bl.colors = quads[i].br.colors = quads[i].tl.colors = quads[i].tr.colors = color;
      atlas->updateQuad(&quads[i], i);
    }
  }
}

}  // namespace gx
