// The node class of each layer type. Geometry (1) and particle (3) layers plug in here.
#include "fx/FxEmptyLayer.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxMeshLayer.h"

namespace gx::fx {

EmptyLayer* EmptyLayer::createOfType(int32_t type) {
  switch (type) {
    case ELayerTypeHang:
      return EmptyLayer::create();
    case ELayerTypeModel:
      return MeshLayer::create();
    default:
      return nullptr;
  }
}

}  // namespace gx::fx
