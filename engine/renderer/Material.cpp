/*
 * Builds materials from a file, from a parsed section or from a bare program state, and keeps
 * their techniques. The first two routes hand a section to MaterialParser, which calls back into
 * setName and addTechnique; the third wraps the program state in one technique. The factories
 * return an autoreleased object, so a caller that keeps it must retain it. A material holds a
 * reference on each technique in its list, while the current technique is a plain pointer into
 * that list.
 */
#include "renderer/Material.h"

#include <memory>
#include <new>

#include "platform/FileUtils.h"
#include "renderer/MaterialParser.h"
#include "renderer/Properties.h"

namespace gx {

Material* Material::createWithFilename(const std::string& path) {
  FileUtils* files = FileUtils::getInstance();
  std::string fullPath = files ? files->fullPathForFilename(path) : std::string();
  if (fullPath.empty()) return nullptr;
  auto* material = new (std::nothrow) Material();
  if (!material) return nullptr;
  if (!material->initWithFile(fullPath)) {
    delete material;
    return nullptr;
  }
  material->autorelease();
  return material;
}

// The tree is destroyed when this returns, so parsing must be complete by then. A root with an
// empty namespace is only a wrapper, and its first child section is used instead.
bool Material::initWithFile(const std::string& fullPath) {
  std::unique_ptr<Properties> tree(Properties::createNonRefCounted(fullPath));
  if (!tree) return false;
  Properties* section = tree.get();
  if (section->getNamespace()[0] == '\0') section = tree->getNextNamespace();
  // A file that parses to no section is no material.
  if (!section) return false;
  MaterialParser::parseMaterial(this, section);
  return true;
}

Material* Material::createWithProperties(Properties* materialProperties) {
  if (!materialProperties) return nullptr;
  auto* material = new (std::nothrow) Material();
  if (!material) return nullptr;
  MaterialParser::parseMaterial(material, materialProperties);
  material->autorelease();
  return material;
}

Material* Material::createWithGLStateProgram(GLProgramState* programState) {
  auto* material = new (std::nothrow) Material();
  if (!material) return nullptr;
  Technique* technique = Technique::createWithGLProgramState(material, programState);
  if (!technique) {
    delete material;
    return nullptr;
  }
  material->addTechnique(technique);
  material->autorelease();
  return material;
}

Material::~Material() {
  for (Technique* technique : techniques_) technique->release();
}

Technique* Material::getTechniqueByName(const std::string& name) const {
  for (Technique* technique : techniques_) {
    if (technique->getName() == name) return technique;
  }
  return nullptr;
}

// The first technique added becomes current, so there is one to draw with before any call to
// setTechnique.
void Material::addTechnique(Technique* technique) {
  if (!technique) return;
  technique->retain();
  techniques_.push_back(technique);
  if (!currentTechnique_) currentTechnique_ = technique;
}

// An unknown name leaves the current technique as it was.
void Material::setTechnique(const std::string& techniqueName) {
  if (Technique* technique = getTechniqueByName(techniqueName)) currentTechnique_ = technique;
}

Material* Material::clone() const {
  auto* material = new (std::nothrow) Material();
  if (!material) return nullptr;
  RenderState::cloneInto(material);
  for (Technique* technique : techniques_) {
    Technique* copy = technique->clone();
    if (!copy) continue;
    copy->setParent(material);
    material->addTechnique(copy);
    // addTechnique has already made the first copy current. With techniques A and B and B current,
    // A's copy is current until B's copy replaces it here.
    if (technique == currentTechnique_) material->currentTechnique_ = copy;
  }
  material->autorelease();
  return material;
}

}  // namespace gx
