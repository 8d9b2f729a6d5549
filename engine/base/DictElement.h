#pragma once
// One entry of a __Dictionary, linked into its uthash table. Only the dictionary and
// code that walks a dictionary's elements include this header.
#include <uthash.h>

#include <cstdint>

namespace gx {

class Ref;

struct DictElement {
  static constexpr int kMaxKeyLength = 256;

  char strKey[kMaxKeyLength + 1];  // string-keyed dictionaries; the last 256 characters of longer keys
  intptr_t intKey;                 // integer-keyed dictionaries
  Ref* object;                     // retained once by the dictionary
  UT_hash_handle hh;

  const char* getStrKey() const { return strKey; }
  intptr_t getIntKey() const { return intKey; }
  Ref* getObject() const { return object; }
  // The next element in insertion order, or null.
  DictElement* next() const { return static_cast<DictElement*>(hh.next); }
};

}  // namespace gx
