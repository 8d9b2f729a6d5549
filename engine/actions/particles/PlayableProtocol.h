#pragma once
// Things that can be started and stopped as a whole (particle emitters).

namespace gx {

class PlayableProtocol {
 public:
  virtual ~PlayableProtocol() = default;
  virtual void start() = 0;
  virtual void stop() = 0;
};

}  // namespace gx
