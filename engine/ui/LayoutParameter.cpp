/*
 * Creates the layout parameters and copies them. clone() asks the virtual createCloneInstance()
 * for an empty object of the right class, then lets the virtual copyProperties() fill it. Each
 * override calls the base version first, so the margin is copied at every level.
 */
#include "ui/LayoutParameter.h"

#include <new>

namespace gx {
namespace ui {
namespace {

template <typename T>
T* makeLayoutParameter() {
  auto* p = new (std::nothrow) T();
  if (p) p->autorelease();
  return p;
}

}  // namespace

const Margin Margin::ZERO = Margin();

LayoutParameter* LayoutParameter::create() { return makeLayoutParameter<LayoutParameter>(); }

// Returns null when the new object could not be allocated.
LayoutParameter* LayoutParameter::clone() {
  LayoutParameter* copy = createCloneInstance();
  if (copy) copy->copyProperties(this);
  return copy;
}

LayoutParameter* LayoutParameter::createCloneInstance() { return create(); }

void LayoutParameter::copyProperties(LayoutParameter* model) {
  if (model) margin_ = model->margin_;
}

LinearLayoutParameter* LinearLayoutParameter::create() {
  return makeLayoutParameter<LinearLayoutParameter>();
}

LayoutParameter* LinearLayoutParameter::createCloneInstance() { return create(); }

void LinearLayoutParameter::copyProperties(LayoutParameter* model) {
  LayoutParameter::copyProperties(model);
  // A model of another class still passes on its margin; only the gravity is skipped.
  if (auto* linear = dynamic_cast<LinearLayoutParameter*>(model)) setGravity(linear->linearGravity_);
}

RelativeLayoutParameter* RelativeLayoutParameter::create() {
  return makeLayoutParameter<RelativeLayoutParameter>();
}

LayoutParameter* RelativeLayoutParameter::createCloneInstance() { return create(); }

// put_ is not copied, so a clone starts as not yet placed.
void RelativeLayoutParameter::copyProperties(LayoutParameter* model) {
  LayoutParameter::copyProperties(model);
  if (auto* relative = dynamic_cast<RelativeLayoutParameter*>(model)) {
    relativeAlign_ = relative->relativeAlign_;
    relativeLayoutName_ = relative->relativeLayoutName_;
    relativeWidgetName_ = relative->relativeWidgetName_;
  }
}

}  // namespace ui
}  // namespace gx
