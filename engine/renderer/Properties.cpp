/*
 * Loads a section tree from a file and answers typed lookups on it. Creation splits the URL,
 * parses the text, resolves inheritance and hands out the whole tree or a copy of one section. The
 * typed getters go through getString, which follows variable references up the parent chain, and
 * parse the text anew on each call. Each section keeps its own two cursors, and reading with a
 * null name needs getNextProperty to have stopped on a property first.
 */
#include "renderer/Properties.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "base/Data.h"
#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "platform/FileUtils.h"
#include "renderer/PropertiesInheritance.h"
#include "renderer/PropertiesReader.h"

namespace gx {

namespace {

// The file before the last "#", and the "/"-separated ids after it (empty pieces kept).
void splitUrl(const std::string& url, std::string* file, std::vector<std::string>* path) {
  size_t hash = url.rfind('#');
  // The path stays empty here, which findByIdPath answers with the root itself.
  if (hash == std::string::npos) {
    *file = url;
    return;
  }
  *file = url.substr(0, hash);
  std::string ids = url.substr(hash + 1);
  size_t begin = 0;
  while (true) {
    size_t slash = ids.find('/', begin);
    // "x//y" gives "x", "" and "y". A URL ending in "#" gives one empty piece, which selects the
    // first child with an empty id, not the root.
    path->push_back(ids.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin));
    if (slash == std::string::npos) break;
    begin = slash + 1;
  }
}

// Takes an optional minus, a digit, then digits with at most one dot: "-1.5" and "3." pass, while
// "+1", ".5" and "1e3" do not.
bool isNumber(const char* text) {
  const char* p = text;
  if (*p == '-') ++p;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  bool dot = false;
  for (++p; *p; ++p) {
    if (*p == '.') {
      if (dot) return false;
      dot = true;
    } else if (!std::isdigit(static_cast<unsigned char>(*p))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Each name once: a variable set again takes the new value where it is.
struct Properties::Variables {
  std::unordered_map<std::string, std::string> byName;
};

Properties::Properties() = default;

Properties::Properties(std::string name, std::string id, std::string parentId, Properties* parent)
    : namespace_(std::move(name)), id_(std::move(id)), parentId_(std::move(parentId)), parent_(parent) {}

// Deletes the whole subtree but does not take this section out of its parent's list, so callers
// delete only the root they were given.
Properties::~Properties() {
  for (Properties* child : children_) delete child;
}

Properties* Properties::createNonRefCounted(const std::string& url) {
  if (url.empty()) return nullptr;
  std::string file;
  std::vector<std::string> path;
  splitUrl(url, &file, &path);

  FileUtils* files = FileUtils::getInstance();
  Data data = files ? files->getDataFromFile(file) : Data();

  auto* root = new Properties();
  PropertiesReader reader(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
  bool ok = reader.read(root);
  if (ok) {
    // Inheritance is resolved on the whole tree before selecting, because a parent id may name a
    // section outside the selected part.
    PropertiesInheritance inheritance;
    ok = inheritance.resolve(root);
  }
  if (!ok) {
    delete root;
    return nullptr;
  }
  Properties* selected = root->findByIdPath(path);
  // Each path piece steps down one level, so this is true only for an empty path. The root keeps
  // its variables.
  if (selected == root) {
    root->rewind();
    return root;
  }
  // The selected section belongs to root, so it must be copied before root is deleted. References
  // to the file's variables then read as the caller's default until such a variable is set on the
  // copy.
  Properties* result = selected ? selected->deepCopy() : nullptr;
  delete root;
  return result;
}

Properties* Properties::findByIdPath(const std::vector<std::string>& path) {
  Properties* current = this;
  for (const std::string& id : path) {
    Properties* next = nullptr;
    for (Properties* child : current->children_) {
      // The first sibling with a matching id is followed without backtracking, even if a later one
      // with the same id holds the rest of the path.
      if (child->id_ == id) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current;
}

Properties* Properties::copyTree(const Properties& source, Properties* parent) {
  // Cursors and inheritance state start fresh in the copy; the parent id is kept.
  auto* copy = new Properties(source.namespace_, source.id_, source.parentId_, parent);
  copy->properties_ = source.properties_;
  for (const Properties* child : source.children_) copy->children_.push_back(copyTree(*child, copy));
  return copy;
}

Properties* Properties::deepCopy() const { return copyTree(*this, nullptr); }

Properties* Properties::getNamespace(const char* id, bool searchNames, bool recurse) const {
  if (!id) return nullptr;
  for (Properties* child : children_) {
    const std::string& key = searchNames ? child->namespace_ : child->id_;
    if (key == id) return child;
    if (recurse) {
      if (Properties* found = child->getNamespace(id, searchNames, true)) return found;
    }
  }
  return nullptr;
}

Properties* Properties::getNextNamespace() {
  childCursor_ = childCursor_ == kRewound ? 0 : childCursor_ + 1;
  // Also covers an empty list: the cursor moves to 0, 0 >= 0 holds, and it goes back to rewound.
  if (childCursor_ >= children_.size()) {
    childCursor_ = kRewound;
    return nullptr;
  }
  return children_[childCursor_];
}

const char* Properties::getNextProperty() {
  propertyCursor_ = propertyCursor_ == kRewound ? 0 : propertyCursor_ + 1;
  if (propertyCursor_ >= properties_.size()) {
    propertyCursor_ = kRewound;
    return nullptr;
  }
  return properties_[propertyCursor_].name.c_str();
}

void Properties::rewind() {
  propertyCursor_ = kRewound;
  childCursor_ = kRewound;
}

const Properties::Property* Properties::findProperty(const std::string& name) const {
  for (const Property& property : properties_) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

bool Properties::exists(const char* name) const { return name && findProperty(name) != nullptr; }

const char* Properties::getString(const char* name, const char* defaultValue) const {
  std::string variable;
  const Property* property = nullptr;
  if (name) {
    // The name itself may be a variable reference, which skips the properties and reads the
    // variable directly.
    if (PropertiesReader::parseVariableReference(name, &variable)) {
      return getVariable(variable.c_str(), defaultValue);
    }
    property = findProperty(name);
  } else if (propertyCursor_ < properties_.size()) {
    property = &properties_[propertyCursor_];
  }
  // A rewound cursor is the largest size_t, so it fails the range test above and ends here as
  // well.
  if (!property) return defaultValue;
  return valueOf(property->value, defaultValue);
}

const char* Properties::valueOf(const std::string& value, const char* defaultValue) const {
  std::string variable;
  // Only one step is followed: a variable whose text is itself a reference is returned as that
  // text.
  if (PropertiesReader::parseVariableReference(value, &variable)) return getVariable(variable.c_str(), defaultValue);
  return value.c_str();
}

// Replaces the stored text, so a value that was a variable reference loses the reference and the
// variable stays unchanged. Pointers got earlier from getString or getNextProperty may no longer
// be valid afterwards.
bool Properties::setString(const char* name, const char* value) {
  const char* text = value ? value : "";
  if (name) {
    for (Property& property : properties_) {
      if (property.name == name) {
        property.value = text;
        return true;
      }
    }
    properties_.push_back({name, text});
    return true;
  }
  if (propertyCursor_ >= properties_.size()) return false;
  properties_[propertyCursor_].value = text;
  return true;
}

const char* Properties::getVariable(const char* name, const char* defaultValue) const {
  if (!name) return defaultValue;
  // The nearest section holding the name wins, the reverse of setVariable, which writes to the
  // outermost one.
  for (const Properties* section = this; section; section = section->parent_) {
    if (!section->variables_) continue;
    auto found = section->variables_->byName.find(name);
    if (found != section->variables_->byName.end()) return found->second.c_str();
  }
  return defaultValue;
}

void Properties::setVariable(const char* name, const char* value) {
  if (!name) return;
  const char* text = value ? value : "";
  // The variable highest up the chain wins.
  std::string* found = nullptr;
  for (Properties* section = this; section; section = section->parent_) {
    if (!section->variables_) continue;
    auto at = section->variables_->byName.find(name);
    // Overwritten at each hit on the way up, so the last one kept is closest to the root.
    if (at != section->variables_->byName.end()) found = &at->second;
  }
  if (found) {
    *found = text;
    return;
  }
  if (!variables_) variables_ = std::make_unique<Variables>();
  // The walk above included this section and found nothing, so the name is new here and emplace
  // inserts it.
  variables_->byName.emplace(name, text);
}

void Properties::dropVariables() { variables_.reset(); }

// Classifies by comma count alone once there is a comma: "a,b" is VEC2, and five commas give
// STRING. Only text without commas is checked for being a number.
Properties::Type Properties::getType(const char* name) const {
  const char* value = getString(name);
  if (!value) return NONE;
  int commas = 0;
  for (const char* p = value; *p; ++p) commas += *p == ',';
  switch (commas) {
    case 0:
      return isNumber(value) ? NUMBER : STRING;
    case 1:
      return VEC2;
    case 2:
      return VEC3;
    case 3:
      return VEC4;
    case 15:
      return MAT4;
    default:
      return STRING;
  }
}

bool Properties::getBool(const char* name, bool defaultValue) const {
  const char* value = getString(name);
  if (!value) return defaultValue;
  // The default serves only a missing value; "True" or "1" gives false whatever the default is.
  return std::strcmp(value, "true") == 0;
}

int Properties::getInt(const char* name) const {
  const char* value = getString(name);
  int result = 0;
  // Reads a leading number and ignores what follows, so "3.7" gives 3. Zero stands for both
  // missing and unreadable text.
  if (!value || std::sscanf(value, "%d", &result) != 1) return 0;
  return result;
}

float Properties::getFloat(const char* name) const {
  const char* value = getString(name);
  float result = 0;
  if (!value || std::sscanf(value, "%f", &result) != 1) return 0;
  return result;
}

long Properties::getLong(const char* name) const {
  const char* value = getString(name);
  long result = 0;
  if (!value || std::sscanf(value, "%ld", &result) != 1) return 0;
  return result;
}

bool Properties::getMat4(const char* name, Mat4* out) const {
  const char* value = getString(name);
  // Parsed into a local array first, so a list that breaks off early leaves no partial matrix in
  // out, which gets the identity instead.
  float m[16];
  if (value && std::sscanf(value, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m[0], &m[1], &m[2],
                           &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], &m[9], &m[10], &m[11], &m[12],
                           &m[13], &m[14], &m[15]) == 16) {
    if (out) std::memcpy(out->m, m, sizeof(m));
    return true;
  }
  if (out) *out = Mat4::IDENTITY;
  return false;
}

// A missing property passes null text on, which the parsers answer with false and a zero vector.
bool Properties::getVec2(const char* name, Vec2* out) const { return parseVec2(getString(name), out); }
bool Properties::getVec3(const char* name, Vec3* out) const { return parseVec3(getString(name), out); }
bool Properties::getVec4(const char* name, Vec4* out) const { return parseVec4(getString(name), out); }

bool Properties::getQuaternionFromAxisAngle(const char* name, Quaternion* out) const {
  return parseAxisAngle(getString(name), out);
}

bool Properties::getColor(const char* name, Vec3* out) const { return parseColor(getString(name), out); }
bool Properties::getColor(const char* name, Vec4* out) const { return parseColor(getString(name), out); }

bool Properties::parseVec2(const char* text, Vec2* out) {
  float x = 0, y = 0;
  // Both conversions must succeed: "1" fails and gives (0, 0), while "1,2,3" reads as (1, 2).
  bool ok = text && std::sscanf(text, "%f,%f", &x, &y) == 2;
  if (out) *out = ok ? Vec2(x, y) : Vec2(0, 0);
  return ok;
}

bool Properties::parseVec3(const char* text, Vec3* out) {
  float x = 0, y = 0, z = 0;
  bool ok = text && std::sscanf(text, "%f,%f,%f", &x, &y, &z) == 3;
  if (out) *out = ok ? Vec3(x, y, z) : Vec3(0, 0, 0);
  return ok;
}

bool Properties::parseVec4(const char* text, Vec4* out) {
  float x = 0, y = 0, z = 0, w = 0;
  bool ok = text && std::sscanf(text, "%f,%f,%f,%f", &x, &y, &z, &w) == 4;
  if (out) *out = ok ? Vec4(x, y, z, w) : Vec4(0, 0, 0, 0);
  return ok;
}

bool Properties::parseAxisAngle(const char* text, Quaternion* out) {
  float x = 0, y = 0, z = 0, degrees = 0;
  bool ok = text && std::sscanf(text, "%f,%f,%f,%f", &x, &y, &z, &degrees) == 4;
  if (out) {
    if (ok) {
      // The fourth number is in degrees and is scaled by pi/180, so 90 becomes about 1.5708
      // radians.
      Quaternion::createFromAxisAngle(Vec3(x, y, z), degrees * 0.0174532924f, out);
    } else {
      *out = Quaternion();
    }
  }
  return ok;
}

bool Properties::parseColor(const char* text, Vec3* out) {
  unsigned int packed = 0;
  // The length must be exactly 7, a "#" and six digits: "#ff8000" is packed as 0xff8000. The
  // eight-digit form is left to the Vec4 overload.
  bool ok = text && std::strlen(text) == 7 && text[0] == '#' && std::sscanf(text + 1, "%x", &packed) == 1;
  if (out) *out = ok ? Vec3::fromColor(packed) : Vec3(0, 0, 0);
  return ok;
}

bool Properties::parseColor(const char* text, Vec4* out) {
  unsigned int packed = 0;
  // Length 9 means eight digits after the "#", so a six-digit colour fails here and gives all
  // zeros.
  bool ok = text && std::strlen(text) == 9 && text[0] == '#' && std::sscanf(text + 1, "%x", &packed) == 1;
  if (out) *out = ok ? Vec4::fromColor(packed) : Vec4(0, 0, 0, 0);
  return ok;
}

}  // namespace gx
