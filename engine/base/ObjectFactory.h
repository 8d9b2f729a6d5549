#pragma once
// Process-wide registry from a class name to a function creating an instance of
// that class. Widget classes register themselves during static initialisation,
// each through a static TInfo.
#include <functional>
#include <string>
#include <unordered_map>

namespace gx {

class Ref;

class ObjectFactory {
 public:
  using Instance = Ref* (*)();
  using InstanceFunc = std::function<Ref*()>;

  struct TInfo {
    TInfo() = default;
    // Stores the name and creator, then registers a copy of itself.
    TInfo(const std::string& className, Instance creator);
    TInfo(const TInfo& other) = default;
    TInfo& operator=(const TInfo& other) = default;
    ~TInfo();

    std::string className;
    Instance creator = nullptr;      // returns a new autoreleased instance
    InstanceFunc creatorFunction;    // the same as a callable; unused by the engine's own types
  };

  // Created empty on the first call, which may come from a static initialiser;
  // lives until the process ends.
  static ObjectFactory* getInstance();

  // The first registration of a name wins; later ones are ignored.
  void registerType(const TInfo& entry);

  // A new instance of the named class, or null when the name is unknown or its
  // creator fails.
  Ref* createObject(const std::string& className) const;

  virtual ~ObjectFactory() = default;

 private:
  ObjectFactory();
  std::unordered_map<std::string, TInfo> types_;
};

}  // namespace gx
