#pragma once
// Material description texts of the shapes section inheritance meets: long
// chains, chains overriding what they inherit, many materials on one base,
// parents that do not exist, sections inheriting from the ones nested in them
// or beside them, and sections of many values, children or variables. Shared
// by the properties tests and their benchmark.
#include <string>

namespace gx {
namespace test {

// `count` materials, each inheriting the next and adding two values:
// "material m0 : m1 { v0 = 0 w0 = 0 }"; the last has no parent.
inline std::string materialChain(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    text += "material m" + n + (i + 1 < count ? " : m" + std::to_string(i + 1) : "") + "\n{\n v" + n + " = " + n +
            "\n w" + n + " = " + n + "\n}\n";
  }
  return text;
}

// `levels` whole materials, each inheriting the next: a technique "t" with a
// pass "p" of ten values and four samplers, each level's own (u<level>_0..9,
// s<level>_0..3), so the first material holds them all.
inline std::string fullMaterialChain(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) {
    const std::string n = std::to_string(i);
    text += "material m" + n + (i + 1 < levels ? " : m" + std::to_string(i + 1) : "") +
            "\n{\n    technique t\n    {\n        pass p\n        {\n";
    for (int v = 0; v < 10; ++v) text += "            u" + n + "_" + std::to_string(v) + " = " + n + ", 0.5, 1.0\n";
    for (int s = 0; s < 4; ++s) {
      const std::string id = n + "_" + std::to_string(s);
      text += "            sampler s" + id + "\n            {\n                path = level" + id +
              ".png\n                mipmap = true\n            }\n";
    }
    text += "        }\n    }\n}\n";
  }
  return text;
}

// `count` materials, each inheriting the one before and overriding all it
// holds: `techniques` x `passes` passes of `uniforms` values, the same names
// at every level, "m0" first with no parent.
inline std::string overridingChain(int count, int techniques, int passes, int uniforms) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    text += "material m" + n + (i > 0 ? " : m" + std::to_string(i - 1) : "") + "\n{\n";
    for (int t = 0; t < techniques; ++t) {
      text += "    technique t" + std::to_string(t) + "\n    {\n";
      for (int p = 0; p < passes; ++p) {
        text += "        pass p" + std::to_string(p) + "\n        {\n";
        for (int u = 0; u < uniforms; ++u) text += "            u" + std::to_string(u) + " = " + n + ", 0.5\n";
        text += "        }\n";
      }
      text += "    }\n";
    }
    text += "}\n";
  }
  return text;
}

// `count` materials "m0".. inheriting one base of 24 values, each adding one
// value of its own; the base declared before them or after them.
inline std::string materialsOnOneBase(int count, bool baseFirst) {
  std::string base = "material base\n{\n";
  for (int v = 0; v < 24; ++v) base += "    b" + std::to_string(v) + " = 0.25, 0.5, 0.75, 1.0\n";
  base += "}\n";
  std::string text = baseFirst ? base : std::string();
  for (int i = 0; i < count; ++i) {
    text += "material m" + std::to_string(i) + " : base\n{\n    own = " + std::to_string(i) + "\n}\n";
  }
  return baseFirst ? text : text + base;
}

// `count` sections "a0".. naming a parent no section has.
inline std::string missingParents(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "s a" + std::to_string(i) + " : none\n{\n}\n";
  return text;
}

// `levels` sections each inheriting from the one nested in it: "s x0 : x1 {
// s x1 : x2 { ... } }", each with `values` values of its own. The resolved tree
// doubles at every level.
inline std::string nestedSelfInheritance(int levels, int values = 0) {
  std::string text;
  for (int i = 0; i < levels; ++i) {
    text += "s x" + std::to_string(i) + " : x" + std::to_string(i + 1) + " {\n";
    for (int v = 0; v < values; ++v) text += "v" + std::to_string(v) + " = 0.25, 0.5, 0.75, 1.0\n";
  }
  for (int i = 0; i < levels; ++i) text += "}\n";
  return text;
}

// `levels` sections "a0".. each holding the next and two sections inheriting
// it: "s a0 { s b0 : a1 {} s c0 : a1 {} s a1 { ... } }". The resolved tree
// triples at every level.
inline std::string nestedTwinInheritance(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) {
    const std::string n = std::to_string(i), next = std::to_string(i + 1);
    text += "s a" + n + " {\ns b" + n + " : a" + next + " {\n}\ns c" + n + " : a" + next + " {\n}\n";
  }
  for (int i = 0; i < levels; ++i) text += "}\n";
  return text;
}

// A base material of `techniques` x `passes` passes of `uniforms` values each,
// and `count` one-line materials "m0".. inheriting it: "material m0 : base {}".
inline std::string oneLinersOnARichBase(int techniques, int passes, int uniforms, int count) {
  std::string text = "material base\n{\n";
  for (int t = 0; t < techniques; ++t) {
    text += "    technique t" + std::to_string(t) + "\n    {\n";
    for (int p = 0; p < passes; ++p) {
      text += "        pass p" + std::to_string(p) + "\n        {\n";
      for (int u = 0; u < uniforms; ++u) {
        text += "            u_material_value" + std::to_string(u) + " = 0.25, 0.5, 0.75, 1.0\n";
      }
      text += "        }\n";
    }
    text += "    }\n";
  }
  text += "}\n";
  for (int i = 0; i < count; ++i) text += "material m" + std::to_string(i) + " : base {}\n";
  return text;
}

// One material of `count` values "p0 = 0".., inheriting an empty base when
// `inherits`.
inline std::string manyValues(int count, bool inherits) {
  std::string text = inherits ? "material base {}\nmaterial m : base\n{\n" : "material m\n{\n";
  for (int i = 0; i < count; ++i) text += "    p" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  return text + "}\n";
}

// One material of `count` empty techniques "t0".., inheriting an empty base.
inline std::string manyChildren(int count) {
  std::string text = "material base {}\nmaterial m : base\n{\n";
  for (int i = 0; i < count; ++i) text += "    technique t" + std::to_string(i) + " {}\n";
  return text + "}\n";
}

// One material setting `count` variables "${v0} = 0".. and reading the last.
inline std::string manyVariables(int count) {
  std::string text = "material m\n{\n";
  for (int i = 0; i < count; ++i) text += "    ${v" + std::to_string(i) + "} = " + std::to_string(i) + "\n";
  return text + "    last = ${v" + std::to_string(count - 1) + "}\n}\n";
}

}  // namespace test
}  // namespace gx
