#pragma once
// Fills the background behind 3D content with a cube texture: one quad on the far
// plane whose pixels the sky-box program turns into view directions with the
// visiting camera's rotation. Where the configuration offers shareable vertex
// array objects the buffers are bound once in one; elsewhere the node binds its
// two buffers on every draw.
#include <cstdint>
#include <string>

#include "renderer/CustomCommand.h"
#include "scene/Node.h"

namespace gx {

class TextureCube;

class Skybox : public Node {
 public:
  // Returned (autoreleased) even when the six files make no cube texture; such a
  // skybox draws nothing, and the failure is logged with the file names.
  static Skybox* create(const std::string& positiveX, const std::string& negativeX, const std::string& positiveY,
                        const std::string& negativeY, const std::string& positiveZ, const std::string& negativeZ);
  static Skybox* create();

  // Scripts make skyboxes with "new".
  Skybox() = default;
  ~Skybox() override;

  bool init(const std::string& positiveX, const std::string& negativeX, const std::string& positiveY,
            const std::string& negativeY, const std::string& positiveZ, const std::string& negativeZ);
  // Program state and buffers; false when the sky-box program is missing.
  bool init() override;

  void setTexture(TextureCube* texture);
  TextureCube* getTexture() const { return _texture; }
  // New buffer names after the GL context was recreated (the old ones are gone).
  void reload();

  using Node::draw;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  const CustomCommand& getCustomCommand() const { return _customCommand; }

 protected:
  void initBuffers();
  void onDraw(const Mat4& transform, uint32_t flags);

  uint32_t _vao = 0;  // only with shareable vertex array objects
  uint32_t _vertexBuffer = 0;
  uint32_t _indexBuffer = 0;
  CustomCommand _customCommand;
  TextureCube* _texture = nullptr;  // retained
};

}  // namespace gx
