// The particle clock: steps of at most 1/30 s, ageing with slot reuse, the warm
// start, emission over a period, a full pool's backlog, restart and reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/Mat4.h"
#include "fx/FxParticleEmitter.h"
#include "fx/FxParticleSimulation.h"
#include "FxParticlePinned.h"

namespace gx::test {
namespace {

using fx::ParticleArchetype;
using fx::ParticleSimulation;

// Runs `seconds` of pending time, returning the step lengths.
std::vector<float> fxSimulationRun(ParticleSimulation& simulation, float seconds) {
  // Adds the time to what is pending; the loop then takes steps until none is left, so every call
  // returns with the pending time used up.
  simulation.advance(seconds);
  std::vector<float> steps;
  for (float dt; (dt = simulation.nextStep()) > 0.0f;) {
    simulation.step(dt, Mat4(), false);
    steps.push_back(dt);
  }
  return steps;
}

TEST(FxParticleSimulationTest, PendingTimeRunsInStepsOfAtMostAThirtieth) {
  FxPinnedParticleArchetype pinned;
  ParticleSimulation simulation;
  simulation.init(&pinned.a, 0);
  EXPECT_EQ(fxSimulationRun(simulation, 0.05f), (std::vector<float>{0.0333333351f, 0.05f - 0.0333333351f}));

  float rest = 0.2f;
  // Repeats the subtraction the clock performs, in the same float arithmetic. Six steps leave a
  // tiny positive rest, which is why a seventh step is expected and can be compared exactly.
  for (int i = 0; i < 6; ++i) rest -= 0.0333333351f;
  ASSERT_GT(rest, 0.0f);
  ASSERT_LT(rest, 1e-7f);  // the rounding remainder
  const std::vector<float> steps = fxSimulationRun(simulation, 0.2f);
  ASSERT_EQ(steps.size(), 7u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(steps[static_cast<size_t>(i)], 0.0333333351f);
  EXPECT_EQ(steps[6], rest);
  // Negative time yields no step at all.
  EXPECT_TRUE(fxSimulationRun(simulation, -1.0f).empty());
}

TEST(FxParticleSimulationTest, WarmStartGivesHeadStartsAndDropsParticlesThatWouldBeDead) {
  FxPinnedParticleArchetype pinned(10);
  ParticleArchetype& a = pinned.a;
  a.emitType = ParticleArchetype::kEmitOnce;
  a.birthCount = 10;
  a.emitPeriod = 1;  // one particle every 0.1 s
  a.life = 30;
  a.lifeVariation = 30;
  // The lifetime is 30 + (2 * 0.1 - 1) * 30 = 6 frames, or 0.2 s. The other entries stay at 0.5
  // and give the plain 30 frames.
  pinned.pin(a.lifeTable, 0.1f, 2);  // 6 frames: shorter than its 0.7 s head start
  a.motionType = ParticleArchetype::kMotionVector;
  a.motionVector[0] = 1;
  a.speed = 3;
  ParticleSimulation simulation;
  simulation.init(&pinned.a, 0);
  ASSERT_EQ(simulation.emitInterval(), 0.1f);
  ASSERT_EQ(fxSimulationRun(simulation, 1 / 30.0f).size(), 1u);

  ASSERT_EQ(simulation.liveCount(), 9);
  // The frame length used for lifetimes is 0.033333, not the step length, so a 30-frame life is
  // slightly under 1 s. The exact age comparison below depends on using the same constant.
  const float lifetime = static_cast<float>(30 * 0.033333);
  // Index 2 is missing because that particle was dropped; the rest fill the slots without a gap,
  // in order of birth.
  const int indices[] = {0, 1, 3, 4, 5, 6, 7, 8, 9};
  for (int slot = 0; slot < 9; ++slot) {
    const fx::Particle& p = simulation.particles()[static_cast<size_t>(slot)];
    // The head start runs whole steps of 1/30 s while any of it is left.
    float age = 0, x = 0;
    for (float head = 0.1f * static_cast<float>(9 - indices[slot]); head > 0.0f; head -= 0.0333333351f) {
      age += 0.0333333351f / lifetime;
      x += 3 * 0.0333333351f;
    }
    EXPECT_EQ(p.index, indices[slot]);
    // The age holds the head start alone, while the position below also has the first step's move:
    // a newborn is moved in its birth step but not aged. The last particle has no head start, so
    // its age is 0.
    EXPECT_EQ(p.age, age) << slot;
    EXPECT_NEAR(p.position.x, x + 3 * 0.0333333351f, 1e-5f) << slot;  // and the first step's move
  }
  EXPECT_EQ(simulation.particles()[8].age, 0.0f);

  // Emit type 0 never emits again; the particles die out.
  fxSimulationRun(simulation, 0.5f);
  EXPECT_LT(simulation.liveCount(), 9);
  // Together with the run before, this exceeds the lifetime of about 1 s even for the youngest
  // particle.
  fxSimulationRun(simulation, 1.0f);
  EXPECT_EQ(simulation.liveCount(), 0);
}

TEST(FxParticleSimulationTest, EmissionOverAPeriodStopsAtBirthCount) {
  // The pool of 8 is larger than the birth count of 5, so reaching 5 shows the count stopping the
  // emission and not a lack of slots. Lives of 1000 frames outlast the 3 s run, so the live count
  // equals the total born.
  FxPinnedParticleArchetype pinned(8);
  ParticleArchetype& a = pinned.a;
  a.emitType = ParticleArchetype::kEmitOverPeriod;
  a.useTimeGrowth = true;
  a.birthCount = 5;
  a.emitPeriod = 1;
  a.life = 1000;
  ParticleSimulation simulation;
  simulation.init(&pinned.a, 0);
  int most = 0;
  for (int i = 0; i < 90; ++i) {
    fxSimulationRun(simulation, 1 / 30.0f);
    // The peak is tracked on every pass to catch an overshoot during the period as well as after
    // it.
    most = std::max(most, simulation.liveCount());
    if (simulation.elapsed() > 1.0f) {
      EXPECT_EQ(simulation.liveCount(), 5) << i;
    }
  }
  EXPECT_EQ(most, 5);
  EXPECT_EQ(simulation.remainingEmissions(), 0);
}

TEST(FxParticleSimulationTest, AFullPoolPausesAndEmitsItsBacklogAsParticlesDie) {
  FxPinnedParticleArchetype pinned(10);
  ParticleArchetype& a = pinned.a;
  // Shrinks the pool below the table length before init reads it. In the first 0.5 s about five
  // births fall due, but three slots are all there is.
  a.poolSize = 3;
  a.emitType = ParticleArchetype::kEmitContinuous;
  a.useTimeGrowth = true;
  a.birthCount = 10;
  a.emitPeriod = 1;  // every 0.1 s
  a.life = 1000;
  ParticleSimulation simulation;
  simulation.init(&pinned.a, 0);
  fxSimulationRun(simulation, 0.5f);
  ASSERT_EQ(simulation.liveCount(), 3);
  const float timer = simulation.emitTimer();
  fxSimulationRun(simulation, 0.5f);
  EXPECT_EQ(simulation.liveCount(), 3);
  // The timer gains nearly the full 0.5 s while the pool is full; the bound of 0.45 leaves room
  // for rounding.
  EXPECT_GT(simulation.emitTimer(), timer + 0.45f);  // the backlog keeps growing

  // Two die in one step: two are born in that step.
  simulation.particles()[0].age = 1.0f;
  simulation.particles()[2].age = 1.0f;
  // Read before the step, since the two births advance it.
  const int32_t next = simulation.emitter()->spawnCounter();
  fxSimulationRun(simulation, 1 / 30.0f);
  ASSERT_EQ(simulation.liveCount(), 3);
  // Slot 0 is refilled from the end until it holds a living particle, so the survivor of slot 1
  // ends up there and the newborns take slots 1 and 2.
  EXPECT_EQ(simulation.particles()[1].index, next);
  EXPECT_EQ(simulation.particles()[2].index, next + 1);
}

TEST(FxParticleSimulationTest, ADeadParticleTakesTheLastOneWhichAgesInTheSameStep) {
  FxPinnedParticleArchetype pinned(10);
  ParticleArchetype& a = pinned.a;
  a.emitType = ParticleArchetype::kEmitContinuous;
  a.useTimeGrowth = true;
  a.birthCount = 10;
  a.emitPeriod = 1;
  a.life = 300;
  ParticleSimulation simulation;
  simulation.init(&pinned.a, 0);
  // The cap of 100 passes turns an emitter that stops working into a failed assertion instead of
  // an endless loop.
  for (int i = 0; i < 100 && simulation.liveCount() < 3; ++i) fxSimulationRun(simulation, 1 / 30.0f);
  ASSERT_EQ(simulation.liveCount(), 3);
  // Takes effect at once because the simulation reads the archetype through the pointer given to
  // init.
  a.emitType = ParticleArchetype::kEmitOnce;  // no more births

  std::vector<fx::Particle>& slots = simulation.particles();
  slots[0].age = 1.0f;
  slots[1].lifetime = -2;  // an ill-made life dies in its first step instead of never
  slots[2].age = 0.5f;
  // A copy, because the step moves this particle to slot 0 and may overwrite its old slot.
  const fx::Particle last = slots[2];
  fxSimulationRun(simulation, 1 / 30.0f);
  ASSERT_EQ(simulation.liveCount(), 1);
  EXPECT_EQ(slots[0].index, last.index);
  // Exactly one step of ageing: the moved particle is neither skipped nor aged twice.
  EXPECT_EQ(slots[0].age, 0.5f + 0.0333333351f / last.lifetime);
}

TEST(FxParticleSimulationTest, RestartKeepsTheLivingAndResetEmptiesThePool) {
  FxPinnedParticleArchetype pinned(10);
  ParticleArchetype& a = pinned.a;
  a.birthCount = 10;
  a.life = 300;
  ParticleSimulation simulation;
  simulation.init(&pinned.a, 0);
  fxSimulationRun(simulation, 0.5f);
  // All ten are live after 0.5 s although births are 0.1 s apart, which takes the warm start.
  ASSERT_EQ(simulation.liveCount(), 10);
  simulation.restart();
  EXPECT_TRUE(simulation.firstUpdate());
  EXPECT_EQ(simulation.elapsed(), 0.0f);
  // Restart sets the timer to one whole interval, not to zero, and leaves the particles in their
  // slots; reset is what removes them.
  EXPECT_EQ(simulation.emitTimer(), simulation.emitInterval());
  EXPECT_EQ(simulation.liveCount(), 10);
  simulation.reset();
  EXPECT_EQ(simulation.liveCount(), 0);
}

}  // namespace
}  // namespace gx::test
