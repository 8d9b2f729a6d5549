/*
 * Gives scripts guarded access to one shared serialize stream. Readers go through a common wrapper
 * to the attached stream, while writers and file loading work on the stream's own data. A
 * framework exception is turned into a Lua error chunk and the reader answers its default, so a
 * script cannot tell a failed read from a genuine default by the value alone.
 */
#include "LuaCdeSerializestream.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <new>

#include "framework/util/Exception.h"
#include "scripting/LuaEngine.h"

namespace {

CLuaCdeSerializestream* gSharedScriptStream = nullptr;

// Hands a framework failure to the scripts' error handler: the chunk raises the
// error inside the engine's protected call, so the calling script goes on.
void reportStreamFailure(const cdf::CException& error) {
  char chunk[2048];
  // Code 7 with the text "bad size" gives error([[code:7 what:bad size]]). Long brackets let
  // quotes and backslashes through without escaping.
  std::snprintf(chunk, sizeof chunk, "error([[code:%d what:%s]])", static_cast<int>(error.code()),
                error.what().c_str());
  if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->runString(chunk);
}

// A null stream answers the fallback silently; only a thrown CException is reported. Other
// exception types pass through to the caller.
template <typename T, typename Read>
T scriptStreamReadGuarded(cdf::CSerializeStream* from, T fallback, Read read) {
  if (!from) return fallback;
  try {
    return read(*from);
  } catch (const cdf::CException& error) {
    reportStreamFailure(error);
    return fallback;
  }
}

}  // namespace

CLuaCdeSerializestream* CLuaCdeSerializestream::getInstance(bool reset) {
  if (!gSharedScriptStream) gSharedScriptStream = new (std::nothrow) CLuaCdeSerializestream();
  if (gSharedScriptStream && reset) {
    gSharedScriptStream->clear();
    gSharedScriptStream->attached_ = nullptr;
  }
  return gSharedScriptStream;
}

int32_t CLuaCdeSerializestream::readSize() {
  return scriptStreamReadGuarded<int32_t>(attached_, 0, [](cdf::CSerializeStream& s) {
    uint32_t v = 0;
    s.readSize(v);
    // The unsigned size is handed on as signed, so 4294967295 arrives as -1.
    return static_cast<int32_t>(v);
  });
}

int32_t CLuaCdeSerializestream::readByte() {
  return scriptStreamReadGuarded<int32_t>(attached_, 0, [](cdf::CSerializeStream& s) {
    cdf::byte v = 0;
    s.read(v);
    return static_cast<int32_t>(v);
  });
}

bool CLuaCdeSerializestream::readBool() {
  return scriptStreamReadGuarded<bool>(attached_, false, [](cdf::CSerializeStream& s) {
    bool v = false;
    s.read(v);
    return v;
  });
}

int32_t CLuaCdeSerializestream::readShort() {
  return scriptStreamReadGuarded<int32_t>(attached_, 0, [](cdf::CSerializeStream& s) {
    // Read as signed 16 bits and then widened: the bit pattern 0xFFFF reaches the script as -1,
    // not 65535.
    int16_t v = 0;
    s.read(v);
    return static_cast<int32_t>(v);
  });
}

int32_t CLuaCdeSerializestream::readInt() {
  return scriptStreamReadGuarded<int32_t>(attached_, 0, [](cdf::CSerializeStream& s) {
    int32_t v = 0;
    s.read(v);
    return v;
  });
}

double CLuaCdeSerializestream::readLong64() {
  return scriptStreamReadGuarded<double>(attached_, 0.0, [](cdf::CSerializeStream& s) {
    cdf::long64_t v = 0;
    s.read(v);
    // A double holds integers exactly only up to 2^53; 9007199254740993 comes out as
    // 9007199254740992.
    return static_cast<double>(v);
  });
}

float CLuaCdeSerializestream::readFloat() {
  return scriptStreamReadGuarded<float>(attached_, 0.0f, [](cdf::CSerializeStream& s) {
    float v = 0;
    s.read(v);
    return v;
  });
}

double CLuaCdeSerializestream::readDouble() {
  return scriptStreamReadGuarded<double>(attached_, 0.0, [](cdf::CSerializeStream& s) {
    double v = 0;
    s.read(v);
    return v;
  });
}

std::string CLuaCdeSerializestream::readString() {
  return scriptStreamReadGuarded<std::string>(attached_, std::string(), [](cdf::CSerializeStream& s) {
    std::string v;
    s.read(v);
    return v;
  });
}

std::wstring CLuaCdeSerializestream::readWString() {
  return scriptStreamReadGuarded<std::wstring>(attached_, std::wstring(), [](cdf::CSerializeStream& s) {
    std::wstring v;
    s.read(v);
    return v;
  });
}

void CLuaCdeSerializestream::writeLong64Number(double value) {
  // The largest signed 64-bit value has no exact double and would round up to 2^63, so the upper
  // test uses >= against 2^63. The lower bound -2^63 is itself valid, hence the strict <.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  cdf::long64_t v = 0;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) {
    v = 0;
  } else if (value >= kTwoTo63) {
    v = std::numeric_limits<cdf::long64_t>::max();
  } else if (value < -kTwoTo63) {
    v = std::numeric_limits<cdf::long64_t>::min();
  } else {
    // In range by now: -2.7 becomes -2 and 2.7 becomes 2.
    v = static_cast<cdf::long64_t>(std::trunc(value));
  }
  writeLong64(v);
}

void CLuaCdeSerializestream::setUseBitMarkBoth(bool on) {
  try {
    setUseBitMark(on);
    if (attached_) attached_->setUseBitMark(on);
  } catch (const cdf::CException& error) {
    reportStreamFailure(error);
  }
}

void CLuaCdeSerializestream::writeScriptException(const std::string& message, int32_t code) {
  writeException(cdf::CException(message, code));
}

void CLuaCdeSerializestream::readScriptException() {
  // Passes this stream instead of the attached one; the bool result only satisfies the wrapper and
  // is ignored.
  scriptStreamReadGuarded<bool>(this, false, [](cdf::CSerializeStream& s) {
    cdf::CException dropped("", 0);
    s.readException(dropped);
    return true;
  });
}

CLuaCdeSerializestream* CLuaCdeSerializestream::readBin(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  // Tested before the shared stream is touched, so a missing file costs no data.
  if (!in) return nullptr;
  CLuaCdeSerializestream* shared = getInstance(false);
  if (!shared) return nullptr;
  shared->clear();
  char block[1024];
  while (in) {
    in.read(block, sizeof block);
    // The last read usually comes up short and ends the loop, but its bytes still count: 2500
    // bytes arrive as 1024, 1024 and 452.
    const std::streamsize got = in.gcount();
    if (got > 0) shared->append(block, static_cast<int32_t>(got));
  }
  return shared;
}
