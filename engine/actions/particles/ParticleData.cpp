#include "actions/particles/ParticleData.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace gx {

namespace {

// Every array of the structure, in one place, so init, release and copy agree.
template <class Visit>
void forEachParticleArray(ParticleData& d, Visit&& visit) {
  visit(d.posx);
  visit(d.posy);
  visit(d.startPosX);
  visit(d.startPosY);
  visit(d.colorR);
  visit(d.colorG);
  visit(d.colorB);
  visit(d.colorA);
  visit(d.deltaColorR);
  visit(d.deltaColorG);
  visit(d.deltaColorB);
  visit(d.deltaColorA);
  visit(d.size);
  visit(d.deltaSize);
  visit(d.rotation);
  visit(d.deltaRotation);
  visit(d.timeToLive);
  visit(d.atlasIndex);
  visit(d.dirX);
  visit(d.dirY);
  visit(d.radialAccel);
  visit(d.tangentialAccel);
  visit(d.angle);
  visit(d.degreesPerSecond);
  visit(d.radius);
  visit(d.deltaRadius);
}

}  // namespace

bool ParticleData::init(int count) {
  release();
  if (count < 0) return false;
  maxCount = count;
  bool ok = true;
  // malloc(0) may answer null: one spare entry keeps an empty system valid.
  const size_t entries = static_cast<size_t>(count) + 1;
  forEachParticleArray(*this, [&](auto*& array) {
    using Entry = std::remove_reference_t<decltype(*array)>;
    array = static_cast<Entry*>(std::malloc(entries * sizeof(Entry)));
    ok = ok && array != nullptr;
  });
  if (!ok) release();
  return ok;
}

void ParticleData::release() {
  forEachParticleArray(*this, [](auto*& array) {
    std::free(array);
    array = nullptr;
  });
}

void ParticleData::swap(ParticleData& other) {
  // Both walks visit the same fields in the same order.
  std::vector<unsigned char*> mine, theirs;
  forEachParticleArray(*this, [&](auto*& array) { mine.push_back(reinterpret_cast<unsigned char*>(&array)); });
  forEachParticleArray(other, [&](auto*& array) { theirs.push_back(reinterpret_cast<unsigned char*>(&array)); });
  for (size_t i = 0; i < mine.size(); ++i) {
    unsigned char held[sizeof(void*)];
    std::memcpy(held, mine[i], sizeof held);
    std::memcpy(mine[i], theirs[i], sizeof held);
    std::memcpy(theirs[i], held, sizeof held);
  }
  std::swap(maxCount, other.maxCount);
}

void ParticleData::copyParticle(int to, int from) {
  // Scripts reach this with any indexes, also after release.
  if (!posx || to < 0 || from < 0 || to >= maxCount || from >= maxCount) return;
  forEachParticleArray(*this, [&](auto*& array) { array[to] = array[from]; });
}

}  // namespace gx
