// The C-style arrays, __Array, __Dictionary and the boxed values.
#include <string>
#include <vector>

#include "BaseFixture.h"
#include "base/CArray.h"
#include "base/DictElement.h"
#include "base/LegacyArray.h"
#include "base/LegacyDictionary.h"
#include "base/LegacyValues.h"
#include "platform/FileUtils.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

class LegacyContainers : public BaseTest {
 protected:
  // Objects made by create() keep a pool reference until this runs, so tests that use them call it
  // at the end.
  void clearPool() { PoolManager::getInstance()->getCurrentPool()->clear(); }
};

// A probe that appends its name to a shared list when it dies.
class Named : public Ref {
 public:
  // deaths may be null. onDeath runs inside the destructor, after the name is recorded, so it can
  // look at a container in the middle of a removal.
  Named(std::string name, std::vector<std::string>* deaths, std::function<void()> onDeath = nullptr)
      : name_(std::move(name)), deaths_(deaths), onDeath_(std::move(onDeath)) {}
  ~Named() override {
    if (deaths_) deaths_->push_back(name_);
    if (onDeath_) onDeath_();
  }

 private:
  std::string name_;
  std::vector<std::string>* deaths_;
  std::function<void()> onDeath_;
};

// Copies the slots in use, up to count. Those between count and capacity are not part of the
// result.
std::vector<intptr_t> values(const gxCArray* array) {
  return std::vector<intptr_t>(array->items, array->items + array->count);
}

// A requested capacity of 0 becomes 7. The array grows one step before it has to: the seventh
// insertion finds 6 values in 7 slots and would fill the array, so the capacity doubles to 14
// first.
TEST_F(LegacyContainers, ValueArrayDoublesBeforeItWouldBecomeFull) {
  gxCArray* array = gxCArrayNew(0);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->capacity, 7);
  // Rows: the count before the insertion and the capacity after it.
  const int64_t capacityAfter[] = {7, 7, 7, 7, 7, 7, 14, 14};
  for (int64_t i = 0; i < 8; ++i) {
    gxCArrayInsertValueAtIndex(array, 10 + i, array->count);
    EXPECT_EQ(array->count, i + 1);
    EXPECT_EQ(array->capacity, capacityAfter[i]) << "insertion " << i + 1;
  }

  // Inserting at 1 gives 10, 99, 11 and so on, with the later values moved up. Removing index 0
  // then moves them down again, which leaves 99 in front.
  gxCArrayInsertValueAtIndex(array, 99, 1);
  gxCArrayRemoveValueAtIndex(array, 0);
  EXPECT_EQ(values(array), (std::vector<intptr_t>{99, 11, 12, 13, 14, 15, 16, 17}));
  // Indices outside the array change nothing.
  gxCArrayInsertValueAtIndex(array, 5, array->count + 1);
  // An index equal to count is valid for an insertion, where it appends, but lies one past the end
  // for a removal.
  gxCArrayRemoveValueAtIndex(array, array->count);
  gxCArrayRemoveValueAtIndex(array, -1);
  EXPECT_EQ(array->count, 8);
  gxCArrayFree(array);
  gxCArrayFree(nullptr);
}

