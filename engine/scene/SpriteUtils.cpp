// The engine utility that makes a sprite from base64 image text.
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/Base64.h"
#include "base/Director.h"
#include "base/Utils.h"
#include "renderer/Image.h"
#include "renderer/TextureCache.h"
#include "scene/Sprite.h"

namespace gx::utils {

// The key alone decides what is shown: on a cache hit the text is not decoded, so new text under
// an old key still gives the earlier texture. The text must be non-null even then.
Sprite* createSpriteFromBase64Cached(const char* base64String, const char* key) {
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  if (!cache || !base64String || !key) return nullptr;
  Texture2D* texture = cache->getTextureForKey(key);
  if (!texture) {
    unsigned char* decoded = nullptr;
    const int length = base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(base64String),
                                            static_cast<unsigned int>(std::strlen(base64String)), &decoded);
    auto* image = new (std::nothrow) Image();
    const bool ok = image && decoded && length > 0 && image->initWithImageData(decoded, length);
    // Freed before the result is tested, so success and failure both give the buffer back; free
    // accepts null.
    std::free(decoded);
    if (!ok) {
      if (image) image->release();
      return nullptr;
    }
    texture = cache->addImage(image, key);
    // Gives up the reference that came with new; the sprite is made from the texture.
    image->release();
  }
  return Sprite::createWithTexture(texture);
}

}  // namespace gx::utils
