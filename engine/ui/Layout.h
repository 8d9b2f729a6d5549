/*
 * Ties a widget to the layout managers that place its children and to the clipping passes that
 * bound their drawing. A manager sees the container through LayoutProtocol, which Layout answers
 * from its own content size and child list. On a visible layout visit() first adapts the renderers
 * and runs doLayout(), then draws plainly or through the stencil or scissor pass, as
 * clippingEnabled_ and clippingType_ say. The clipping commands and the saved scissor state are
 * members because the renderer uses them when it runs its queue, after the visit has queued them.
 */
#pragma once
// The container widget: child widgets over an optional solid, gradient or
// nine-sliced image background, clipped by stencil or scissor, placed by one of
// four layout types, with focus moving between the children.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Rect.h"
#include "renderer/CustomCommand.h"
#include "renderer/GroupCommand.h"
#include "ui/RenderResource.h"
#include "ui/Widget.h"

namespace gx {

class DrawNode;
class LayerColor;
class LayerGradient;
// Named without its definition, which a unique_ptr member allows as long as Layout's constructor
// and destructor are compiled where the full type is known. That is why both are defined outside
// this header.
class StencilStateManager;

namespace ui {

class LayoutManager;
class Scale9Sprite;

// What a layout manager reads from the container it arranges.
class LayoutProtocol {
 public:
  // Virtual, so that deleting through a LayoutProtocol pointer would still run the container's own
  // destructor.
  virtual ~LayoutProtocol() = default;
  virtual LayoutManager* makeLayoutManager() = 0;
  virtual Size getLayoutAreaSize() const = 0;
  // Hands out a reference to a list, not a copy, so code looping over it must not add or remove
  // children on the way.
  virtual const Node::Children& getLayoutChildren() const = 0;
  virtual void doLayout() = 0;
};

// Two bases with separate roles: Widget makes it a node in the scene, kept alive by retain and
// release, while LayoutProtocol is a narrow view for the manager and carries no ownership.
class Layout : public Widget, public LayoutProtocol {
 public:
  enum class Type : int32_t { ABSOLUTE = 0, VERTICAL = 1, HORIZONTAL = 2, RELATIVE = 3 };
  // The log message in setClippingType() spells out the numbers 0 and 1, so the values and that
  // text have to change together.
  enum class ClippingType : int32_t { STENCIL = 0, SCISSOR = 1 };
  enum class BackGroundColorType : int32_t { NONE = 0, SOLID = 1, GRADIENT = 2 };

  static Layout* create();
  static Ref* createInstance();
  Layout();
  ~Layout() override;
  bool init() override;

  // ---- background ----
  void setBackGroundImage(const std::string& fileName, TextureResType texType = TextureResType::LOCAL);
  void removeBackGroundImage();
  void setBackGroundImageScale9Enabled(bool enabled);
  bool isBackGroundImageScale9Enabled() const { return backGroundScale9Enabled_; }
  void setBackGroundImageCapInsets(const Rect& capInsets);
  const Rect& getBackGroundImageCapInsets() const { return backGroundImageCapInsets_; }
  void setBackGroundColorType(BackGroundColorType type);
  BackGroundColorType getBackGroundColorType() const { return colorType_; }
  void setBackGroundColor(const Color3B& color);
  void setBackGroundColor(const Color3B& startColor, const Color3B& endColor);
  const Color3B& getBackGroundColor() const { return cColor_; }
  const Color3B& getBackGroundStartColor() const { return gStartColor_; }
  const Color3B& getBackGroundEndColor() const { return gEndColor_; }
  void setBackGroundColorOpacity(uint8_t opacity);
  uint8_t getBackGroundColorOpacity() const { return cOpacity_; }
  void setBackGroundColorVector(const Vec2& vector);
  const Vec2& getBackGroundColorVector() const { return alongVector_; }
  void setBackGroundImageColor(const Color3B& color);
  const Color3B& getBackGroundImageColor() const { return backGroundImageColor_; }
  void setBackGroundImageOpacity(uint8_t opacity);
  uint8_t getBackGroundImageOpacity() const { return backGroundImageOpacity_; }
  const Size& getBackGroundImageTextureSize() const { return backGroundImageTextureSize_; }
  RenderResource getRenderFile();
  // The renderers, for the widgets built on layouts and for tests.
  Scale9Sprite* getBackGroundImageRenderer() const { return backGroundImage_; }
  // Can be null: this pointer, like the image and gradient ones, starts out that way, so callers
  // check before use.
  LayerColor* getColorRenderer() const { return colorRender_; }
  LayerGradient* getGradientRenderer() const { return gradientRender_; }

