#pragma once
// The fit shared by the bitmap-font and atlas text widgets.
#include "base/Size.h"

namespace gx {

class Label;

namespace ui {

// Scales the label to fill the content size (unscaled in ignore-size mode or when
// it has no size yet) and centres it, except when it has no size.
void fitTextLabel(Label* label, const Size& contentSize, bool ignoreSize);

}  // namespace ui
}  // namespace gx
