#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/rmi/Session.h"
#include "framework/util/LightLock.h"

namespace cde {

// The registry of local objects that peers may call, per endpoint name and
// operation number, and the routes by operation number (interface name and
// operation name). An incoming call needs both: a route for its operation, and
// an object under that operation in its session. The client registers nothing,
// so every name gets the keep-alive servant and no operation has a route; a
// listening side registers its servants and routes (the keep-alive, operation 1,
// needs a route like every other operation).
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

  // Registers the object under the operation for sessions of the endpoint name,
  // replacing an earlier one; a null object is refused. The first registration
  // for a name starts its set with a keep-alive servant under operation 1.
  bool addObject(const std::string& name, uint16_t operation, const cdf::CHandle<CRMIObject>& object);
  bool removeObject(const std::string& name, uint16_t operation);
  // Registers (or replaces) the route of an operation.
  void addRoute(uint16_t operation, const std::string& interfaceName, const std::string& operationName);
  bool removeRoute(uint16_t operation);

 private:
  cdf::CLightLock lock_;
  std::map<std::string, ObjectMap> objectSets_;
  std::map<uint16_t, Route> routes_;
};

}  // namespace cde
