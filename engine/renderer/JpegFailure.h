#pragma once
// libjpeg's errors as a jump back to the reader, its messages kept quiet: for
// every reader of JPEG (the decoder, the measure before it, the picker's).
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>

namespace gx {

struct JpegFailure {
  jpeg_error_mgr pub;
  jmp_buf jump;
};

// Makes `failure` the error manager of `info`: an error jumps to `failure.jump`
// (set with setjmp before libjpeg is called), a message goes nowhere.
void failJpegByJump(jpeg_decompress_struct* info, JpegFailure* failure);

// The jump itself, for a progress monitor that ends a decode.
[[noreturn]] void jumpToJpegFailure(j_common_ptr info);

}  // namespace gx
