/*
 * Makes the boxed values as autoreleased objects through one shared template, so a caller that
 * wants to keep a box has to retain it. File text takes the same route, as an ordinary string box.
 */
#include "base/LegacyValues.h"

#include <new>

#include "platform/FileUtils.h"

namespace gx {

namespace {

template <class T, class Arg>
T* createBox(Arg&& value) {
  // Without memory for the box the result is null, which the create and clone methods pass on.
  T* box = new (std::nothrow) T(std::forward<Arg>(value));
  if (box) box->autorelease();
  return box;
}

}  // namespace

__Bool* __Bool::create(bool value) { return createBox<__Bool>(value); }
__Integer* __Integer::create(int value) { return createBox<__Integer>(value); }
__Double* __Double::create(double value) { return createBox<__Double>(value); }
__String* __String::create(const std::string& text) { return createBox<__String>(text); }

__String* __String::createWithContentsOfFile(const std::string& filename) {
  FileUtils* files = FileUtils::getInstance();
  return create(files ? files->getStringFromFile(filename) : std::string());
}

bool __String::isEqual(const Ref* object) const {
  const auto* other = dynamic_cast<const __String*>(object);
  return other && other->_string == _string;
}

}  // namespace gx
