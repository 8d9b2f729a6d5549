/*
 * Ties a geometry layer to the shape it draws. The layer stays a normal node of the effect tree
 * and passes prepare, reset, advance, draw and enter on to geometry_, which Geometry::create picks
 * from the record when the layer is initialised. geometry_ may be null, and the layer then still
 * has its transform, motions and children.
 */
#include "fx/FxGeometry.h"

#include <new>

#include "base/Log.h"
#include "fx/FxGeometryShapes.h"
#include "fx/FxLayerArchetype.h"

namespace gx::fx {

GeometryLayer* GeometryLayer::create() {
  auto* layer = new (std::nothrow) GeometryLayer();
  if (!layer) return nullptr;
  layer->autorelease();
  return layer;
}

GeometryLayer::~GeometryLayer() = default;

const GeometryLayerArchetype* GeometryLayer::getGeometryArchetype() const {
  return dynamic_cast<const GeometryLayerArchetype*>(getLayerArchetype());
}

void GeometryLayer::initWithArchetype(const LayerArchetype* record) {
  EmptyLayer::initWithArchetype(record);
  // Geometry::create reads the record stored in the layer, not the argument, so setLayerArchetype
  // has to come before this call.
  geometry_ = Geometry::create(*this);
}

void GeometryLayer::prepare() {
  EmptyLayer::prepare();
  if (geometry_) geometry_->prepare();
}

void GeometryLayer::reset(int32_t, int32_t) {
  if (geometry_) geometry_->reset();
}

void GeometryLayer::advance(float seconds, float) {
  if (geometry_) geometry_->advance(seconds);
}

void GeometryLayer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (isActive() && geometry_) geometry_->draw(renderer, transform, flags);
}

void GeometryLayer::onEnter() {
  EmptyLayer::onEnter();
  if (geometry_) geometry_->onEnter();
}

std::unique_ptr<Geometry> Geometry::create(GeometryLayer& layer) {
  const GeometryLayerArchetype* record = layer.getGeometryArchetype();
  if (!record) return nullptr;
  std::unique_ptr<Geometry> geometry;
  switch (record->geometryType) {
    case GeometryLayerArchetype::kCylinder:
      if (cylinderSegments(cylinderEdgeCount(record->edges)) == 0) {
        // The segment angles would divide by zero: the layer stays a plain node.
        log("effect layer %s: a cylinder with %g edges has no shape", record->name.c_str(), record->edges);
        return nullptr;
      }
      geometry.reset(new (std::nothrow) GeometryCylinder(layer));
      break;
    case GeometryLayerArchetype::kPlane:
      geometry.reset(new (std::nothrow) GeometryPlane(layer));
      break;
    default:
      return nullptr;  // a cross plane carries only its children and motions
  }
  // setup is virtual and needs the finished object, so it runs after construction; a failed
  // allocation skips it and returns null.
  if (geometry) geometry->setup();
  return geometry;
}

}  // namespace gx::fx
