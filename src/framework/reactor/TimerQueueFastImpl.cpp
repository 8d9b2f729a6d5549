/*
 * Keeps timers in two indexes: _timeMap lists the nodes due at each instant, in time order, and
 * _handlerMap finds a handler's live timers for cancelling. Cancelling only marks a node and takes
 * it out of _handlerMap; it stays in _timeMap until its instant expires or purge sweeps it. expire
 * takes due instants out under _lock and calls the handlers without it, so they may schedule and
 * cancel freely. Nodes are reference counted and return to a free list guarded by _freeLock, which
 * may be taken while _lock is held, so never the other way round.
 */
#include "framework/reactor/TimerQueueFastImpl.h"

#include <cassert>

#include "ReactorCounters.h"

namespace cdf {

CCountHandler& fastEventHandlerCounter() {
  // Never destroyed, so a queue torn down during process exit can still count its timers down.
  static CCountHandler* counter = new CCountHandler("FastEventHandler");
  return *counter;
}

CCountHandler& timerEventCounter() {
  static CCountHandler* counter = new CCountHandler("CountTimerEvent");
  return *counter;
}

bool CTimerQueueFastImpl::CTimeNode::release() {
  // An owned node is pooled, so the base keeps it; an unowned one may be gone after.
  CTimerQueueFastImpl* owner = _owner;
  if (!CRefShared::release()) return false;
  if (owner) owner->giveBack(this);
  return true;
}

CTimerQueueFastImpl::CTimerQueueFastImpl() : _freeNodes(kFreeListSize, nullptr) {}

CTimerQueueFastImpl::~CTimerQueueFastImpl() {
  {
    CAutoLightLock guard(_lock);
    // Nodes still referenced die normally from now on instead of coming back here.
    for (auto& [time, nodes] : _timeMap) {
      for (NodePtr& node : *nodes) {
        if (!node) continue;
        node->_owner = nullptr;
        node->setPooled(false);
      }
    }
    // A cancelled node is only in _timeMap, and a node whose instant is being expired may be only
    // here, so both maps are walked. Just the entries here count as live timers.
    for (auto& [handler, node] : _handlerMap) {
      node->_owner = nullptr;
      node->setPooled(false);
      --fastEventHandlerCounter().count;  // its timers end with the queue
    }
  }
  _handlerMap.clear();
  for (auto& [time, nodes] : _timeMap) delete nodes;
  _timeMap.clear();
  CAutoLightLock guard(_freeLock);
  for (int32_t i = 0; i < _freeCount; ++i) delete _freeNodes[i];
  _freeCount = 0;
}

CTimerQueueFastImpl::CTimeNode* CTimerQueueFastImpl::takeNode() {
  CTimeNode* node = nullptr;
  {
    CAutoLightLock guard(_freeLock);
    if (_freeCount > 0) {
      node = _freeNodes[--_freeCount];
      _freeNodes[_freeCount] = nullptr;
    }
  }
  if (!node) node = new CTimeNode();
  node->setPooled(true);
  node->_owner = this;
  // A recycled node may still carry the mark from its last timer.
  node->_isDelete = false;
  return node;
}

void CTimerQueueFastImpl::giveBack(CTimeNode* node) {
  node->setPooled(false);
  // Let go before _freeLock is taken, as this may run the handler's destructor.
  node->_handler.release();
  node->_owner = nullptr;
  CAutoLightLock guard(_freeLock);
  if (_freeCount < static_cast<int32_t>(_freeNodes.size())) {
    _freeNodes[_freeCount++] = node;
  } else {
    delete node;
  }
}

int CTimerQueueFastImpl::schedule(const CHandle<IEventHandler>& handler, const void* act, const CInterval& delay,
                                  const CInterval& interval) {
  if (interval.getTotalMill() < 0) return -1;
  return scheduleAt(handler, act, now() + delay, interval);
}

int CTimerQueueFastImpl::scheduleAt(const CHandle<IEventHandler>& handler, const void* act, const CDateTime& time,
                                    const CInterval& interval) {
  // A zero interval makes a one-shot timer; a negative one is refused.
  if (interval.getTotalMill() < 0) return -1;
  NodePtr node(takeNode());
  // Filled in before _lock is taken: no other thread can reach the node until it is in the maps.
  node->_time = time;
  node->_act = act;
  node->_interval = interval.getTotalMill();
  node->_handler = handler;
  CAutoLightLock guard(_lock);
  ++fastEventHandlerCounter().count;
  _handlerMap.emplace(handler.get(), node);
  insertTime(node);
  return 1;
}

void CTimerQueueFastImpl::insertTime(const NodePtr& node) {
  NodeVector*& nodes = _timeMap[node->_time];
  if (!nodes) nodes = new NodeVector();
  nodes->push_back(node);
}

int CTimerQueueFastImpl::cancel(IEventHandler* handler, const void* act) { return cancelWhere(handler, false, act); }

int CTimerQueueFastImpl::cancelAll(IEventHandler* handler) { return cancelWhere(handler, true, nullptr); }

// With anyAct false the act must match exactly, so a null act cancels only timers scheduled with
// null. Returns how many were cancelled. A handler call that expire has already started is not
// waited for.
int CTimerQueueFastImpl::cancelWhere(IEventHandler* handler, bool anyAct, const void* act) {
  int cancelled = 0;
  // Handlers are let go after the walk: dropping the last reference may run a
  // destructor that cancels timers of its own.
  std::vector<CHandle<IEventHandler>> dropped;
  {
    CAutoLightLock guard(_lock);
    auto [it, end] = _handlerMap.equal_range(handler);
    while (it != end) {
      CTimeNode* node = it->second.get();
      if (!anyAct && node->_act != act) {
        ++it;
        continue;
      }
      assert(!node->_isDelete);
      node->_isDelete = true;
      dropped.push_back(node->_handler);
      node->_handler.release();
      // Counts marked nodes still held for their instant; purge uses it to decide when a sweep
      // pays.
      ++_deletedCount;
      --fastEventHandlerCounter().count;
      it = _handlerMap.erase(it);
      ++cancelled;
    }
  }
  dropped.clear();
  purge();
  return cancelled;
}

// Returns the number of instants taken out, not of handlers called: three timers due at the same
// time count once. The current time is read once, so timers that handlers add for later do not
// prolong the pass.
int CTimerQueueFastImpl::expire() {
  const CDateTime current = now();
  int instants = 0;
  for (;;) {
    NodeVector* due = nullptr;
    {
      CAutoLightLock guard(_lock);
      auto first = _timeMap.begin();
      // An instant equal to the current time is not yet due and waits for a later pass.
      if (first == _timeMap.end() || !(first->first < current)) break;
      due = first->second;
      _timeMap.erase(first);
      // Repeating timers move on before any handler runs; missed periods are
      // skipped, not fired.
      for (NodePtr& node : *due) {
        if (!node || node->_interval <= 0) continue;
        const int64_t late = (current - node->_time).getTotalMill();
        // The next time is always past the current one. A timer for 1000 with interval 100, seen
        // at 1250, is 250 late and moves by (2 + 1) * 100 to 1300.
        node->_time += CInterval((late / node->_interval + 1) * node->_interval);
        insertTime(node);
      }
    }
    ++instants;
    for (NodePtr& node : *due) {
      CHandle<IEventHandler> handler;
      const void* act = nullptr;
      {
        CAutoLightLock guard(_lock);
        // Checked again for every node, because an earlier handler of this pass may have cancelled
        // it. Empty slots are left behind by purge.
        if (!node || node->_isDelete) continue;
        handler = node->_handler;
        act = node->_act;
        // A one-shot timer leaves _handlerMap before its call, so its handler can schedule anew,
        // and cancelling from inside the call does not find it.
        if (node->_interval <= 0) {
          auto [it, end] = _handlerMap.equal_range(handler.get());
          for (; it != end; ++it) {
            if (it->second == node) {
              _handlerMap.erase(it);
              break;
            }
          }
          --fastEventHandlerCounter().count;
        }
      }
      ++timerEventCounter().count;
      try {
        handler->handleTimeout(current, act);
      } catch (...) {
        // A failing handler must not stop the other timers of the pass.
      }
    }
    {
      // Cancelled one-shot nodes leave the map here, so they leave the count too.
      CAutoLightLock guard(_lock);
      for (NodePtr& node : *due) {
        // A cancelled repeating node was already moved to a later instant, so it stays counted
        // until purge finds it there.
        if (node && node->_isDelete && node->_interval <= 0) --_deletedCount;
      }
    }
    // Drops the last references to fired one-shot nodes outside _lock, since their handlers may be
    // destroyed with them.
    delete due;
  }
  purge();
  return instants;
}

void CTimerQueueFastImpl::purge() {
  CAutoLightLock guard(_lock);
  if (_deletedCount <= kPurgeThreshold) return;
  for (auto it = _timeMap.begin(); it != _timeMap.end();) {
    bool live = false;
    for (NodePtr& node : *it->second) {
      if (!node) continue;
      if (node->_isDelete) {
        // The slot is emptied rather than removed, as the list stays if it has a live timer. The
        // handler was let go on cancelling, so no handler destructor runs under _lock here.
        node.release();
        --_deletedCount;
      } else {
        live = true;
      }
    }
    if (live) {
      ++it;
    } else {
      delete it->second;
      it = _timeMap.erase(it);
    }
  }
}

int64_t CTimerQueueFastImpl::nextTimeout(int64_t maximum) {
  if (maximum == 0) return 0;
  CAutoLightLock guard(_lock);
  if (_timeMap.empty()) return maximum;
  // The first instant may hold only cancelled timers; the caller then just wakes early. With a
  // maximum of 1000, a timer 250 away gives 250 and an overdue one gives 0.
  const int64_t left = (_timeMap.begin()->first - now()).getTotalMill();
  if (left < 0) return 0;
  return left < maximum ? left : maximum;
}

CDateTime CTimerQueueFastImpl::now() { return CDateTime::now(); }

int32_t CTimerQueueFastImpl::freeCount() {
  CAutoLightLock guard(_freeLock);
  return _freeCount;
}

int32_t CTimerQueueFastImpl::deletedCount() {
  CAutoLightLock guard(_lock);
  return _deletedCount;
}

size_t CTimerQueueFastImpl::instantCount() {
  CAutoLightLock guard(_lock);
  return _timeMap.size();
}

}  // namespace cdf
