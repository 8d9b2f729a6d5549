#pragma once
#include <cstddef>

#include "framework/util/Exception.h"
#include "framework/util/RefShared.h"

namespace cdf {

// Where a null handle reports itself from.
constexpr const char* kHandleSourcePath = "../src/framework/util/handle";
constexpr int kHandleSourceLine = 28;

// Smart pointer over a CRefShared-derived object. Using it empty throws
// CNullHandleException instead of crashing.
template <typename T>
class CHandle {
 public:
  CHandle() = default;
  CHandle(std::nullptr_t) {}
  CHandle(T* p) : ptr_(p) { retainPtr(ptr_); }
  CHandle(const CHandle& other) : ptr_(other.ptr_) { retainPtr(ptr_); }
  // A move hands the reference over: no count changes.
  CHandle(CHandle&& other) noexcept : ptr_(other.ptr_) { other.ptr_ = nullptr; }
  template <typename U>
  CHandle(const CHandle<U>& other) : ptr_(other.get()) { retainPtr(ptr_); }
  ~CHandle() { releasePtr(ptr_); }

  CHandle& operator=(T* p) {
    if (p != ptr_) {
      retainPtr(p);  // the new object first: it may be kept alive only by the old one
      T* old = ptr_;
      ptr_ = p;
      releasePtr(old);
    }
    return *this;
  }
  CHandle& operator=(const CHandle& other) { return *this = other.ptr_; }
  CHandle& operator=(CHandle&& other) noexcept {
    if (this != &other) {
      T* old = ptr_;
      ptr_ = other.ptr_;
      other.ptr_ = nullptr;
      releasePtr(old);
    }
    return *this;
  }
  template <typename U>
  CHandle& operator=(const CHandle<U>& other) { return *this = other.get(); }

  // Drops the held object, if any.
  void release() {
    T* old = ptr_;
    ptr_ = nullptr;
    releasePtr(old);
  }

  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  T* get() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }

  // Checked narrowing: empty when the source is empty or not of type T.
  template <typename U>
  static CHandle dynamicCast(const CHandle<U>& from) {
    return CHandle(dynamic_cast<T*>(from.get()));
  }

 private:
  T* checked() const {
    if (!ptr_) throw CNullHandleException(kHandleSourcePath, kHandleSourceLine);
    return ptr_;
  }
  static void retainPtr(T* p) {
    if (p) static_cast<CRefShared*>(p)->retain();
  }
  static void releasePtr(T* p) {
    if (p) static_cast<CRefShared*>(p)->release();
  }

  T* ptr_ = nullptr;
};

template <typename T, typename U>
bool operator==(const CHandle<T>& a, const CHandle<U>& b) { return a.get() == b.get(); }
template <typename T, typename U>
bool operator!=(const CHandle<T>& a, const CHandle<U>& b) { return a.get() != b.get(); }
template <typename T, typename U>
bool operator<(const CHandle<T>& a, const CHandle<U>& b) { return a.get() < b.get(); }

}  // namespace cdf
