// Serialize stream cost: 1M mixed values (ints, strings, sizes, some zeros) written
// and read with bit marks on, against a plain memcpy-based little-endian writer and
// reader of the same values. Compare the time per 1M values (items/s counts values):
// the two sides write different byte totals, as the stream leaves zeros out
// ("packed_bytes" shows each). Every side runs one untimed pass first, and the plain
// writer's buffer is reserved up front, so no side is timed growing a cold heap.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "framework/serialize/SerializeStream.h"

namespace {

constexpr int kValues = 1000000;

struct Mixed {
  int kind;  // 0 int, 1 string, 2 size, 3 long
  int64_t number;
  std::string text;
};

const std::vector<Mixed>& values() {
  static const std::vector<Mixed> v = [] {
    std::mt19937 rng(7);
    std::vector<Mixed> out;
    out.reserve(kValues);
    const char* words[] = {"", "ok", "player", "\xE4\xB8\xAD\xE6\x96\x87", "a somewhat longer chat line text"};
    for (int i = 0; i < kValues; ++i) {
      Mixed m{int(rng() % 4), 0, {}};
      const bool zero = rng() % 5 == 0;
      if (m.kind == 1) {
        m.text = zero ? "" : words[1 + rng() % 4];
      } else {
        m.number = zero ? 0 : (m.kind == 2 ? rng() % 400 : int64_t(rng()) * 977);
      }
      out.push_back(std::move(m));
    }
    return out;
  }();
  return v;
}

// ---- the framework stream --------------------------------------------------

void writeStream(cdf::CSerializeStream& s) {
  s.setUseBitMark(true);
  for (const Mixed& m : values()) {
    switch (m.kind) {
      case 0: s.writeInt(int32_t(m.number)); break;
      case 1: s.writeString(m.text); break;
      case 2: s.writeSize(uint32_t(m.number)); break;
      default: s.writeLong64(m.number); break;
    }
  }
}

int64_t readStream(cdf::CSerializeStream& s) {
  s.setUseBitMark(true);
  int64_t sum = 0;
  std::string text;
  for (const Mixed& m : values()) {
    switch (m.kind) {
      case 0: { int32_t v; s.read(v); sum += v; break; }
      case 1: s.read(text); sum += int64_t(text.size()); break;
      case 2: sum += s.readSize(); break;
      default: { int64_t v; s.read(v); sum += v; break; }
    }
  }
  return sum;
}

void reportValues(benchmark::State& state, int64_t packedBytes) {
  state.SetItemsProcessed(state.iterations() * kValues);
  state.counters["packed_bytes"] = static_cast<double>(packedBytes);
}

int64_t writeStreamPacket() {
  cdf::CSerializeStream s;
  writeStream(s);
  cdf::CSerializeStream packet;
  cdf::writeMarkedStream(s, packet);
  benchmark::DoNotOptimize(packet.data());
  return packet.size();
}

void BM_StreamWrite(benchmark::State& state) {
  values();  // built once, outside the timing
  int64_t bytes = writeStreamPacket();
  for (auto _ : state) bytes = writeStreamPacket();
  reportValues(state, bytes);
}
BENCHMARK(BM_StreamWrite)->Unit(benchmark::kMillisecond);

void BM_StreamRead(benchmark::State& state) {
  cdf::CSerializeStream s;
  writeStream(s);
  cdf::CSerializeStream packet;
  cdf::writeMarkedStream(s, packet);
  auto readOnce = [&packet] {
    cdf::CSerializeStream in(packet.data(), packet.size());
    in.parpareToRead();
    benchmark::DoNotOptimize(readStream(in));
  };
  readOnce();
  for (auto _ : state) readOnce();
  reportValues(state, packet.size());
}
BENCHMARK(BM_StreamRead)->Unit(benchmark::kMillisecond);

// ---- plain little-endian coding of the same values ----------------------------

struct PlainWriter {
  std::vector<char> bytes;
  size_t size = 0;
  void put(const void* p, size_t n) {
    if (size + n > bytes.size()) bytes.resize((size + n) * 3 / 2 + 64);
    std::memcpy(bytes.data() + size, p, n);
    size += n;
  }
  template <typename T>
  void putLittle(T v) { put(&v, sizeof v); }  // the host is little-endian
  void putSize(uint32_t n) {
    if (n < 255) {
      putLittle(uint8_t(n));
    } else {
      putLittle(uint8_t(255));
      putLittle(n);
    }
  }
};

struct PlainReader {
  const char* p;
  template <typename T>
  T take() {
    T v;
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
  }
  uint32_t size() {
    const uint8_t b = take<uint8_t>();
    return b < 255 ? b : take<uint32_t>();
  }
};

void writePlain(PlainWriter& w) {
  for (const Mixed& m : values()) {
    switch (m.kind) {
      case 0: w.putLittle(int32_t(m.number)); break;
      case 1: w.putSize(uint32_t(m.text.size())); w.put(m.text.data(), m.text.size()); break;
      case 2: w.putSize(uint32_t(m.number)); break;
      default: w.putLittle(m.number); break;
    }
  }
}

void BM_PlainWrite(benchmark::State& state) {
  values();
  PlainWriter w;
  writePlain(w);  // sizes the buffer once: later passes write into it
  for (auto _ : state) {
    w.size = 0;
    writePlain(w);
    benchmark::DoNotOptimize(w.bytes.data());
  }
  reportValues(state, int64_t(w.size));
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);

void BM_PlainRead(benchmark::State& state) {
  PlainWriter w;
  writePlain(w);
  std::string text;
  auto readOnce = [&w, &text] {
    PlainReader r{w.bytes.data()};
    int64_t sum = 0;
    for (const Mixed& m : values()) {
      switch (m.kind) {
        case 0: sum += r.take<int32_t>(); break;
        case 1: {
          const uint32_t n = r.size();
          text.assign(r.p, n);
          r.p += n;
          sum += int64_t(text.size());
          break;
        }
        case 2: sum += r.size(); break;
        default: sum += r.take<int64_t>(); break;
      }
    }
    benchmark::DoNotOptimize(sum);
  };
  readOnce();
  for (auto _ : state) readOnce();
  reportValues(state, int64_t(w.size));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
