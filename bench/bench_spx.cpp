// Loading a large SPX file from memory: the reader's records against a plain
// big-endian reader filling flat vectors of the same fields (the floor).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SpxWriter.h"
#include "fx/SPXData.h"

namespace {

// 2,000 frames of 3 tiles and 2 collision rectangles, 300 actions of 7 timed
// references with bounds and 2 named points (version 14).
const std::string& spxBenchFile() {
  // Built once, on the first call, and kept for the life of the process, so both benchmarks read
  // identical bytes and the returned reference stays valid.
  static const std::string bytes = [] {
    std::string json = R"({"version": 14, "images": [{"id": 1, "name": "hero.png"}],
      "tileSets": [{"type": 2, "image": 1, "rects": [[0, 0, 8, 8], [8, 0, 16, 8], [0, 8, 8, 16]]}],
      "frames": [)";
    for (int f = 0; f < 2000; ++f) {
      if (f) json += ",";
      json += R"({"bounds": [-8, -16, 8, 0], "elements": [{"set": 0, "tile": 0, "x": -8, "y": -16},
        {"set": 0, "tile": 1, "x": 0, "y": -16}, {"set": 0, "tile": 2, "x": -8, "y": -8}],
        "collisions": [[-4, -12, 4, 0], [-8, -16, 8, -8]]})";
    }
    json += R"(], "actions": [)";
    for (int a = 0; a < 300; ++a) {
      if (a) json += ",";
      json += R"({"name": "action)" + std::to_string(a) + R"(", "kind": 1, "refs": [)";
      // There are 2,100 references for 2,000 frames, so the index wraps: action 285, reference 5
      // gives 2000 % 2000, frame 0.
      for (int r = 0; r < 7; ++r) json += (r ? "," : "") + ("[" + std::to_string((a * 7 + r) % 2000) + ", 100]");
      json += R"(], "bounds": [-8, -16, 8, 0], "points": [{"name": "head", "x": 0, "y": -16},
        {"name": "foot", "x": 0, "y": 0}]})";
    }
    json += R"(], "bounds": [-8, -16, 8, 0]})";
    std::string out, error;
    spxwriter::writeSpxFile(json, out, error);
    return out;
  }();
  return bytes;
}

// Lists of varying length are joined into single vectors, and each frame finds its part by a start
// and a count. Starts are offsets into the vector, while counts are in elements or rectangles,
// which take 6 and 4 entries each.
struct FlatSpx {
  std::vector<int32_t> images;           // id, kept, kept per image
  std::vector<std::string> imageNames;
  std::vector<int32_t> tileSets;         // type, image id
  std::vector<float> rects;              // every rectangle of every list, flat
  std::vector<int32_t> frames;           // kept, element start, element count, rect start, rect count
  std::vector<int32_t> elements;         // kept, set, tile, byte, x, y
  std::vector<std::string> actionNames;
  std::vector<int32_t> refs;             // frame, delay
  std::vector<int32_t> points;           // x, y
  std::vector<std::string> pointNames;
};

// Reads forward through borrowed bytes, so the string must outlive the reader. A read past the end
// makes ok() false for good, and later numeric reads return 0; the loops in readFlat test ok() to
// stop early.
class FlatReader {
 public:
  FlatReader(const std::string& b) : p_(reinterpret_cast<const uint8_t*>(b.data())), end_(p_ + b.size()) {}
  bool ok() const { return ok_; }
  int8_t byte() { return need(1) ? static_cast<int8_t>(*p_++) : 0; }
  int16_t s16() {
    if (!need(2)) return 0;
    // The cast restores the sign: bytes FF F8 combine to 65528, which becomes -8.
    int16_t v = static_cast<int16_t>((p_[0] << 8) | p_[1]);
    p_ += 2;
    return v;
  }
  int32_t s32() {
    if (!need(4)) return 0;
    // Widened to unsigned first, so that shifting a high byte into the top bit does not overflow a
    // signed int.
    uint32_t v = (uint32_t(p_[0]) << 24) | (uint32_t(p_[1]) << 16) | (uint32_t(p_[2]) << 8) | p_[3];
    p_ += 4;
    return static_cast<int32_t>(v);
  }
  std::string text(int n) {
    // The sign is tested before the cast, which would turn a negative length into a huge one. Such
    // a length yields an empty string and leaves ok() unchanged.
    if (n < 0 || !need(static_cast<size_t>(n))) return {};
    std::string s(reinterpret_cast<const char*>(p_), static_cast<size_t>(n));
    p_ += n;
    return s;
  }
  void rect(std::vector<float>& out) {
    for (int i = 0; i < 4; ++i) out.push_back(s16());
  }

