// Feeds arbitrary bytes to Image::initWithImageData: every picture format, the
// compressed containers and the game's containers. Without a corpus folder the
// run starts from block-format seeds (hostile headers among them).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSeedFolder.h"
#include "base/Configuration.h"
#include "platform/ZipUtils.h"
#include "renderer/Image.h"
#include "renderer/ImageFixtures.h"

namespace {

// The seeds: the hostile block-format files and a complete file of each block format.
void writeImageSeeds(const std::string& folder) {
  using gx::test::Bytes;
  auto seeds = gx::test::hostileBlockFiles();
  seeds.emplace_back("dds-dxt1-chain.dds", gx::test::dds(8, 8, "DXT1", 4, Bytes(56, 0x55)));
  seeds.emplace_back("ktx-atc.ktx", gx::test::ktx(0x8C92, 8, 8, {Bytes(32, 1), Bytes(8, 2), Bytes(8, 3), Bytes(8, 4)}));
  seeds.emplace_back("pvr2-rgba.pvr", gx::test::pvr2(4, 4, 0x12, Bytes(84, 7)));
  seeds.emplace_back("pvr3-rgba.pvr", gx::test::pvr3(4, 4, 0x0808080861626772ULL, 2, Bytes(80, 9)));
  seeds.emplace_back("pkm.pkm", gx::test::pkm(4, 4, gx::test::etc1Flat(8, 4, 2)));
  for (const auto& [name, bytes] : seeds) {
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Modest limits keep each run small; the checks are the same at any size.
  gx::Configuration::GPUFacts facts;
  facts.maxTextureSize = 1024;
  gx::Configuration::getInstance()->gatherGPUInfo(facts);
  gx::ZipUtils::setInflateLimit(8u << 20);
  const uint32_t key[4] = {0x10203040u, 0x50607080u, 0x90A0B0C0u, 0xD0E0F000u};
  gx::ZipUtils::setCCZKey(key);
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_image_seeds_", writeImageSeeds);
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
