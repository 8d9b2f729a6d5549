#pragma once
// The scroll bar's two pictures as base64 PNG text, drawn by tools/scrollbarimages
// at build time: the 12 x 6 half disc that caps each end and the 12 x 1 body.

namespace gx {
namespace ui {

const char* getScrollBarHalfCircleImageBase64();
const char* getScrollBarBodyImageBase64();

}  // namespace ui
}  // namespace gx
