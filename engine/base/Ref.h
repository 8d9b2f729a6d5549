#pragma once

#include <cstdint>

namespace gx {

class Ref;

// A scheduler selector: a member function of a Ref subclass taking the time step.
typedef void (Ref::*SEL_SCHEDULE)(float);
#define GX_SCHEDULE_SELECTOR(_SELECTOR) static_cast<gx::SEL_SCHEDULE>(&_SELECTOR)

// Base of every engine object: an intrusive reference count plus the hooks the
// script world and the live-object set need. Objects start with a count of 1
// owned by their creator.
class Ref {
 public:
  virtual ~Ref();

  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++referenceCount_; }
  // Drops one reference; the last one destroys the object.
  void release();
  // Hands one pending release to the current autorelease pool; the count is unchanged.
  Ref* autorelease();
  uint32_t getReferenceCount() const { return referenceCount_; }

  // Process-wide serial number, 1 for the first object, never reused.
  uint32_t getObjectId() const { return objectId_; }

  // Identity in the script world: 0 until the script bridge first hands the object out.
  int getScriptId() const { return scriptId_; }
  void setScriptId(int id) { scriptId_ = id; }
  void* getScriptObject() const { return scriptObject_; }
  void setScriptObject(void* object) { scriptObject_ = object; }
  bool isRooted() const { return rooted_; }
  void setRooted(bool rooted) { rooted_ = rooted; }

  bool isInLiveSet() const { return liveSetMarker_; }

 protected:
  Ref();

 private:
  friend class RefLiveSet;

  uint32_t referenceCount_ = 1;
  bool liveSetMarker_ = false;
  uint32_t objectId_;
  int scriptId_ = 0;
  void* scriptObject_ = nullptr;
  bool rooted_ = false;
};

}  // namespace gx
