/*
 * Carries a caller's function as a render command and calls it in execute(); an empty function
 * draws nothing.
 */
#include "renderer/CustomCommand.h"

namespace gx {

CustomCommand::CustomCommand() { type_ = Type::CUSTOM_COMMAND; }
CustomCommand::~CustomCommand() = default;

void CustomCommand::init(float globalZOrder, const Mat4& modelViewTransform, uint32_t flags) {
  RenderCommand::init(globalZOrder, modelViewTransform, flags);
}

// Sets the order alone; transform and flags keep their values.
void CustomCommand::init(float globalZOrder) { globalOrder_ = globalZOrder; }

void CustomCommand::execute() {
  if (func) func();
}

}  // namespace gx
