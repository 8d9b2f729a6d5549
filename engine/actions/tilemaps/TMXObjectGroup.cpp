/*
 * Looks up a group's objects and properties by name and returns copies, so changing a result
 * leaves the group as it was; a name not found gives an empty result.
 */
#include "actions/tilemaps/TMXObjectGroup.h"

namespace gx {

ValueMap TMXObjectGroup::getObject(const std::string& objectName) const {
  for (const Value& object : objects_) {
    if (object.getType() != Value::Type::MAP) continue;
    const ValueMap& map = object.asValueMap();
    auto name = map.find("name");
    if (name != map.end() && name->second.asString() == objectName) return map;
  }
  return ValueMap();
}

Value TMXObjectGroup::getProperty(const std::string& propertyName) const {
  auto it = properties_.find(propertyName);
  return it != properties_.end() ? it->second : Value();
}

}  // namespace gx
