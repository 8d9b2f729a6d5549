#pragma once
// A TIFF libtiff reads from bytes in memory, its messages kept quiet: for the
// decoder and for the measure before it.
#include <tiffio.h>

namespace gx {

struct TiffMemory {
  const unsigned char* data;
  toff_t size;
  toff_t offset;
};

// Opens the bytes of `source`, which must outlive the TIFF; null when libtiff
// does not take them. Reads are whole and inside the buffer; the buffer is
// also handed out as the file's mapping (libtiff reads uncompressed tiles only
// through one).
TIFF* openTiffMemory(TiffMemory* source);

}  // namespace gx
