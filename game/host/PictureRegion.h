#pragma once
// A region of a picked picture (RGBA or RGB) as a new RGBA image of its own size.

namespace gx {
class Image;
}

namespace tolvik {

// The region (left, top, regionWidth x regionHeight) of `image` stretched into a
// new RGBA image of width x height; null when the image has no pixels to take or
// the sizes are none an image may have.
gx::Image* copyPictureRegion(gx::Image* image, int left, int top, int regionWidth, int regionHeight, int width,
                             int height);

}  // namespace tolvik
