#pragma once
// Sequences and Spawns made from a list nest one pair per entry, so a list of
// a hundred thousand actions is a tree as deep. Starting, updating, stopping and
// copying such a tree walk it with an explicit stack, one step per pair, in the
// order the nested calls would take; any other action inside is called as usual.
// Internal to the composites (ActionComposite.cpp).
#include <cstddef>
#include <cstdint>

namespace gx {

class Action;
class FiniteTimeAction;
class Node;
class Sequence;
class Spawn;

class CompositeWalk {
 public:
  static void updateSequence(Sequence* sequence, float t);
  static void stopSequence(Sequence* sequence);
  static void startSpawn(Spawn* spawn, Node* target);
  static void updateSpawn(Spawn* spawn, float t);
  static void stopSpawn(Spawn* spawn);

  enum class CopyKind : uint8_t { kClone = 0, kReverse = 1 };
  // The clone or reverse of `root`, a Sequence or Spawn (whatever its class
  // below); each action the tree shares is copied once.
  static FiniteTimeAction* copyComposite(const FiniteTimeAction* root, CopyKind kind);
  // The clone or reverse of any action, sharing the copies of the copy in progress.
  static FiniteTimeAction* copyOf(const FiniteTimeAction* action, CopyKind kind);

  enum class Op : uint8_t { kStart, kUpdate, kStop, kOwnStop, kResume, kSetLast };
  struct Step {
    Op op;
    int found;  // kResume, kSetLast: the half of the sequence
    float t;    // kUpdate, kResume: the progress
    Action* action;
    Node* target;  // kStart
  };

 private:
  template <class Expand>
  static void run(Action* root, Expand expand);
  static void execute(const Step& step);
  static void push(const Step& step);
  static void pushSequenceUpdate(Sequence* sequence, float t);
  static void resumeSequence(Sequence* sequence, int found, float progress);
  static void pushSequenceStop(Sequence* sequence);
  static void pushSpawnStart(Spawn* spawn, Node* target);
  static void pushSpawnUpdate(Spawn* spawn, float t);
  static void pushSpawnStop(Spawn* spawn);
};

}  // namespace gx
