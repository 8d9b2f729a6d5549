#pragma once
// __Dictionary: retained objects under string or integer keys, in a hash table that
// keeps insertion order. The first insertion decides the key type for good.
#include <cstdint>
#include <string>

#include "base/LegacyValues.h"

namespace gx {

struct DictElement;

class __Dictionary : public Ref, public Clonable {
 public:
  enum class KeyType { Undecided = 0, String = 1, Int = 2 };

  static __Dictionary* create();
  ~__Dictionary() override;

  // Replacing an entry keeps the old object alive until the new one is in place.
  // A null object, or a key of the other kind than the dictionary's, is ignored.
  void setObject(Ref* object, const std::string& key);
  void setObjectForIntKey(Ref* object, intptr_t key);
  // Not retained for the caller; null when absent.
  Ref* objectForKey(const std::string& key) const;
  void removeObjectForKey(const std::string& key);
  void removeObjectForElement(DictElement* element);
  // Removes every entry in insertion order; the key type stays.
  void removeAllObjects();

  unsigned int count() const;
  KeyType getKeyType() const { return _keyType; }
  // The first element in insertion order (walk on with DictElement::next), or null.
  DictElement* getElements() const { return _elements; }

  virtual void acceptVisitor(DataVisitor& visitor) { visitor.visit(this); }
  // Clones of the clonable objects under the same keys; the rest are skipped.
  __Dictionary* clone() const override;

 private:
  __Dictionary() = default;
  DictElement* findString(const std::string& key) const;
  DictElement* findInt(intptr_t key) const;
  void insertString(Ref* object, const std::string& key);
  void insertInt(Ref* object, intptr_t key);
  void replace(DictElement* element, Ref* object, const std::string& stringKey, intptr_t intKey);

  DictElement* _elements = nullptr;
  KeyType _keyType = KeyType::Undecided;
};

}  // namespace gx
