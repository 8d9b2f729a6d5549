// Particle emission, life, motion and appearance, and systems in the running
// scene, on a director without GL.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ParticleTestSupport.h"
#include "actions/ActionTestSupport.h"
#include "base/Director.h"
#include "scene/Scene.h"

namespace gx::test {
namespace {

// Steps particle systems by hand and compares their counts, timers and particle data with values
// worked out in the test. Most tests start from still, change a few settings, add particles or set
// a rate, and call update with a chosen time step. An update emits first and then ages and moves
// the particles, new ones included, so a fresh particle has already lost one step of life when the
// test looks at it. The last two tests run systems in a scene instead and follow them through the
// director's frames, the global list and destruction.
class ParticleSimulationTest : public ActionTest {
 protected:
  void TearDown() override {
    ParticleSystem::getAllParticleSystems().clear();
    ActionTest::TearDown();
  }
  // A still gravity-mode system: no speed, no variance, particles live `life` s.
  static ParticleProbe* still(int capacity, float rate, float life = 10) {
    ParticleProbe* system = ParticleProbe::make(capacity);
    system->setEmissionRate(rate);
    system->setLife(life);
    // Systems run without end unless a case sets its own duration.
    system->setDuration(ParticleSystem::DURATION_INFINITY);
    return system;
  }
};

TEST_F(ParticleSimulationTest, EmissionAndLife) {
  // Each case builds its own system, so no case depends on what another left behind. The name goes
  // into the failure trace.
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const std::vector<Case> cases = {
      {"rate 0 emits nothing and elapsed stays 0",
       [] {
         ParticleProbe* s = still(10, 0);
         s->setDuration(0.5f);
         // The steps add up to 1.25 s, well past the duration of 0.5, yet the system stays active
         // because elapsed time only advances while there is a rate to emit at.
         for (int i = 0; i < 5; ++i) s->update(0.25f);
         EXPECT_EQ(s->getParticleCount(), 0);
         EXPECT_EQ(s->elapsed(), 0);
         EXPECT_TRUE(s->isActive());
       }},
      {"duration -1 never stops",
       [] {
         ParticleProbe* s = still(10, 1, 0.5f);
         for (int i = 0; i < 100; ++i) s->update(1);
         EXPECT_TRUE(s->isActive());
       }},
      {"duration 0.5 stepped by 0.2 stops on the third update, which still emits",
       [] {
         ParticleProbe* s = still(100, 10);
         s->setDuration(0.5f);
         s->update(0.2f);
         s->update(0.2f);
         EXPECT_TRUE(s->isActive());
         const int before = s->getParticleCount();
         // Elapsed time goes 0.2, 0.4, 0.6, and only the last passes 0.5. The update emits before
         // it tests the duration, so the count still grows.
         s->update(0.2f);
         EXPECT_FALSE(s->isActive());
         EXPECT_GT(s->getParticleCount(), before);
         // Stopping sets elapsed to the duration itself, not to the 0.6 reached, and clears the
         // emission counter.
         EXPECT_FLOAT_EQ(s->elapsed(), 0.5f);
         EXPECT_EQ(s->emitCounter(), 0);
       }},
      {"rate 10, dt 0.25, capacity 100: 2 particles, counter 0.05",
       [] {
         ParticleProbe* s = still(100, 10);
         s->update(0.25f);
         EXPECT_EQ(s->getParticleCount(), 2);
         // At rate 10 a particle is due every 0.1 s, so 0.25 s pays for two and 0.05 s carries
         // over.
         EXPECT_NEAR(s->emitCounter(), 0.05f, 1e-6);
       }},
      {"a full system stops counting until particles die",
       [] {
         ParticleProbe* s = still(3, 100, 0.25f);
         // The step pays for 10 particles but only 3 fit. Their life of 0.25 falls to 0.15 in this
         // same update, then to 0.05, and runs out in the third.
         s->update(0.1f);
         EXPECT_EQ(s->getParticleCount(), 3);
         const float counter = s->emitCounter();
         s->update(0.1f);
         // Time spent while full must not pile up, or a burst would follow as soon as particles
         // die.
         EXPECT_EQ(s->emitCounter(), counter);
         s->update(0.1f);  // all three die here; the counter grows again next time
         EXPECT_EQ(s->getParticleCount(), 0);
         s->update(0.01f);
         EXPECT_GT(s->getParticleCount(), 0);
       }},
      {"a lowered capacity drops the surplus and raises the counter",
       [] {
         ParticleProbe* s = still(10, 100);
         s->addParticles(5);
         for (int i = 0; i < 5; ++i) s->data().posx[i] = float(i);
         // Five particles are live against a capacity of 2, so the next update has a surplus of 3
         // to drop.
         s->setTotalParticles(2);
         s->update(0.001f);
         EXPECT_EQ(s->getParticleCount(), 2);
         // The surplus comes off the end, so the first two particles keep their data.
         EXPECT_EQ(s->data().posx[1], 1);
         // Each dropped particle gives back its emission interval of 0.01 s: 3 * 0.01 = 0.03.
         EXPECT_NEAR(s->emitCounter(), 0.03f, 1e-6);
       }},
      {"pause then resume gives no burst",
       [] {
         ParticleProbe* s = still(100, 8);
         s->pauseEmissions();
         s->update(1);
         EXPECT_EQ(s->getParticleCount(), 0);
         s->resumeEmissions();
         // At rate 8 a particle is due every 0.125 s. This step alone is too short for one, so any
         // particle here would come from time counted during the pause.
         s->update(0.05f);
         EXPECT_EQ(s->getParticleCount(), 0);
       }},
      {"stop then start kills the live particles and restarts from 0",
       [] {
         ParticleProbe* s = still(100, 8);
         s->update(0.5f);
         ASSERT_EQ(s->getParticleCount(), 4);
         s->stop();
         EXPECT_FALSE(s->isActive());
         s->start();
         EXPECT_EQ(s->elapsed(), 0);
         // Restarting ends the life of the four old particles, and this step removes them. It is
         // shorter than the 0.125 s interval, so no new one is emitted and the count is exactly 0.
         s->update(0.01f);
         EXPECT_EQ(s->getParticleCount(), 0);
         EXPECT_FLOAT_EQ(s->elapsed(), 0.01f);
         EXPECT_TRUE(s->isActive());
       }},
      {"counts below 1 from callers add and remove nothing",
       [] {
         ParticleProbe* s = still(10, 0);
         s->addParticles(3);
         s->addParticles(-5);
         s->addParticles(0);
         EXPECT_EQ(s->getParticleCount(), 3);
         s->addParticles(100);  // no further than the arrays
         EXPECT_EQ(s->getParticleCount(), 10);
       }},
      {"a raised base capacity emits within the allocated particles, logged once",
       [] {
         ParticleProbe* s = still(4, 1000);
         // The base class raises the limit without enlarging the particle arrays, so emission
         // still has to stop at the 4 allocated.
         s->setTotalParticles(100);
         ::testing::internal::CaptureStdout();
         s->update(1);
         // The second update hits the same limit, to show that the message is not repeated.
         s->update(1);
         const std::string out = ::testing::internal::GetCapturedStdout();
         EXPECT_EQ(s->getParticleCount(), 4);
         EXPECT_NE(out.find("exceed the 4 allocated"), std::string::npos) << out;
         // Searches on from just after the first match; finding nothing means one message.
         EXPECT_EQ(out.find("exceed", out.find("exceed") + 1), std::string::npos) << out;
       }},
      {"an infinite rate emits the free capacity and no more; not-a-number nothing",
       [] {
         // An infinite rate makes the interval between particles 0, so the number due has no bound
         // and the free capacity has to limit it.
         ParticleProbe* s = still(8, std::numeric_limits<float>::infinity());
         s->update(0.1f);
         EXPECT_EQ(s->getParticleCount(), 8);
         s->update(0.1f);
         EXPECT_EQ(s->getParticleCount(), 8);
         ParticleProbe* n = still(8, std::numeric_limits<float>::quiet_NaN());
         n->update(0.1f);
         EXPECT_EQ(n->getParticleCount(), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
  }
}

// The draws of a batch follow the seeded generator attribute by attribute.
TEST_F(ParticleSimulationTest, BatchDrawsFollowTheSeededGenerator) {
  ParticleProbe* s = still(4, 0, 2);
  s->setLifeVar(1);
  s->setSourcePosition(Vec2(5, 6));
  s->setPosVar(Vec2(2, 3));
  s->setStartColor(Color4F(0.5f, 0.5f, 0.5f, 1));
  s->setStartColorVar(Color4F(0.5f, 0, 0, 0.25f));
  s->setEndColor(Color4F(0, 0, 0, 0));
  s->setStartSize(8);
  s->setStartSizeVar(4);
  s->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
  s->setStartSpin(10);
  s->setStartSpinVar(5);
  s->setEndSpin(20);
  s->setEndSpinVar(5);
  s->setRadialAccel(1);
  s->setRadialAccelVar(2);
  s->setTangentialAccelVar(3);
  s->setAngle(30);
  s->setAngleVar(10);
  s->setSpeed(50);
  s->setSpeedVar(10);
  s->setPositionType(ParticleSystem::PositionType::GROUPED);

  // Created before addParticles with a fixed seed, so that its next() repeats the numbers the
  // system draws. The loops below must consume them in the system's own order, as one draw too
  // many or too few shifts every later value.
  ParticleDraws draws(1234);
  s->addParticles(2);
  ParticleData& p = s->data();
  float ttl[2], x[2], y[2], r[2], a[2], endA[2], size[2], rot[2];
  // Each attribute is drawn for both particles before the next attribute starts, and its value is
  // base + variance * draw, clamped where the attribute has limits.
  for (float& v : ttl) v = std::max(2 + 1 * draws.next(), 0.0f);
  for (float& v : x) v = 5 + 2 * draws.next();
  for (float& v : y) v = 6 + 3 * draws.next();
  for (float& v : r) v = std::min(std::max(0.5f + 0.5f * draws.next(), 0.0f), 1.0f);
  // Green has no variance, but its draws are still consumed and so must be skipped here.
  for (int i = 0; i < 2; ++i) draws.next();  // green
  for (int i = 0; i < 2; ++i) draws.next();  // blue
  for (float& v : a) v = std::min(std::max(1 + 0.25f * draws.next(), 0.0f), 1.0f);
  // Three channels for two particles make six draws.
  for (int i = 0; i < 6; ++i) draws.next();  // end red, green, blue
  for (float& v : endA) v = std::min(std::max(0 + 0 * draws.next(), 0.0f), 1.0f);
  // The end size equals the start size, so no draw is made for it and the spins follow directly.
  for (float& v : size) v = std::max(8 + 4 * draws.next(), 0.0f);
  for (float& v : rot) v = 10 + 5 * draws.next();
  float deltaRot[2];
  // The end spin is needed only for the rate of change, which spreads the difference over that
  // particle's own life.
  for (int i = 0; i < 2; ++i) deltaRot[i] = ((20 + 5 * draws.next()) - rot[i]) / ttl[i];
  float radial[2], tangential[2], dx[2], dy[2];
  for (float& v : radial) v = 1 + 2 * draws.next();
  for (float& v : tangential) v = 0 + 3 * draws.next();
  // Here the order changes: angle and speed are drawn together for one particle before the next.
  // The factor turns degrees into radians.
  for (int i = 0; i < 2; ++i) {
    const float angle = (30 + 10 * draws.next()) * 0.017453292f;
    const float speed = 50 + 10 * draws.next();
    dx[i] = std::cos(angle) * speed;
    dy[i] = std::sin(angle) * speed;
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(p.timeToLive[i], ttl[i]);
    EXPECT_FLOAT_EQ(p.posx[i], x[i]);
    EXPECT_FLOAT_EQ(p.posy[i], y[i]);
    EXPECT_FLOAT_EQ(p.colorR[i], r[i]);
    EXPECT_FLOAT_EQ(p.colorA[i], a[i]);
    EXPECT_FLOAT_EQ(p.deltaColorA[i], (endA[i] - a[i]) / ttl[i]);
    EXPECT_FLOAT_EQ(p.size[i], size[i]);
    // With equal start and end sizes the change must be exactly 0, not a small rounding remainder.
    EXPECT_EQ(p.deltaSize[i], 0);
    EXPECT_FLOAT_EQ(p.rotation[i], rot[i]);
    EXPECT_FLOAT_EQ(p.deltaRotation[i], deltaRot[i]);
    EXPECT_FLOAT_EQ(p.radialAccel[i], radial[i]);
    EXPECT_FLOAT_EQ(p.tangentialAccel[i], tangential[i]);
    EXPECT_FLOAT_EQ(p.dirX[i], dx[i]);
    EXPECT_FLOAT_EQ(p.dirY[i], dy[i]);
    EXPECT_EQ(p.startPosX[i], 0);
  }
}

TEST_F(ParticleSimulationTest, GravityModeMotion) {
  // A particle one unit from the origin accelerates along its position; the
  // flip factor multiplies both coordinates.
  for (int flip : {1, -1}) {
    SCOPED_TRACE(flip);
    ParticleProbe* s = still(1, 0);
    // The position has length 1, so it is its own radial direction, and the tangential direction
    // is (-0.8, 0.6).
    s->setSourcePosition(Vec2(0.6f, 0.8f));
    s->setRadialAccel(10);
    s->setTangentialAccel(3);
    s->setGravity(Vec2(0, -2));
    s->setYCoordFlipped(flip);
    s->addParticles(1);
    s->update(0.5f);
    // dx is (6 - 2.4) * 0.5 = 1.8, and dy is (-2 + 8 + 1.8) * 0.5 = 3.9.
    const float dx = (0.6f * 10 - 0.8f * 3) * 0.5f;
    const float dy = (-2 + 0.8f * 10 + 0.6f * 3) * 0.5f;
    EXPECT_FLOAT_EQ(s->data().dirX[0], dx);
    EXPECT_FLOAT_EQ(s->data().dirY[0], dy);
    // The position moves by the velocity already updated in this step: 0.6 + 1.8 * 0.5 = 1.5, or
    // -0.3 when flipped. The stored velocity does not depend on the flip.
    EXPECT_FLOAT_EQ(s->data().posx[0], 0.6f + dx * 0.5f * flip);
    EXPECT_FLOAT_EQ(s->data().posy[0], 0.8f + dy * 0.5f * flip);
  }
  // At the origin there is no radial direction.
  ParticleProbe* s = still(1, 0);
  s->setRadialAccel(10);
  s->addParticles(1);
  s->update(1);
  // A zero-length position cannot be normalised; exact zeros show that no division by zero reached
  // the result.
  EXPECT_EQ(s->data().posx[0], 0);
  EXPECT_EQ(s->data().posy[0], 0);
}

TEST_F(ParticleSimulationTest, RadiusModeMotion) {
  for (int flip : {1, -1}) {
    SCOPED_TRACE(flip);
    ParticleProbe* s = still(1, 0, 2);
    s->setEmitterMode(ParticleSystem::Mode::RADIUS);
    s->setStartRadius(10);
    s->setEndRadius(4);
    s->setRotatePerSecond(90);
    s->setAngle(0);
    s->setYCoordFlipped(flip);
    s->addParticles(1);
    s->update(0.5f);
    // Half a second at 90 degrees per second turns the particle by 45 degrees.
    const float angle = 90 * 0.017453292f * 0.5f;
    // The radius shrinks by 6 over a life of 2 s, that is 3 per second, so after 0.5 s it is 8.5.
    const float radius = 10 + (4 - 10) / 2.0f * 0.5f;
    EXPECT_FLOAT_EQ(s->data().radius[0], radius);
    EXPECT_FLOAT_EQ(s->data().posx[0], -std::cos(angle) * radius);
    // In this mode the flip applies to y only, unlike gravity mode, where it multiplies both
    // coordinates.
    EXPECT_FLOAT_EQ(s->data().posy[0], -std::sin(angle) * radius * flip);
  }
  ParticleProbe* s = still(1, 0, 2);
  s->setEmitterMode(ParticleSystem::Mode::RADIUS);
  s->setStartRadius(10);
  // This special value keeps the radius constant; read as a real end radius, it would make the
  // particle move.
  s->setEndRadius(ParticleSystem::START_RADIUS_EQUAL_TO_END_RADIUS);
  s->addParticles(1);
  s->update(1);
  EXPECT_EQ(s->data().radius[0], 10);
}

TEST_F(ParticleSimulationTest, ColourSizeAndSpinOverLife) {
  ParticleProbe* s = still(2, 0, 2);
  s->setStartColor(Color4F(1, 0.5f, 0, 1));
  s->setEndColor(Color4F(0, 0.5f, 1, 0));
  s->setStartSize(10);
  s->setEndSize(20);
  s->setStartSpin(0);
  s->setEndSpin(90);
  s->addParticles(1);
  // The change of size is fixed when a particle is emitted, so this affects only the second
  // particle and the first still grows towards 20.
  s->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
  s->addParticles(1);
  // A step of 0.5 s is a quarter of the 2 s life: red falls from 1 to 0.75, the spin reaches 22.5
  // and the first size goes from 10 to 12.5.
  s->update(0.5f);
  ParticleData& p = s->data();
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(p.colorR[i], 0.75f);
    EXPECT_FLOAT_EQ(p.colorG[i], 0.5f);
    EXPECT_FLOAT_EQ(p.colorB[i], 0.25f);
    EXPECT_FLOAT_EQ(p.colorA[i], 0.75f);
    EXPECT_FLOAT_EQ(p.rotation[i], 22.5f);
  }
  EXPECT_FLOAT_EQ(p.size[0], 12.5f);
  EXPECT_EQ(p.size[1], 10);  // end size -1: constant

  ParticleProbe* dir = still(1, 0);
  dir->setAngle(45);
  dir->setSpeed(10);
  dir->setRotationIsDir(true);
  dir->addParticles(1);
  // Angles run anticlockwise but rotation runs clockwise, so facing along 45 degrees takes a
  // rotation of -45.
  EXPECT_NEAR(dir->data().rotation[0], -45, 1e-4);
}

TEST_F(ParticleSimulationTest, DeadParticlesAreReplacedByTheLast) {
  ParticleProbe* s = still(5, 0);
  s->addParticles(5);
  // The x position serves as a label, showing which particle ends up in which slot.
  for (int i = 0; i < 5; ++i) s->data().posx[i] = float(i);
  // The dying particles are the last three, so a dead slot may be refilled by another dead one.
  // The update has to check a slot again after refilling it, or a dead particle would survive.
  for (int i = 2; i < 5; ++i) s->data().timeToLive[i] = 0.05f;
  s->update(0.1f);
  ASSERT_EQ(s->getParticleCount(), 2);
  EXPECT_EQ(s->data().posx[0], 0);
  EXPECT_EQ(s->data().posx[1], 1);

  // A dead first particle takes the last live one's place.
  ParticleProbe* t = still(3, 0);
  t->addParticles(3);
  for (int i = 0; i < 3; ++i) t->data().posx[i] = float(i);
  t->data().timeToLive[0] = 0.05f;
  t->update(0.1f);
  ASSERT_EQ(t->getParticleCount(), 2);
  // Particle 2 has moved into slot 0, so the order of particles is not kept when one dies.
  EXPECT_EQ(t->data().posx[0], 2);
  EXPECT_EQ(t->data().posx[1], 1);
}

TEST_F(ParticleSimulationTest, RunningSystemsAreListedBetweenEnterAndExit) {
  Vector<ParticleSystem*>& all = ParticleSystem::getAllParticleSystems();
  Scene* scene = Scene::create();
  ParticleProbe* s = still(10, 10);
  scene->addChild(s);
  // Being added to a scene is not enough: the system is listed only once that scene runs.
  EXPECT_EQ(all.size(), 0);
  director()->runWithScene(scene);
  // A frame of zero length lets the scene enter without emitting anything.
  director()->mainLoop(0);
  ASSERT_EQ(all.size(), 1);
  EXPECT_EQ(all.at(0), s);
  for (int i = 0; i < 5; ++i) director()->mainLoop(0.1f);
  EXPECT_GT(s->getParticleCount(), 0);  // the director's frames step it
  // Removal drops the parent's reference, and the test still reads the system afterwards, so it
  // holds one of its own.
  s->retain();
  s->removeFromParent();
  EXPECT_EQ(all.size(), 0);
  const int count = s->getParticleCount();
  director()->mainLoop(0.1f);
  EXPECT_EQ(s->getParticleCount(), count);  // no longer scheduled
  s->release();
}

TEST_F(ParticleSimulationTest, AutoRemovedSystemLeavesItsParentSafely) {
  Scene* scene = Scene::create();
  Node* holder = Node::create();
  scene->addChild(holder);
  {
    // The inner block keeps the pointer out of reach below, where the system may already be
    // destroyed.
    ParticleProbe* s = still(4, 100, 0.15f);
    s->setDuration(0.05f);
    s->setAutoRemoveOnFinish(true);
    holder->addChild(s);
  }
  director()->runWithScene(scene);
  director()->mainLoop(0);
  ASSERT_EQ(holder->getChildrenCount(), 1);
  // Only the parent (and the running list) hold the system from here on.
  PoolManager::getInstance()->getCurrentPool()->clear();
  // The counter is shared by all probes, so the test compares against its value at this point.
  const int destroyed = ParticleProbe::destroyed;
  // The first 0.1 s frame passes the duration of 0.05, and the system leaves once its last
  // particles have died. The limit of ten frames makes a system that never leaves fail the test
  // instead of hanging it.
  for (int i = 0; i < 10 && holder->getChildrenCount() > 0; ++i) director()->mainLoop(0.1f);
  EXPECT_EQ(holder->getChildrenCount(), 0);
  EXPECT_EQ(ParticleSystem::getAllParticleSystems().size(), 0);
  // A further frame checks that the director no longer touches the removed system, and clearing
  // the pool lets go of references still waiting there. Exactly one destruction then rules out a
  // leak.
  director()->mainLoop(0.1f);
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(ParticleProbe::destroyed, destroyed + 1);
}

}  // namespace
}  // namespace gx::test
