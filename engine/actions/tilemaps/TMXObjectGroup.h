#pragma once
// A named group of map objects (shapes and points) with its own properties.
#include <string>

#include "base/Ref.h"
#include "base/Value.h"
#include "base/Vec2.h"

namespace gx {

class TMXObjectGroup : public Ref {
 public:
  TMXObjectGroup() = default;
  ~TMXObjectGroup() override = default;

  const std::string& getGroupName() const { return groupName_; }
  void setGroupName(const std::string& name) { groupName_ = name; }
  const Vec2& getPositionOffset() const { return positionOffset_; }
  void setPositionOffset(const Vec2& offset) { positionOffset_ = offset; }
  ValueMap& getProperties() { return properties_; }
  void setProperties(const ValueMap& properties) { properties_ = properties; }
  ValueVector& getObjects() { return objects_; }
  void setObjects(const ValueVector& objects) { objects_ = objects; }

  // A copy of the first object whose "name" is the given one; empty when none.
  ValueMap getObject(const std::string& objectName) const;
  // A copy of the property, or an empty Value.
  Value getProperty(const std::string& propertyName) const;

 private:
  std::string groupName_;
  Vec2 positionOffset_;
  ValueMap properties_;
  ValueVector objects_;
};

}  // namespace gx
