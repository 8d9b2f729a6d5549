// Reads the bytes as a character map's property list ("textureFilename",
// "itemWidth", "itemHeight", "firstChar") and uses it as the label and the font
// do: the label cuts its cells for a text of every byte, the font defines a
// letter per cell. Numbers out of any bound must be refused, never computed with.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzHeadlessEngine.h"
#include "FuzzSeedFolder.h"
#include "ui/FontAtlas.h"
#include "ui/FontCharMap.h"
#include "ui/LabelAtlas.h"

namespace {

constexpr size_t kFuzzCharMapMaxBytes = 16 * 1024;

std::string g_plistFile;

std::string charMapFuzzList(const std::string& width, const std::string& height, const std::string& first) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>textureFilename</key><string>sheet.png</string>"
         "<key>itemWidth</key>" + width + "<key>itemHeight</key>" + height +
         "<key>firstChar</key>" + first + "</dict></plist>\n";
}

void writeCharMapSeeds(const std::string& folder) {
  const auto seed = [&folder](const char* name, const std::string& text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  };
  seed("digits", charMapFuzzList("<integer>2</integer>", "<integer>4</integer>", "<integer>48</integer>"));
  seed("whole", charMapFuzzList("<integer>8</integer>", "<integer>8</integer>", "<integer>1114111</integer>"));
  seed("reals", charMapFuzzList("<real>2.5</real>", "<string>4</string>", "<string>32</string>"));
  seed("huge", charMapFuzzList("<integer>2147483647</integer>", "<real>1e300</real>",
                               "<integer>-2147483648</integer>"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string& bundle = fuzzengine::startHeadlessEngine("fuzz_charmap");
  fuzzengine::writePicture(bundle + "sheet.png");
  g_plistFile = bundle + "map.plist";
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_charmap_", writeCharMapSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kFuzzCharMapMaxBytes) return 0;
  std::ofstream(g_plistFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string everyByte;
  for (int c = 1; c < 256; ++c) everyByte.push_back(static_cast<char>(c));
  if (gx::LabelAtlas* label = gx::LabelAtlas::create(everyByte, g_plistFile)) {
    label->setString("0123456789");
    volatile float sink = label->getContentSize().width;
    (void)sink;
  }
  if (gx::FontCharMap* font = gx::FontCharMap::create(g_plistFile)) {
    if (gx::FontAtlas* atlas = font->createFontAtlas()) {
      volatile size_t letters = atlas->getLetterDefinitions().size();
      (void)letters;
      atlas->release();
    }
  }
  fuzzengine::finishInput();
  return 0;
}
