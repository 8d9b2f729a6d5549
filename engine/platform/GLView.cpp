#include "platform/GLView.h"

#include "base/Director.h"

namespace gx {

// A view that goes away must not stay remembered for the next director.
GLView::~GLView() { Director::forgetOpenGLView(this); }

}  // namespace gx
