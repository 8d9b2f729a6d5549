#pragma once
// A tree of named sections holding name-value pairs, read from the material
// description text format: nested "name id : parentId { ... }" sections,
// "name = value" assignments, "${var} = value" variables, bare "name value" lines,
// "//" and "/* */" comments. Sections may inherit from another section by id.
// Not reference counted: the caller deletes the tree it gets.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace gx {

class Mat4;
class Quaternion;
class Vec2;
class Vec3;
class Vec4;

class Properties {
 public:
  enum Type { NONE = 0, STRING = 1, NUMBER = 2, VEC2 = 3, VEC3 = 4, VEC4 = 5, MAT4 = 6 };

  struct Property {
    std::string name;
    std::string value;
  };

  // "file" or "file#id/id...": the parsed file with its inheritance resolved, or the
  // section the id path selects (a copy without variables). Null for an empty URL,
  // a path that matches nothing, or a file that cannot be read as a tree (a cycle
  // of parent ids, sections nested too deeply).
  static Properties* createNonRefCounted(const std::string& url);

  ~Properties();
  Properties(const Properties&) = delete;
  Properties& operator=(const Properties&) = delete;

  // --- structure --------------------------------------------------------------
  const char* getNamespace() const { return namespace_.c_str(); }
  // The first section below this one (pre-order) whose id (or, with searchNames,
  // whose name) equals id; with recurse false only the direct children.
  Properties* getNamespace(const char* id, bool searchNames = false, bool recurse = true) const;
  const char* getId() const { return id_.c_str(); }
  const char* getParentId() const { return parentId_.c_str(); }
  Properties* getParent() const { return parent_; }

  // Cursor walks: the rewound state is past the end; the first call gives the
  // first element, the call after the last gives null, the next starts over.
  Properties* getNextNamespace();
  const char* getNextProperty();
  void rewind();

  // True when a property of exactly this name exists in this section.
  bool exists(const char* name) const;

  // --- values (a null name means the property under the property cursor) --------
  Type getType(const char* name = nullptr) const;
  const char* getString(const char* name = nullptr, const char* defaultValue = nullptr) const;
  bool setString(const char* name, const char* value);
  bool getBool(const char* name = nullptr, bool defaultValue = false) const;
  int getInt(const char* name = nullptr) const;
  float getFloat(const char* name = nullptr) const;
  long getLong(const char* name = nullptr) const;
  bool getMat4(const char* name, Mat4* out) const;
  bool getVec2(const char* name, Vec2* out) const;
  bool getVec3(const char* name, Vec3* out) const;
  bool getVec4(const char* name, Vec4* out) const;
  bool getQuaternionFromAxisAngle(const char* name, Quaternion* out) const;
  bool getColor(const char* name, Vec3* out) const;
  bool getColor(const char* name, Vec4* out) const;

  // Variables: looked up from this section towards the root.
  const char* getVariable(const char* name, const char* defaultValue = nullptr) const;
  void setVariable(const char* name, const char* value);

  // Text readers; a null output only reports whether the text reads.
  static bool parseVec2(const char* text, Vec2* out);
  static bool parseVec3(const char* text, Vec3* out);
  static bool parseVec4(const char* text, Vec4* out);
  static bool parseAxisAngle(const char* text, Quaternion* out);
  static bool parseColor(const char* text, Vec3* out);
  static bool parseColor(const char* text, Vec4* out);

  const std::vector<Property>& getProperties() const { return properties_; }
  const std::vector<Properties*>& getChildren() const { return children_; }

 private:
  friend class PropertiesReader;
  friend class PropertiesInheritance;
  friend class PropertiesForecast;

  // A section's variables by name.
  struct Variables;

  Properties();
  Properties(std::string name, std::string id, std::string parentId, Properties* parent);

  // A copy of the section and its children, without variables. Every copy gets
  // `parent` as parent and its child copies point at it.
  static Properties* copyTree(const Properties& source, Properties* parent);
  Properties* deepCopy() const;
  Properties* findByIdPath(const std::vector<std::string>& path);
  const Property* findProperty(const std::string& name) const;
  // A property's value as read: a variable reference resolved from this section up.
  const char* valueOf(const std::string& value, const char* defaultValue) const;
  void dropVariables();

  static constexpr size_t kRewound = static_cast<size_t>(-1);

  std::string namespace_;
  std::string id_;
  std::string parentId_;
  std::vector<Property> properties_;
  size_t propertyCursor_ = kRewound;
  std::vector<Properties*> children_;  // owned
  size_t childCursor_ = kRewound;
  std::unique_ptr<Variables> variables_;  // null until the first one
  Properties* parent_ = nullptr;  // not owned
  // How far inheritance resolved this section (PropertiesInheritance's stages),
  // and, once merged into another, where its content (and what names it) went.
  unsigned char inheritStage_ = 0;
  Properties* mergedInto_ = nullptr;
};

}  // namespace gx