  // ---- clipping ----
  virtual void setClippingEnabled(bool enabled);
  // findClippingParent() asks ancestors through this call, so an override also decides whether a
  // layout cuts the scissor rectangles of those inside it.
  virtual bool isClippingEnabled() const { return clippingEnabled_; }
  // Types other than stencil and scissor are refused: with them nothing would draw.
  void setClippingType(ClippingType type);
  ClippingType getClippingType() const { return clippingType_; }
  // Null unless clipping is on with the stencil type. Turning clipping off or changing its type
  // releases the node, so fetch it again instead of keeping the pointer.
  DrawNode* getClippingStencil() const { return clippingStencil_; }
  // The world-space rectangle of the scissor pass, cut by clipping ancestors.
  const Rect& getClippingRect();

  // ---- layout ----
  virtual void setLayoutType(Type type);
  virtual Type getLayoutType() const { return layoutType_; }
  virtual void forceDoLayout();
  // Cheap to call many times in a row, as it only raises the flag. The placing is left to
  // doLayout(), which visit() calls before drawing.
  virtual void requestDoLayout() { doLayoutDirty_ = true; }
  bool isLayoutDirty() const { return doLayoutDirty_; }
  void doLayout() override;
  LayoutManager* makeLayoutManager() override;
  // The whole content size is offered to the manager, with nothing taken off for borders or
  // margins.
  Size getLayoutAreaSize() const override { return getContentSize(); }
  const Node::Children& getLayoutChildren() const override { return getChildren(); }
  void setAutoSize(bool enable) { isAutoSize_ = enable; }
  // The spelling is the one scripts call.
  bool getAotoSize() const { return isAutoSize_; }
  Size getAutoLayoutSize();

  // ---- focus ----
  void setLoopFocus(bool loop) { loopFocus_ = loop; }
  bool isLoopFocus() const { return loopFocus_; }
  void setPassFocusToChild(bool pass) { passFocusToChild_ = pass; }
  bool isPassFocusToChild() const { return passFocusToChild_; }
  Widget* findNextFocusedWidget(FocusDirection direction, Widget* current) override;
  std::function<int(FocusDirection, Widget*)> onPassFocusToChild;

  // ---- node overrides ----
  using Widget::addChild;
  // Declaring these names hides the base class overloads; the using line above keeps those that
  // are not overridden here callable on a Layout.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildren() override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void onEnter() override;
  void onExit() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void setCameraMask(uint16_t mask, bool applyChildren = true) override;
  void setGlobalZOrder(float globalZOrder) override;
  std::string getDescription() const override;

  void setInterceptTouch(bool intercept) { isInterceptTouch_ = intercept; }
  bool isInterceptTouch() const { return isInterceptTouch_; }

 protected:
  void handleSizeChanged() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

  void addBackGroundImage();
  void supplyTheLayoutParameterLackToChild(Widget* child);
  // The stencil is a polygon built from the content size at the time of the call, so it has to be
  // called again when the size changes.
  void setStencilClippingSize();
  void stencilClippingVisit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
  void scissorClippingVisit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
  void onBeforeVisitScissor();
  void onAfterVisitScissor();
  Layout* findClippingParent() const;

