/*
 * A hash table of retained objects keyed by either strings or integers, not both: the first
 * accepted set call fixes the kind, and calls with the other kind are logged and ignored. Elements
 * are allocated with calloc and linked through uthash, whose head pointer is _elements. Lookups go
 * through findString and findInt, and every removal goes through removeObjectForElement, which
 * keeps unlinking, freeing and releasing in one order.
 */
#include "base/LegacyDictionary.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "base/DictElement.h"
#include "base/Log.h"

namespace gx {

namespace {

// Keys longer than an element can hold are kept (and looked up) by their tail.
std::string storedKey(const std::string& key) {
  // Two long keys with the same last kMaxKeyLength characters therefore name the same entry.
  if (key.size() <= DictElement::kMaxKeyLength) return key;
  return key.substr(key.size() - DictElement::kMaxKeyLength);
}

}  // namespace

__Dictionary* __Dictionary::create() {
  auto* dictionary = new (std::nothrow) __Dictionary();
  if (dictionary) dictionary->autorelease();
  return dictionary;
}

__Dictionary::~__Dictionary() { removeAllObjects(); }

unsigned int __Dictionary::count() const { return HASH_COUNT(_elements); }

DictElement* __Dictionary::findString(const std::string& key) const {
  const std::string stored = storedKey(key);
  DictElement* found = nullptr;
  // uthash compares raw bytes and length, so the length must be the one given to HASH_ADD, without
  // the terminator.
  HASH_FIND(hh, _elements, stored.c_str(), static_cast<unsigned>(stored.size()), found);
  return found;
}

DictElement* __Dictionary::findInt(intptr_t key) const {
  DictElement* found = nullptr;
  HASH_FIND(hh, _elements, &key, sizeof(key), found);
  return found;
}

// Does not look for an existing entry; callers check first, as uthash would accept a duplicate
// key. If allocation fails nothing is stored and the object is not retained.
void __Dictionary::insertString(Ref* object, const std::string& key) {
  auto* element = static_cast<DictElement*>(std::calloc(1, sizeof(DictElement)));
  if (!element) return;
  const std::string stored = storedKey(key);
  std::memcpy(element->strKey, stored.c_str(), stored.size() + 1);
  object->retain();
  element->object = object;
  // uthash keeps a pointer to the key inside the element, so the key must not change while the
  // element is in the table.
  HASH_ADD(hh, _elements, strKey, static_cast<unsigned>(stored.size()), element);
}

void __Dictionary::insertInt(Ref* object, intptr_t key) {
  auto* element = static_cast<DictElement*>(std::calloc(1, sizeof(DictElement)));
  if (!element) return;
  element->intKey = key;
  object->retain();
  element->object = object;
  HASH_ADD(hh, _elements, intKey, sizeof(intptr_t), element);
}

void __Dictionary::replace(DictElement* element, Ref* object, const std::string& stringKey, intptr_t intKey) {
  // Setting the same object again changes nothing, not even its reference count.
  if (element->object == object) return;
  // The old object survives until the new entry is in place.
  Ref* old = element->object;
  // With the dictionary as sole owner the count goes from 1 to 2 here, back to 1 on removal and to
  // 0 at the final release. A destructor that looks into the dictionary then finds the new entry.
  old->retain();
  removeObjectForElement(element);
  if (_keyType == KeyType::String) insertString(object, stringKey);
  else insertInt(object, intKey);
  old->release();
}

void __Dictionary::setObject(Ref* object, const std::string& key) {
  if (!object) return;
  if (_keyType == KeyType::Int) {
    log("__Dictionary: string key \"%s\" on an integer-keyed dictionary ignored", key.c_str());
    return;
  }
  // Stays set when the dictionary is emptied, since removal does not touch the key kind.
  _keyType = KeyType::String;
  if (DictElement* element = findString(key)) replace(element, object, key, 0);
  else insertString(object, key);
}

void __Dictionary::setObjectForIntKey(Ref* object, intptr_t key) {
  if (!object) return;
  if (_keyType == KeyType::String) {
    log("__Dictionary: integer key %ld on a string-keyed dictionary ignored", static_cast<long>(key));
    return;
  }
  _keyType = KeyType::Int;
  if (DictElement* element = findInt(key)) replace(element, object, std::string(), key);
  else insertInt(object, key);
}

Ref* __Dictionary::objectForKey(const std::string& key) const {
  if (_keyType != KeyType::String || !_elements) return nullptr;
  DictElement* element = findString(key);
  return element ? element->object : nullptr;
}

void __Dictionary::removeObjectForKey(const std::string& key) {
  if (_keyType != KeyType::String || !_elements) return;
  // A key that is not found arrives as null and is ignored there.
  removeObjectForElement(findString(key));
}

void __Dictionary::removeObjectForElement(DictElement* element) {
  if (!element) return;
  // Unlinking needs the element's own links and the release needs its object, so both come before
  // or around the free: unlink, save the pointer, then free.
  HASH_DEL(_elements, element);
  Ref* object = element->object;
  std::free(element);
  object->release();  // after the table is consistent: a destructor may come back here
}

void __Dictionary::removeAllObjects() {
  // Always take the current head, so releases that change the table are safe.
  while (_elements) removeObjectForElement(_elements);
}

// Clones the objects, not just the table; entries whose object is not Clonable, or whose clone is
// null or no Ref, are left out. The copy takes its key kind from the first entry set.
__Dictionary* __Dictionary::clone() const {
  __Dictionary* copy = create();
  if (!copy) return nullptr;
  for (DictElement* element = _elements; element; element = element->next()) {
    auto* clonable = dynamic_cast<Clonable*>(element->object);
    if (!clonable) continue;
    auto* cloned = dynamic_cast<Ref*>(clonable->clone());
    if (!cloned) continue;
    // The stored key is already cut to length, so passing it through setObject again leaves it
    // unchanged.
    if (_keyType == KeyType::String) copy->setObject(cloned, element->strKey);
    else copy->setObjectForIntKey(cloned, element->intKey);
  }
  return copy;
}

}  // namespace gx
