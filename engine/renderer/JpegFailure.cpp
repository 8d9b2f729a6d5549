/*
 * Turns libjpeg's fatal errors into a longjmp back to the reader and silences its messages.
 */
#include "renderer/JpegFailure.h"

namespace gx {
namespace {

void jpegFailureQuiet(j_common_ptr) {}

}  // namespace

// The cast works because pub is JpegFailure's first member.
void jumpToJpegFailure(j_common_ptr info) { longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1); }

void failJpegByJump(jpeg_decompress_struct* info, JpegFailure* failure) {
  info->err = jpeg_std_error(&failure->pub);
  failure->pub.error_exit = jumpToJpegFailure;
  failure->pub.output_message = jpegFailureQuiet;
}

}  // namespace gx