// Appending retains, so the counts reach 2. Once the test has released its own references the
// array is the sole owner, and each removal destroys its object at once, which makes the order of
// releases visible in deaths.
TEST_F(LegacyContainers, ObjectArrayRetainsOnceAndReleasesInTheStatedOrder) {
  std::vector<std::string> deaths;
  auto* a = new Named("a", &deaths);
  auto* b = new Named("b", &deaths);
  auto* c = new Named("c", &deaths);

  gxArray* array = gxArrayNew(0);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->capacity, 7);
  EXPECT_EQ(array->items[6], nullptr);  // zero-filled
  for (Ref* r : {a, b, c}) gxArrayAppendObjectWithResize(array, r);
  EXPECT_EQ(a->getReferenceCount(), 2u);
  EXPECT_EQ(gxArrayGetIndexOfObject(array, c), 2);
  for (Ref* r : {a, b, c}) r->release();

  gxArrayRemoveObjectAtIndex(array, 1);  // middle of [a, b, c]
  EXPECT_EQ(deaths, std::vector<std::string>{"b"});
  ASSERT_EQ(array->count, 2);
  EXPECT_EQ(array->items[0], a);
  EXPECT_EQ(array->items[1], c);
  EXPECT_FALSE(gxArrayContainsObject(array, b));

  gxArrayRemoveAllObjects(array);  // last first
  EXPECT_EQ(deaths, (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(array->capacity, 7);
  // The pointer itself is set to null, so the second call below receives null and has nothing to
  // free.
  gxArrayFree(array);
  EXPECT_EQ(array, nullptr);
  gxArrayFree(array);
}

TEST_F(LegacyContainers, ObjectArrayGrowthAndArrayOperations) {
  int deaths = 0;
  auto* a = new Probe(&deaths);
  auto* b = new Probe(&deaths);
  gxArray* array = gxArrayNew(2);
  gxArray* other = gxArrayNew(0);

  EXPECT_TRUE(gxArrayEnsureExtraCapacity(array, 5));
  // The capacity doubles until the count plus the extra room fits: 0 + 5 needs more than 4, so it
  // stops at 8.
  EXPECT_EQ(array->capacity, 8);  // 2 -> 4 -> 8
  for (Ref* r : {a, b, a}) gxArrayAppendObject(array, r);
  gxArrayAppendObject(other, a);
  gxArrayAppendArrayWithResize(other, array);  // [a, a, b, a]
  EXPECT_EQ(other->count, 4);
  // One reference is the test's, two come from array holding [a, b, a], and three from other
  // holding [a, a, b, a].
  EXPECT_EQ(a->getReferenceCount(), 6u);

  // Each entry of other takes out at most one match, so duplicates in the second list count
  // separately.
  gxArrayRemoveArray(array, other);  // removes a, a, b, then finds no third a
  EXPECT_EQ(array->count, 0);

  gxArrayAppendObject(array, a);
  gxArrayAppendObject(array, b);
  gxArrayAppendObject(array, a);
  gxArray* once = gxArrayNew(1);
  gxArrayAppendObject(once, a);
  // once names a a single time, so [a, b, a] loses its first entry and the later a moves up behind
  // b.
  gxArrayRemoveArray(array, once);  // only the first occurrence
  ASSERT_EQ(array->count, 2);
  EXPECT_EQ(array->items[0], b);
  EXPECT_EQ(array->items[1], a);

  // The three references are the test's, the one in other, and the one array held before this
  // call. That last one now has no owner, so the release below gives it back by hand.
  gxArrayRemoveObject(array, b, false);  // taken out without a release
  EXPECT_EQ(b->getReferenceCount(), 3u);
  b->release();

  for (gxArray* x : {array, other, once}) gxArrayFree(x);
  // With the arrays freed, a count of 1 is the test's own reference, which shows that neither
  // object was released too often or too rarely.
  EXPECT_EQ(a->getReferenceCount(), 1u);
  EXPECT_EQ(b->getReferenceCount(), 1u);
  a->release();
  b->release();
  EXPECT_EQ(deaths, 2);
}

// Looks for itself in the array while it is being destroyed.
class SelfChecker : public Ref {
 public:
  // Both pointers are borrowed, so the array and the vector have to outlive the object.
  SelfChecker(const gxArray* array, std::vector<bool>* seen) : array_(array), seen_(seen) {}
  // Records true if the array still lists the object at this moment, that is, if it released the
  // object before taking it out.
  ~SelfChecker() override { seen_->push_back(gxArrayContainsObject(array_, this)); }

 private:
  const gxArray* array_;
  std::vector<bool>* seen_;
};

// The array is the sole owner after the release in the loop, so the removals run the destructors.
// One object goes through removal by index and two through removal of all, which covers both
// paths. A true in seen would mean that a destructor could reach a dying object through the array.
TEST_F(LegacyContainers, ReleasedObjectNeverSeesItselfInTheArray) {
  gxArray* array = gxArrayNew(0);
  std::vector<bool> seen;
  for (int i = 0; i < 3; ++i) {
    auto* object = new SelfChecker(array, &seen);
    gxArrayAppendObject(array, object);
    object->release();
  }
  gxArrayRemoveObjectAtIndex(array, 1);
  gxArrayRemoveAllObjects(array);
  EXPECT_EQ(seen, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(array->count, 0);
  gxArrayFree(array);
}

// plain offers no clone, so it is dropped from the copy without an error, and its slot is not
// filled with null: the copy has one entry, not two.
TEST_F(LegacyContainers, ArrayCloneCopiesOnlyClonableObjects) {
  __Array* array = __Array::create();
  EXPECT_EQ(array->capacity(), 7);
  auto* text = __String::create("abc");
  auto* plain = new Probe(nullptr);
  array->addObject(text);
  array->addObject(plain);
  array->addObject(nullptr);  // ignored
  plain->release();
  EXPECT_EQ(array->count(), 2);

  __Array* copy = array->clone();
  ASSERT_EQ(copy->count(), 1);
  // The copy is sized by the source's count of 2, not by its capacity of 7 or by the single object
  // that was cloned. An empty source gives 1, as checked below.
  EXPECT_EQ(copy->capacity(), 2);
  auto* cloned = dynamic_cast<__String*>(copy->getObjectAtIndex(0));
  ASSERT_NE(cloned, nullptr);
  EXPECT_NE(cloned, text);
  EXPECT_STREQ(cloned->getCString(), "abc");
  EXPECT_EQ(cloned->getReferenceCount(), 2u);  // the copy's retain and the pending autorelease

  EXPECT_EQ(__Array::createWithCapacity(0)->capacity(), 7);
  EXPECT_EQ(__Array::create()->clone()->capacity(), 1);
  clearPool();
}

// The key type is decided by the first entry stored. Before that, a lookup returns null and a
// removal does nothing, and neither of them settles the type.
TEST_F(LegacyContainers, DictionaryReplacementCountsAndOrder) {
  __Dictionary* dict = __Dictionary::create();
  EXPECT_EQ(dict->objectForKey("k"), nullptr);  // undecided: no table yet
  EXPECT_EQ(dict->getKeyType(), __Dictionary::KeyType::Undecided);
  dict->removeObjectForKey("k");

  std::vector<std::string> deaths;
  Ref* replacement = nullptr;
  // Starts as a marker that is neither null nor a real object, so a callback that never ran can be
  // told from a lookup that found nothing.
  Ref* seenAtDeath = reinterpret_cast<Ref*>(1);
  auto* first = new Named("first", &deaths, [&] { seenAtDeath = dict->objectForKey("k"); });
  replacement = new Named("second", &deaths);

  dict->setObject(first, "k");
  EXPECT_EQ(first->getReferenceCount(), 2u);
  dict->setObject(first, "k");  // same object: nothing
  EXPECT_EQ(first->getReferenceCount(), 2u);
  first->release();

  // The dictionary holds the last reference to first, so replacing it runs the callback in the
  // middle of setObject(). The lookup made there must already find the new object, which means the
  // entry is switched before the old object is released.
  dict->setObject(replacement, "k");  // releases the first exactly once; it dies now
  EXPECT_EQ(deaths, std::vector<std::string>{"first"});
  EXPECT_EQ(seenAtDeath, replacement);  // the new entry was in place first
  EXPECT_EQ(replacement->getReferenceCount(), 2u);
  EXPECT_EQ(dict->objectForKey("k"), replacement);
  replacement->release();

  for (const char* key : {"c", "a", "b"}) {
    auto* named = new Named(key, &deaths);
    dict->setObject(named, key);
    named->release();
  }
  std::vector<std::string> walk;
  // The walk follows insertion order, not key order. "k" keeps its first place although its object
  // was replaced.
  for (DictElement* e = dict->getElements(); e; e = e->next()) walk.push_back(e->getStrKey());
  EXPECT_EQ(walk, (std::vector<std::string>{"k", "c", "a", "b"}));

  dict->removeObjectForKey("missing");
  dict->removeObjectForKey("a");
  EXPECT_EQ(dict->count(), 3u);
  dict->removeAllObjects();  // insertion order
  // "first" and "a" died earlier. Clearing then goes through the remaining keys k, c and b in
  // insertion order, and the object under "k" is named "second".
  EXPECT_EQ(deaths, (std::vector<std::string>{"first", "a", "second", "c", "b"}));
  EXPECT_EQ(dict->count(), 0u);
  EXPECT_EQ(dict->getKeyType(), __Dictionary::KeyType::String);  // stays decided
  dict->setObjectForIntKey(__Integer::create(1), 1);              // the other kind is ignored
  EXPECT_EQ(dict->count(), 0u);
  clearPool();
}

// The key has 356 characters, and the stored one is its last 256, so the x part is gone. Storing,
// looking up and removing have to shorten the key in the same way, otherwise the second
// setObject() would add another entry and the removal would find none.
TEST_F(LegacyContainers, DictionaryLongKeysAreKeptByTheirTail) {
  __Dictionary* dict = __Dictionary::create();
  const std::string longKey = std::string(100, 'x') + std::string(256, 'y');
  dict->setObject(__Integer::create(1), longKey);
  ASSERT_NE(dict->getElements(), nullptr);
  EXPECT_EQ(std::string(dict->getElements()->getStrKey()), std::string(256, 'y'));
  EXPECT_NE(dict->objectForKey(longKey), nullptr);
  dict->setObject(__Integer::create(2), longKey);  // replaces rather than adding a twin
  EXPECT_EQ(dict->count(), 1u);
  dict->removeObjectForKey(longKey);
  EXPECT_EQ(dict->count(), 0u);
  clearPool();
}

// Cloning copies the objects and not just the pointers, so the text is equal while its address
// differs. The entry whose object cannot be cloned is left out along with its key, so three
// entries become two.
TEST_F(LegacyContainers, DictionaryCloneKeepsKeysAndSkipsNonClonables) {
  __Dictionary* byName = __Dictionary::create();
  auto* plain = new Probe(nullptr);
  byName->setObject(__String::create("text"), "s");
  byName->setObject(plain, "p");
  byName->setObject(__Integer::create(7), "i");
  plain->release();

  __Dictionary* copy = byName->clone();
  EXPECT_EQ(copy->count(), 2u);
  EXPECT_EQ(copy->objectForKey("p"), nullptr);
  auto* s = dynamic_cast<__String*>(copy->objectForKey("s"));
  ASSERT_NE(s, nullptr);
  EXPECT_NE(s, byName->objectForKey("s"));
  EXPECT_STREQ(s->getCString(), "text");
  EXPECT_EQ(dynamic_cast<__Integer*>(copy->objectForKey("i"))->getValue(), 7);

  __Dictionary* byNumber = __Dictionary::create();
  byNumber->setObjectForIntKey(__Double::create(2.5), -4);
  byNumber->setObjectForIntKey(__Bool::create(true), 9);
  // The integer keys above have decided the type, so this string key is ignored and never reaches
  // the copy.
  byNumber->setObject(__Integer::create(1), "ignored");
  __Dictionary* numberCopy = byNumber->clone();
  EXPECT_EQ(numberCopy->getKeyType(), __Dictionary::KeyType::Int);
  std::vector<intptr_t> keys;
  for (DictElement* e = numberCopy->getElements(); e; e = e->next()) keys.push_back(e->getIntKey());
  EXPECT_EQ(keys, (std::vector<intptr_t>{-4, 9}));
  // The cast relies on insertion order: the first element is the one stored under -4, which holds
  // the __Double.
  EXPECT_DOUBLE_EQ(static_cast<__Double*>(numberCopy->getElements()->getObject())->getValue(), 2.5);

  // A dictionary whose key type was never decided can be cloned too and gives an empty one.
  EXPECT_EQ(__Dictionary::create()->clone()->count(), 0u);
  clearPool();
}

// Equality needs the same class as well as the same text, and null is accepted and compares
// unequal. A file that cannot be found gives an empty string object and not null, so callers
// cannot tell it from an empty file by the pointer.
TEST_F(LegacyContainers, StringEqualityAndFileContents) {
  auto* abc = __String::create("abc");
  EXPECT_TRUE(abc->isEqual(__String::create("abc")));
  EXPECT_FALSE(abc->isEqual(__String::create("abcd")));
  EXPECT_FALSE(abc->isEqual(__Integer::create(3)));
  EXPECT_FALSE(abc->isEqual(nullptr));

  TempDir dir;
  const std::string path = dir.write("note.txt", "from disk");
  EXPECT_EQ(__String::createWithContentsOfFile(path)->getString(), "from disk");
  auto* missing = __String::createWithContentsOfFile(dir.path() + "missing.txt");
  ASSERT_NE(missing, nullptr);
  EXPECT_STREQ(missing->getCString(), "");
  FileUtils::destroyInstance();
  clearPool();
}

TEST_F(LegacyContainers, VisitorSeesTheObjectsOwnType) {
  // Each overload adds its own letter, so a class that passed itself on as another type would
  // change the string. Capitals stand for the two containers, which keeps __Double apart from
  // __Dictionary.
  struct Recorder : DataVisitor {
    std::string seen;
    void visit(const __Bool*) override { seen += "b"; }
    void visit(const __Integer*) override { seen += "i"; }
    void visit(const __Double*) override { seen += "d"; }
    void visit(const __String*) override { seen += "s"; }
    void visit(const __Array*) override { seen += "A"; }
    void visit(const __Dictionary*) override { seen += "D"; }
  } recorder;
  __Bool::create(true)->acceptVisitor(recorder);
  __Integer::create(1)->acceptVisitor(recorder);
  __Double::create(1)->acceptVisitor(recorder);
  __String::create("")->acceptVisitor(recorder);
  __Array::create()->acceptVisitor(recorder);
  __Dictionary::create()->acceptVisitor(recorder);
  EXPECT_EQ(recorder.seen, "bidsAD");
  clearPool();
}

}  // namespace
}  // namespace gx::test
