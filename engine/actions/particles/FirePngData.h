#pragma once
// The particle presets' built-in texture: a 32 x 32 RGBA PNG of a soft white
// disc, drawn by tools/particledisc at build time and compiled in.

namespace gx {

const unsigned char* getFirePngData();
unsigned int getFirePngDataLength();

}  // namespace gx
