#pragma once
// The "gx_vertexz" layer property, shared by the classic and the fast layers.
#include "base/Value.h"

namespace gx {
class Node;
namespace tmx {

// A number fixes the layer's vertex z (written to `vertexZValue`); "automatic" gives
// the layer the alpha-tested program with the "gx_alpha_func" threshold and answers
// true. Without the property nothing changes.
bool applyVertexZProperty(Node* layer, const ValueMap& properties, int* vertexZValue);

}  // namespace tmx
}  // namespace gx
