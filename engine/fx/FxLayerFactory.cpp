// The node class of each layer type. Geometry (1) and particle (3) layers plug in here.
#include "fx/FxEmptyLayer.h"
#include "fx/FxGeometry.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxMeshLayer.h"
#include "fx/FxParticleLayer.h"

namespace gx::fx {

EmptyLayer* EmptyLayer::createOfType(int32_t type) {
  switch (type) {
    case ELayerTypeHang:
      return EmptyLayer::create();
    case ELayerTypeGeometry:
      return GeometryLayer::create();
    case ELayerTypeModel:
      return MeshLayer::create();
    case ELayerTypeParticle:
      return ParticleLayer::create();
    default:
      return nullptr;
  }
}

}  // namespace gx::fx
