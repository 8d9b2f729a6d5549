// Reads the bytes as a flow-effect file (a JSON array of layers) under every
// layer limit a GPU may give: numbers past float's range must refuse the file,
// and no limit may let the file's element count size what is made.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSeedFolder.h"
#include "fx/SkinFlowEffect.h"

namespace {

void writeSkinFlowSeeds(const std::string& folder) {
  const auto seed = [&folder](const char* name, const char* text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  };
  seed("two", R"([{"texture": "a.png", "mask": "m.png", "light": true, "bright": 2, "alpha": 0.5,)"
              R"( "color": 16711935, "uSpeed": 3, "vSpeed": -1.5, "uvScaleX": 2, "uvScaleY": 0.5,)"
              R"( "uvRotate": 45, "uvOffsetX": 0.25, "uvOffsetY": 0.75}, {"texture": "b.png"}])");
  seed("edges", R"([{"texture": "a.png", "uSpeed": 3.4e38, "uvRotate": -3.4e38, "color": -1}, null, 7, []])");
  seed("past", R"([{"uSpeed": 1e300}])");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_skin_flow_", writeSkinFlowSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<gx::SkinFlowLayer> layers;
  for (size_t limit : {size_t{0}, size_t{1}, size_t{3}, size_t{95}}) {
    const bool read = gx::readSkinFlowLayers(text, "effects/flow.json", limit, &layers);
    if (layers.size() > limit || (!read && !layers.empty())) std::abort();
  }
  return 0;
}
