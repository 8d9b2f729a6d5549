#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/rmi/Session.h"
#include "framework/util/LightLock.h"

namespace cde {

// The registry of local objects that peers may call, and the routes by operation
// number. Nothing registers any on this client: every name gets the keep-alive
// servant, and no operation has a route.
class CObjectAdapter {
 public:
  using Route = std::pair<std::string, std::string>;

  static CObjectAdapter* getInstance();
  static void destroyInstance();

  CObjectAdapter() = default;
  virtual ~CObjectAdapter();
  CObjectAdapter(const CObjectAdapter&) = delete;
  CObjectAdapter& operator=(const CObjectAdapter&) = delete;

  // True with the name's objects; false after putting a new keep-alive servant
  // under operation 1 (other entries of out stay).
  bool getObjects(const std::string& name, ObjectMap& out);
  bool findRoute(uint16_t operation, Route& out);

 private:
  cdf::CLightLock lock_;
  std::map<std::string, ObjectMap> objectSets_;
  std::map<uint16_t, Route> routes_;
};

}  // namespace cde