  // Focus steps.
  Widget* passFocusToChildWidget(FocusDirection direction, Widget* current);
  void chooseSearchFunctor(FocusDirection direction, Widget* base);
  int findNearestChildIndex(FocusDirection direction, Widget* base);
  int findFarthestChildIndex(FocusDirection direction, Widget* base);
  int findFirstFocusEnabledChildIndex();
  Widget* getChildWidgetAt(int index);
  Widget* findFirstPlainWidget();
  bool hasFocusEnabledChild() const;
  Widget* getNextFocusWidget(FocusDirection direction, Widget* current);
  Widget* getPreviousFocusWidget(FocusDirection direction, Widget* current);
  Widget* enterFocusWidget(FocusDirection direction, Widget* current, Widget* next);
  bool isLastInContainer(Widget* widget, FocusDirection direction) const;
  bool ancestorSupportsLoopFocus(Widget* widget, FocusDirection direction) const;
  Vec2 getWorldCenter(Widget* widget);
  float nearestDistanceTo(Widget* base);
  float farthestDistanceTo(Widget* base);
  Size getAccumulatedChildrenSize();

  bool backGroundScale9Enabled_ = false;
  Scale9Sprite* backGroundImage_ = nullptr;
  std::string backGroundImageFileName_;
  Rect backGroundImageCapInsets_;
  BackGroundColorType colorType_ = BackGroundColorType::NONE;
  TextureResType bgImageTexType_ = TextureResType::LOCAL;
  Size backGroundImageTextureSize_;
  Color3B backGroundImageColor_ = Color3B::WHITE;
  uint8_t backGroundImageOpacity_ = 255;
  LayerColor* colorRender_ = nullptr;
  LayerGradient* gradientRender_ = nullptr;
  Color3B cColor_ = Color3B::WHITE;
  Color3B gStartColor_ = Color3B::WHITE;
  Color3B gEndColor_ = Color3B::WHITE;
  // Has no x part, so by default it points straight down the y axis.
  Vec2 alongVector_{0.0f, -1.0f};
  uint8_t cOpacity_ = 255;
  bool clippingEnabled_ = false;
  Type layoutType_ = Type::ABSOLUTE;
  ClippingType clippingType_ = ClippingType::STENCIL;
  // Holds one reference taken by hand: setClippingEnabled() retains the node on creation and
  // releases it before setting this back to null.
  DrawNode* clippingStencil_ = nullptr;
  // This flag and clippingOldRect_ are written by onBeforeVisitScissor() and read by
  // onAfterVisitScissor(), so the two must run as a pair and in that order.
  bool scissorOldState_ = false;
  Rect clippingOldRect_;
  // A cached result, valid only while clippingRectDirty_ is false; read it through
  // getClippingRect() unless that has just run.
  Rect clippingRect_;
  // Starts true so that the first request computes the rectangle, and is raised again by
  // scissorClippingVisit() when the layout or something above it has changed.
  bool clippingRectDirty_ = true;
  // The queued stencil commands capture the raw pointer, so the manager must still exist when the
  // renderer runs them.
  std::unique_ptr<StencilStateManager> stencilStateManager_;
  // The renderer is given the addresses of this and the following commands, so they cannot be
  // locals of the visit. Each visit that uses them sets them up anew.
  GroupCommand groupCommand_;
  CustomCommand beforeVisitCmdStencil_;
  CustomCommand afterDrawStencilCmd_;
  CustomCommand afterVisitCmdStencil_;
  CustomCommand beforeVisitCmdScissor_;
  CustomCommand afterVisitCmdScissor_;
  // Starts true, so a new layout counts as needing its first arrangement without anybody asking
  // for it.
  bool doLayoutDirty_ = true;
  bool isInterceptTouch_ = false;
  bool loopFocus_ = false;
  bool passFocusToChild_ = true;
  bool isFocusPassing_ = false;
  // Set while this layout hands focus into its children: a subtree with no
  // focusable plain widget would otherwise hand it back and forth for ever.
  bool passingIntoChildren_ = false;
  bool isAutoSize_ = false;
};

}  // namespace ui
}  // namespace gx