 private:
  bool need(size_t n) {
    // Compares against the bytes left instead of advancing the pointer, so a large n cannot form a
    // pointer beyond the buffer.
    if (static_cast<size_t>(end_ - p_) < n) ok_ = false;
    return ok_;
  }
  const uint8_t* p_;
  const uint8_t* end_;
  bool ok_ = true;
};

// Not inlined, so instruction counts can be read per call.
__attribute__((noinline)) bool readFlat(const std::string& bytes, FlatSpx& out) {
  FlatReader in(bytes);
  if (in.s32() != 0x53505833) return false;
  int version = in.byte();
  int n = in.s16();
  for (int i = 0; i < n && in.ok(); ++i) {
    out.images.push_back(in.s16());
    out.images.push_back(in.s16());
    out.images.push_back(in.s16());
    out.imageNames.push_back(in.text(in.byte()));
  }
  n = in.s16();
  for (int i = 0; i < n && in.ok(); ++i) {
    int type = in.byte();
    out.tileSets.push_back(type);
    out.tileSets.push_back(in.s16());
    // Only type 2 stores a rectangle count; the other types have exactly one rectangle and no
    // count to read.
    int rects = type == 2 ? in.s16() : 1;
    for (int r = 0; r < rects && in.ok(); ++r) in.rect(out.rects);
  }
  n = in.s16();
  out.frames.reserve(static_cast<size_t>(n) * 5);
  for (int i = 0; i < n && in.ok(); ++i) {
    out.frames.push_back(in.s32());
    in.rect(out.rects);
    int e = in.s16();
    out.frames.push_back(static_cast<int32_t>(out.elements.size()));
    out.frames.push_back(e);
    for (int k = 0; k < e && in.ok(); ++k) {
      // Read and dropped to keep the position right for the fields that follow.
      in.byte();
      out.elements.push_back(in.s32());
      out.elements.push_back(in.s16());
      out.elements.push_back(in.s16());
      out.elements.push_back(in.byte());
      out.elements.push_back(in.s16());
      out.elements.push_back(in.s16());
    }
    int c = in.s16();
    // In the benchmark's file, 12 floats of tile rectangles and 4 of bounds come before the first
    // frame's collisions, so its start is 16 and its count 2.
    out.frames.push_back(static_cast<int32_t>(out.rects.size()));
    out.frames.push_back(c);
    for (int k = 0; k < c && in.ok(); ++k) in.rect(out.rects);
  }
  n = in.s16();
  for (int i = 0; i < n && in.ok(); ++i) {
    out.actionNames.push_back(in.text(in.byte()));
    int kind = in.byte();
    in.rect(out.rects);
    in.s16();
    int r = in.s16();
    for (int k = 0; k < r && in.ok(); ++k) {
      out.refs.push_back(in.s16());
      // A delay is present in the file only for kind 1. Storing 0 otherwise keeps two entries for
      // each reference without consuming bytes that belong to the next one.
      out.refs.push_back(kind == 1 ? in.s32() : 0);
    }
    // These fields exist only from the given versions on; reading them from an older file would
    // shift everything after them.
    if (version >= 14) in.rect(out.rects);
    if (version >= 13) {
      int p = in.s16();
      for (int k = 0; k < p && in.ok(); ++k) {
        // Point names carry a 16-bit length, unlike image and action names, whose length is one
        // byte.
        out.pointNames.push_back(in.text(in.s16()));
        out.points.push_back(in.s32());
        out.points.push_back(in.s32());
      }
    }
  }
  if (version >= 14) in.rect(out.rects);
  return in.ok();
}

void BM_SpxLoadRecords(benchmark::State& state) {
  const std::string& bytes = spxBenchFile();
  for (auto _ : state) {
    // Constructed inside the loop so each load starts empty; its destruction is therefore timed
    // too, as it is for the flat vectors in BM_SpxLoadFlatFloor.
    gx::SPX_Data data;
    int rc = data.loadFromMemory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int64_t>(bytes.size()), "hero.spx");
    benchmark::DoNotOptimize(rc);
    benchmark::DoNotOptimize(data.frames.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SpxLoadRecords);

void BM_SpxLoadFlatFloor(benchmark::State& state) {
  const std::string& bytes = spxBenchFile();
  for (auto _ : state) {
    FlatSpx flat;
    bool ok = readFlat(bytes, flat);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(flat.frames.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SpxLoadFlatFloor);

}  // namespace
