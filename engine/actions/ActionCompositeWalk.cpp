#include "actions/ActionCompositeWalk.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "actions/ActionComposite.h"
#include "base/Log.h"

namespace gx {

namespace {

// A Sequence or Spawn of exactly that class: its pairs are walked here. A
// class derived from them may override what it does, so it is called instead.
Sequence* walkedSequence(Action* action) {
  return typeid(*action) == typeid(Sequence) ? static_cast<Sequence*>(action) : nullptr;
}
Spawn* walkedSpawn(Action* action) { return typeid(*action) == typeid(Spawn) ? static_cast<Spawn*>(action) : nullptr; }

// The steps of the walks in progress on this thread. A walk that calls into
// another action which starts a walk of its own (a Repeat of a Sequence) works
// above it and leaves it as it found it.
std::vector<CompositeWalk::Step>& walkSteps() {
  static thread_local std::vector<CompositeWalk::Step> steps;
  return steps;
}

// One clone or reverse of a tree copies each action the tree shares once: the
// outermost copy keeps what it made until it returns, and a shared action's
// copy is shared the same way, so a chain that reuses its halves costs its
// length, not two to the power of its depth.
class ActionCopyMemo {
 public:
  using Made = std::unordered_map<const FiniteTimeAction*, FiniteTimeAction*>;
  explicit ActionCopyMemo(CompositeWalk::CopyKind kind) : kind_(static_cast<int>(kind)) {
    if (!open_[kind_]) {
      open_[kind_] = &made_;
      owner_ = true;
    }
  }
  ~ActionCopyMemo() {
    if (owner_) open_[kind_] = nullptr;
  }
  ActionCopyMemo(const ActionCopyMemo&) = delete;
  ActionCopyMemo& operator=(const ActionCopyMemo&) = delete;

  Made& made() { return *open_[kind_]; }

