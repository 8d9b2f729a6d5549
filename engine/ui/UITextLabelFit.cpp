/*
 * Stretches a label over a given box, each axis on its own, and moves it to the box's middle.
 */
#include "ui/UITextLabelFit.h"

#include "ui/Label.h"

namespace gx {
namespace ui {

void fitTextLabel(Label* label, const Size& contentSize, bool ignoreSize) {
  if (ignoreSize) {
    label->setScale(1.0f);
  } else {
    const Size& textSize = label->getContentSize();
    if (textSize.width <= 0.0f || textSize.height <= 0.0f) {
      label->setScale(1.0f);
      return;
    }
    // A 50 by 20 label in a 100 by 60 box gets scales 2 and 3.
    label->setScaleX(contentSize.width / textSize.width);
    label->setScaleY(contentSize.height / textSize.height);
  }
  label->setPosition(contentSize.width / 2.0f, contentSize.height / 2.0f);
}

}  // namespace ui
}  // namespace gx
