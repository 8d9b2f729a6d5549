/*
 * Answers from the Configuration singleton, asked anew at each call.
 */
#include "base/Configuration.h"
#include "renderer/ImageInternal.h"

namespace gx::detail {

int maxImageSide() {
  const int glLimit = Configuration::getInstance()->getMaxTextureSize();
  // Zero or less counts as no limit known.
  return glLimit > 0 ? glLimit : kSanityMaxImageSide;
}

ImageDeviceCaps imageDeviceCaps() {
  const Configuration* c = Configuration::getInstance();
  // Positional, all bool: the order must match ImageDeviceCaps' fields.
  return {c->supportsNPOT(), c->supportsPVRTC(), c->supportsETC(),
          c->supportsS3TC(), c->supportsATITC(), c->supportsBGRA8888()};
}

}  // namespace gx::detail