 private:
  static thread_local Made* open_[2];
  Made made_;
  int kind_;
  bool owner_ = false;
};

thread_local ActionCopyMemo::Made* ActionCopyMemo::open_[2] = {nullptr, nullptr};

FiniteTimeAction* copyOne(const FiniteTimeAction* action, CompositeWalk::CopyKind kind) {
  return static_cast<FiniteTimeAction*>(kind == CompositeWalk::CopyKind::kClone ? action->clone() : action->reverse());
}

// The two halves of a Sequence or Spawn; false for any other action. The root
// of a copy counts whatever its class below them: its own clone asked for it.
bool halvesOf(const FiniteTimeAction* action, bool root, const FiniteTimeAction* (&halves)[2], bool& sequence) {
  auto* mutableAction = const_cast<FiniteTimeAction*>(action);
  const Sequence* s = root ? dynamic_cast<const Sequence*>(action) : walkedSequence(mutableAction);
  if (s) {
    halves[0] = s->getAction(0);
    halves[1] = s->getAction(1);
    sequence = true;
    return true;
  }
  const Spawn* p = root ? dynamic_cast<const Spawn*>(action) : walkedSpawn(mutableAction);
  if (p) {
    halves[0] = p->getOne();
    halves[1] = p->getTwo();
    sequence = false;
    return true;
  }
  return false;
}

// The copy of a pair from the copies of its halves. A sequence's clone pairs a
// missing second half with an ExtraAction; its reverse plays the halves' reverses
// the other way round; a spawn pairs its halves' copies. Null when a half is
// missing in the original or the copy.
FiniteTimeAction* pairOfCopies(bool sequence, CompositeWalk::CopyKind kind, FiniteTimeAction* first,
                               FiniteTimeAction* second) {
  if (!sequence) return Spawn::createWithTwoActions(first, second);
  if (kind == CompositeWalk::CopyKind::kReverse) return Sequence::createWithTwoActions(second, first);
  if (!first) return nullptr;
  return Sequence::createWithTwoActions(first, second ? second : ExtraAction::create());
}

}  // namespace

// ---- start, update and stop ----------------------------------------------------------

void CompositeWalk::push(const Step& step) { walkSteps().push_back(step); }

template <class Expand>
void CompositeWalk::run(Action* root, Expand expand) {
  std::vector<Step>& steps = walkSteps();
  const size_t base = steps.size();
  // A callback inside may let go of the tree; it stays until the walk is over.
  root->retain();
  expand();
  while (steps.size() > base) {
    const Step step = steps.back();
    steps.pop_back();
    execute(step);
  }
  root->release();
}

void CompositeWalk::execute(const Step& step) {
  Action* action = step.action;
  switch (step.op) {
    case Op::kStart:
      if (Spawn* spawn = walkedSpawn(action)) {
        pushSpawnStart(spawn, step.target);
      } else if (Sequence* sequence = walkedSequence(action)) {
        sequence->Sequence::startWithTarget(step.target);  // starts neither half
      } else {
        action->startWithTarget(step.target);
      }
      break;
    case Op::kUpdate:
      if (Sequence* sequence = walkedSequence(action)) {
        pushSequenceUpdate(sequence, step.t);
      } else if (Spawn* spawn = walkedSpawn(action)) {
        pushSpawnUpdate(spawn, step.t);
      } else {
        action->update(step.t);
      }
      break;
    case Op::kStop:
      if (Sequence* sequence = walkedSequence(action)) {
        pushSequenceStop(sequence);
      } else if (Spawn* spawn = walkedSpawn(action)) {
        pushSpawnStop(spawn);
      } else {
        action->stop();
      }
      break;
    case Op::kOwnStop:
      action->Action::stop();
      break;
    case Op::kResume:
      resumeSequence(static_cast<Sequence*>(action), step.found, step.t);
      break;
    case Op::kSetLast:
      static_cast<Sequence*>(action)->last_ = step.found;
      break;
  }
}

// Steps are pushed in the reverse of the order they run in.
void CompositeWalk::pushSequenceUpdate(Sequence* sequence, float t) {
  // A sequence made without its actions refused its start: it has nothing to play.
  FiniteTimeAction* first = sequence->actions_[0];
  FiniteTimeAction* second = sequence->actions_[1];
  if (!first || !second) return;
  const float split = sequence->split_;
  const int last = sequence->last_;
  if (t < split) {
    push({Op::kResume, 0, split != 0 ? t / split : 1, sequence, nullptr});
    if (last == 1) {
      // Time went backwards into the first action.
      push({Op::kStop, 0, 0, second, nullptr});
      push({Op::kUpdate, 0, 0, second, nullptr});
    }
  } else {
    push({Op::kResume, 1, split == 1 ? 1 : (t - split) / (1 - split), sequence, nullptr});
    if (last == -1 || last == 0) {
      // The first action never ran (play it whole first) or is still running.
      push({Op::kStop, 0, 0, first, nullptr});
      push({Op::kUpdate, 0, 1, first, nullptr});
      if (last == -1) push({Op::kStart, 0, 0, first, sequence->target_});
    }
  }
}

void CompositeWalk::resumeSequence(Sequence* sequence, int found, float progress) {
  FiniteTimeAction* action = sequence->actions_[found];
  if (!action) return;
  const int last = sequence->last_;
  if (found == last && action->isDone()) return;
  push({Op::kSetLast, found, 0, sequence, nullptr});
  push({Op::kUpdate, 0, progress, action, nullptr});
  if (found != last) push({Op::kStart, 0, 0, action, sequence->target_});
}

void CompositeWalk::pushSequenceStop(Sequence* sequence) {
  push({Op::kOwnStop, 0, 0, sequence, nullptr});
  const int last = sequence->last_;
  if (last != -1 && sequence->actions_[last]) push({Op::kStop, 0, 0, sequence->actions_[last], nullptr});
}

void CompositeWalk::pushSpawnStart(Spawn* spawn, Node* target) {
  if (!target) {
    log("Spawn::startWithTarget error: target is nullptr!");
    return;
  }
  if (!spawn->one_ || !spawn->two_) {
    log("Spawn::startWithTarget error: _one or _two is nullptr!");
    return;
  }
  spawn->ActionInterval::startWithTarget(target);
  push({Op::kStart, 0, 0, spawn->two_, target});
  push({Op::kStart, 0, 0, spawn->one_, target});
}

void CompositeWalk::pushSpawnUpdate(Spawn* spawn, float t) {
  if (spawn->two_) push({Op::kUpdate, 0, t, spawn->two_, nullptr});
  if (spawn->one_) push({Op::kUpdate, 0, t, spawn->one_, nullptr});
}

void CompositeWalk::pushSpawnStop(Spawn* spawn) {
  push({Op::kOwnStop, 0, 0, spawn, nullptr});
  if (spawn->two_) push({Op::kStop, 0, 0, spawn->two_, nullptr});
  if (spawn->one_) push({Op::kStop, 0, 0, spawn->one_, nullptr});
}

void CompositeWalk::updateSequence(Sequence* sequence, float t) {
  run(sequence, [&] { pushSequenceUpdate(sequence, t); });
}
void CompositeWalk::stopSequence(Sequence* sequence) {
  run(sequence, [&] { pushSequenceStop(sequence); });
}
void CompositeWalk::startSpawn(Spawn* spawn, Node* target) {
  run(spawn, [&] { pushSpawnStart(spawn, target); });
}
void CompositeWalk::updateSpawn(Spawn* spawn, float t) {
  run(spawn, [&] { pushSpawnUpdate(spawn, t); });
}
void CompositeWalk::stopSpawn(Spawn* spawn) {
  run(spawn, [&] { pushSpawnStop(spawn); });
}

// ---- clone and reverse -----------------------------------------------------------------

FiniteTimeAction* CompositeWalk::copyOf(const FiniteTimeAction* action, CopyKind kind) {
  if (!action) return nullptr;
  ActionCopyMemo memo(kind);
  ActionCopyMemo::Made& made = memo.made();
  auto found = made.find(action);
  if (found != made.end()) return found->second;
  auto* mutableAction = const_cast<FiniteTimeAction*>(action);
  if (walkedSequence(mutableAction) || walkedSpawn(mutableAction)) return copyComposite(action, kind);
  FiniteTimeAction* copy = copyOne(action, kind);
  made.emplace(action, copy);
  return copy;
}

FiniteTimeAction* CompositeWalk::copyComposite(const FiniteTimeAction* root, CopyKind kind) {
  ActionCopyMemo memo(kind);
  ActionCopyMemo::Made& made = memo.made();
  // Post-order: a pair is made once both halves have their copies.
  struct Frame {
    const FiniteTimeAction* action;
    bool expanded;
  };
  std::vector<Frame> frames{{root, false}};
  while (!frames.empty()) {
    const Frame frame = frames.back();
    const FiniteTimeAction* action = frame.action;
    if (made.count(action)) {
      frames.pop_back();
      continue;
    }
    const FiniteTimeAction* halves[2] = {nullptr, nullptr};
    bool sequence = false;
    if (!halvesOf(action, action == root, halves, sequence)) {
      frames.pop_back();
      made.emplace(action, copyOne(action, kind));
      continue;
    }
    const bool whole = halves[0] && halves[1];
    if (!frame.expanded && whole) {
      frames.back().expanded = true;
      // The first half is copied first.
      if (!made.count(halves[1])) frames.push_back({halves[1], false});
      if (!made.count(halves[0])) frames.push_back({halves[0], false});
      continue;
    }
    frames.pop_back();
    made.emplace(action, whole ? pairOfCopies(sequence, kind, made[halves[0]], made[halves[1]]) : nullptr);
  }
  return made[root];
}

}  // namespace gx
