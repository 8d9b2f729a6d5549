// Feeds arbitrary bytes to Image::initWithImageData: every picture format, the
// compressed containers and the game's containers.
#include <cstddef>
#include <cstdint>

#include "base/Configuration.h"
#include "platform/ZipUtils.h"
#include "renderer/Image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Modest limits keep each run small; the checks are the same at any size.
  gx::Configuration::GPUFacts facts;
  facts.maxTextureSize = 1024;
  gx::Configuration::getInstance()->gatherGPUInfo(facts);
  gx::ZipUtils::setInflateLimit(8u << 20);
  const uint32_t key[4] = {0x10203040u, 0x50607080u, 0x90A0B0C0u, 0xD0E0F000u};
  gx::ZipUtils::setCCZKey(key);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gx::Image* image = new gx::Image();
  if (image->initWithImageData(data, static_cast<ssize_t>(size))) {
    // Touch every level the image claims, so a record pointing outside the data shows.
    volatile uint8_t sink = 0;
    for (int i = 0; i < image->getNumberOfMipmaps(); ++i) {
      const gx::ImageMipmap& m = image->getMipmaps()[i];
      if (m.len > 0) sink = sink + m.address[0] + m.address[m.len - 1];
    }
    if (image->getDataLen() > 0) sink = sink + image->getData()[image->getDataLen() - 1];
  }
  image->release();
  return 0;
}
