#pragma once
// The host renderer's pen (see TextPen): the faces it renders a font with, and
// each character's advance loaded once.
#include <memory>
#include <string>

#include "platform/TextBitmapSource.h"

namespace gx {

std::unique_ptr<TextPen> makeFreeTypeTextPen(const FontDefinition& definition, const std::u32string& sample);

}  // namespace gx
