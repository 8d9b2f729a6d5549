#pragma once
// A GL cube-map texture made from six picture files, in the face order +X, -X,
// +Y, -Y, +Z, -Z (skyboxes and reflections). It keeps the paths so it can be
// rebuilt after the GL context is lost. Main thread only.
#include <string>
#include <vector>

#include "renderer/Texture2D.h"

namespace gx {

class TextureCube : public Texture2D {
 public:
  static TextureCube* create(const std::string& positiveX, const std::string& negativeX,
                             const std::string& positiveY, const std::string& negativeY,
                             const std::string& positiveZ, const std::string& negativeZ);

  TextureCube();
  ~TextureCube() override;

  // False (with a log line and no GL texture) when a face is missing, does not
  // decode, has a format other than RGBA8888 or RGB888, or differs in size from
  // the first face.
  bool init(const std::string& positiveX, const std::string& negativeX,
            const std::string& positiveY, const std::string& negativeY,
            const std::string& positiveZ, const std::string& negativeZ);

  void setTexParameters(const TextureParams& params);
  bool reloadTexture();

  const std::vector<std::string>& getImagePaths() const { return imagePaths_; }

 private:
  std::vector<std::string> imagePaths_;
};

}  // namespace gx
