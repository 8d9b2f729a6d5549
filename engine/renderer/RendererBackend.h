#pragma once
// The director's render back end over the real renderer: the renderer's frame
// calls, the GL state cache, render states, frame buffers and immediate drawing.
#include <memory>

#include "base/RenderBackend.h"

namespace gx {

std::unique_ptr<RenderBackend> createRendererBackend();

}  // namespace gx
