#pragma once
// The parsed text bundle; only the bundle's sources include rapidjson.
#include <rapidjson/document.h>

namespace gx {

struct Bundle3DJson {
  rapidjson::Document document;
};

}  // namespace gx
