#pragma once
// How the publisher SDK's benchmarks wait for their replies: as an app's loop
// would sleep between frames, an idle pump sleeps on the main queue until a worker
// posts, instead of polling (on one pinned core every poll's sleep is a scheduler
// slice).
#include <cstddef>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"

// At most this long per wait: a few conditions the benchmarks wait for (a count of
// requests in flight) change without a post.
constexpr double kPublisherBenchIdleWaitSeconds = 0.001;

// Waits until work is posted to the host's main queue.
inline void publisherBenchWaitForPost() {
  vx::Host::get().mainQueue().waitForWork(vx::secondsToNanos(kPublisherBenchIdleWaitSeconds));
}

// Pumps the host's main queue once and, when nothing ran, waits for the next post.
// Returns how many tasks ran.
inline std::size_t publisherBenchPump() {
  const std::size_t ran = vx::Host::get().mainQueue().pump();
  if (ran == 0) publisherBenchWaitForPost();
  return ran;
}
