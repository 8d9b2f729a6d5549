// The three preset layouts.
#include "ui/Box.h"

#include <new>

namespace gx {
namespace ui {

namespace {

// T::init() decides: a box that fails it is deleted before autorelease ever sees it. Deleting null
// after a failed allocation is harmless.
template <typename T>
T* boxCreate() {
  auto* box = new (std::nothrow) T();
  if (box && box->init()) {
    box->autorelease();
    return box;
  }
  delete box;
  return nullptr;
}

template <typename T>
T* boxCreateWithSize(const Size& size) {
  auto* box = new (std::nothrow) T();
  // Uses initWithSize() alone, which runs init() itself; calling both would initialise the box
  // twice.
  if (box && box->initWithSize(size)) {
    box->autorelease();
    return box;
  }
  delete box;
  return nullptr;
}

// Layout::init() is evaluated as an argument, so it has already run when this body starts, and a
// failed layout never gets a type.
bool boxInit(Layout* box, bool layoutOk, Layout::Type type) {
  if (!layoutOk) return false;
  box->setLayoutType(type);
  return true;
}

}  // namespace

HBox* HBox::create() { return boxCreate<HBox>(); }
HBox* HBox::create(const Size& size) { return boxCreateWithSize<HBox>(size); }
bool HBox::init() { return boxInit(this, Layout::init(), Type::HORIZONTAL); }
bool HBox::initWithSize(const Size& size) {
  if (!init()) return false;
  setContentSize(size);
  return true;
}

VBox* VBox::create() { return boxCreate<VBox>(); }
VBox* VBox::create(const Size& size) { return boxCreateWithSize<VBox>(size); }
bool VBox::init() { return boxInit(this, Layout::init(), Type::VERTICAL); }
// The arrangement is set by init() before the size arrives; after a failed init() the size is left
// alone.
bool VBox::initWithSize(const Size& size) {
  if (!init()) return false;
  setContentSize(size);
  return true;
}

RelativeBox* RelativeBox::create() { return boxCreate<RelativeBox>(); }
RelativeBox* RelativeBox::create(const Size& size) { return boxCreateWithSize<RelativeBox>(size); }
bool RelativeBox::init() { return boxInit(this, Layout::init(), Type::RELATIVE); }
bool RelativeBox::initWithSize(const Size& size) {
  if (!init()) return false;
  setContentSize(size);
  return true;
}

}  // namespace ui
}  // namespace gx
