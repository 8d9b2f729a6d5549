/*
 * Keeps plain pointers in a std::vector and pairs each stored entry with one reference on its
 * object. Copy assignment builds a temporary and swaps with it, so the old elements are released
 * when that temporary dies; destruction and move assignment go through clear(). Accessors hand out
 * pointers without an extra retain, so a caller that needs the object for longer than its entry
 * must take its own reference.
 */
#pragma once
// A vector of reference-counted objects that holds a reference to each element:
// appending retains, removal, clearing and destruction release. Copies retain
// every element again; moves hand the references over.
#include <sys/types.h>

#include <utility>
#include <vector>

namespace gx {

template <class T>
class Vector {
 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  Vector() = default;
  ~Vector() { clear(); }
  Vector(const Vector& other) : data_(other.data_) { retainAll(); }
  Vector(Vector&& other) noexcept : data_(std::move(other.data_)) { other.data_.clear(); }
  Vector& operator=(const Vector& other) {
    if (this != &other) {
      Vector copy(other);
      swap(copy);
    }
    return *this;
  }
  Vector& operator=(Vector&& other) noexcept {
    if (this != &other) {
      clear();
      data_ = std::move(other.data_);
      other.data_.clear();
    }
    return *this;
  }

  // Null elements are not stored.
  void pushBack(T object) {
    if (!object) return;
    data_.push_back(object);
    object->retain();
  }
  void eraseObject(T object) {
    for (auto it = data_.begin(); it != data_.end(); ++it) {
      if (*it == object) {
        // Removes the first match; duplicates further on keep their entries and references. The
        // entry goes before the release, which may destroy the object and run code that looks at
        // this vector.
        data_.erase(it);
        object->release();
        return;
      }
    }
  }
  // Empties the list before the first release, so a destructor that reaches back into this vector
  // does not find released elements.
  void clear() {
    std::vector<T> old;
    old.swap(data_);
    for (auto it = old.rbegin(); it != old.rend(); ++it) (*it)->release();
  }
  void swap(Vector& other) noexcept { data_.swap(other.data_); }

  ssize_t size() const { return static_cast<ssize_t>(data_.size()); }
  bool empty() const { return data_.empty(); }
  T at(ssize_t index) const { return data_[static_cast<size_t>(index)]; }
  bool contains(T object) const {
    for (T element : data_) {
      if (element == object) return true;
    }
    return false;
  }

  const_iterator begin() const { return data_.begin(); }
  const_iterator end() const { return data_.end(); }

 private:
  void retainAll() {
    for (T element : data_) element->retain();
  }
  std::vector<T> data_;
};

}  // namespace gx
