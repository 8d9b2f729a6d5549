/*
 * Lets libtiff read a picture from a memory block through client callbacks, with its messages
 * silenced.
 */
#include "renderer/TiffMemory.h"

#include <cstring>

namespace gx {
namespace {

tmsize_t tiffMemoryRead(thandle_t handle, void* out, tmsize_t size) {
  auto* in = static_cast<TiffMemory*>(handle);
  // A read is all or nothing: with 100 bytes and the offset at 90, asking for 11 returns -1 and
  // moves nothing. Testing the offset first keeps the unsigned subtraction from wrapping.
  if (size < 0 || in->offset > in->size || toff_t(size) > in->size - in->offset) return -1;
  std::memcpy(out, in->data + in->offset, size_t(size));
  in->offset += toff_t(size);
  return size;
}
tmsize_t tiffMemoryWrite(thandle_t, void*, tmsize_t) { return 0; }
toff_t tiffMemorySeek(thandle_t handle, toff_t offset, int whence) {
  auto* in = static_cast<TiffMemory*>(handle);
  // The arithmetic is unsigned: -4 from offset 10 wraps to 6, while -4 from offset 2 becomes huge
  // and is refused below.
  const toff_t target = whence == SEEK_CUR ? in->offset + offset : whence == SEEK_END ? in->size + offset : offset;
  if (target >= in->size) return toff_t(-1);
  in->offset = target;
  return target;
}
int tiffMemoryClose(thandle_t) { return 0; }
toff_t tiffMemorySize(thandle_t handle) { return static_cast<TiffMemory*>(handle)->size; }
int tiffMemoryMap(thandle_t handle, void** base, toff_t* size) {
  auto* in = static_cast<TiffMemory*>(handle);
  *base = const_cast<unsigned char*>(in->data);
  *size = in->size;
  return 1;
}
void tiffMemoryUnmap(thandle_t, void*, toff_t) {}
// A nonzero return keeps libtiff from going on to its global handlers.
int tiffMemoryQuiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

// The TIFF borrows source and its data, so both must outlive it; closing it frees neither.
TIFF* openTiffMemory(TiffMemory* source) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, tiffMemoryQuiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, tiffMemoryQuiet, nullptr);
  TIFF* tif = TIFFClientOpenExt("file.tif", "r", source, tiffMemoryRead, tiffMemoryWrite, tiffMemorySeek,
                                tiffMemoryClose, tiffMemorySize, tiffMemoryMap, tiffMemoryUnmap, options);
  TIFFOpenOptionsFree(options);
  return tif;
}

}  // namespace gx
