/*
 * Builds the out-of-line half of the bound test classes. BindBase's calls leave a short text in
 * `last`, and the destructors of BindBase and BindPlain raise static counters, so a test can
 * compare what a script passed, and which objects died, with what it expects. Nothing here resets
 * the counters, so they run on from one test to the next.
 */
#include "BindgenFixture.h"

namespace gx::test {

int BindBase::destroyed = 0;
int BindBase::touched = 0;
int BindPlain::destroyed = 0;

namespace {
BindSingleton* g_bindSingleton = nullptr;
}  // namespace

BindBase* BindBase::create() {
  auto* made = new BindBase();
  made->autorelease();
  return made;
}

BindBase::~BindBase() { ++destroyed; }

void BindBase::configure(int a, int b, bool c) {
  last = std::to_string(a) + " " + std::to_string(b) + " " + (c ? "true" : "false");
}

Ref* BindBase::getHidden() {
  auto* hidden = new BindHidden();
  hidden->autorelease();
  return hidden;
}

void BindBase::takeText(const std::string& text, const Vec2* points, int count) {
  // The point array is read only when count is above zero, so a null `points` with count 0 is
  // fine; otherwise only the last y is recorded.
  last = text + " " + std::to_string(count) + (count > 0 ? " " + std::to_string(points[count - 1].y) : "");
}

namespace {
std::string bindgenFixtureDescribe(const char* what, BindBase* const* begin, BindBase* const* end) {
  std::string text = what;
  for (auto* it = begin; it != end; ++it) {
    // x is cut to an int: x 2.9 with one reference adds " 2/1".
    text += " " + std::to_string(static_cast<int>((*it)->getX())) + "/" + std::to_string((*it)->getReferenceCount());
  }
  return text;
}
}  // namespace

void BindBase::takeList(const std::vector<BindBase*>& list) {
  last = bindgenFixtureDescribe("list", list.data(), list.data() + list.size());
}

void BindBase::takeHeld(const Vector<BindBase*>& list, int tag) {
  // The copy holds bare pointers and adds no reference, so the counts are those the caller's list
  // gave.
  const std::vector<BindBase*> plain(list.begin(), list.end());
  last = bindgenFixtureDescribe(("held " + std::to_string(tag)).c_str(), plain.data(), plain.data() + plain.size());
}

Value BindBase::getValue(int kind) const {
  switch (kind) {
    case 1: return Value(static_cast<unsigned char>(7));
    case 2: return Value(7);
    case 3: return Value("seven");
    default: return Value();
  }
}

BindSingleton* BindSingleton::getInstance() {
  // After destroyInstance() the next call makes a new object, whose hits start at 0 again.
  if (!g_bindSingleton) g_bindSingleton = new BindSingleton();
  return g_bindSingleton;
}

BindSingleton* BindSingleton::peekInstance() { return g_bindSingleton; }

void BindSingleton::destroyInstance() {
  delete g_bindSingleton;
  g_bindSingleton = nullptr;
}

}  // namespace gx::test
