/*
 * Builds test input as text first: model() and action() return JSON descriptions, binary() turns
 * such a description into file bytes, and zipped() wraps bytes in an archive. The steps are
 * separate so that a test can change the description, or patch and cut the bytes, before the next
 * one. Nothing here touches the disk; callers write the returned strings themselves. A writer
 * failure is reported as a test failure, but the string is still returned.
 */
#pragma once
// Skinned-model fixtures: "0.8" model and action files from our model writer,
// plain or zipped, in a temp folder the file service searches.
#include <gtest/gtest.h>

#include <string>

#include "ModelWriter.h"
#include "support/TempDir.h"

namespace gx::test::skin {

// Sixteen numbers with the translation in the last four, as in the arm's matrix below, where
// 0,1,0,1 moves it up by 1.
inline const char* identity() { return "[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]"; }

// A quad skinned to two bones (root and its child arm), with bone boxes and a clip box.
// `layout` "PTS" or "PNTS"; `extra` is put into the top-level object.
inline std::string model(const std::string& version = "0.8", const std::string& layout = "PTS",
                         const std::string& extra = "",
                         const std::string& clipBox = R"({"present": 1, "min": [-1,0,-1], "max": [1,2,1]})") {
  // Decides both the attribute list and the vertex data. The two must agree, or every value after
  // the position would be read from the wrong place.
  const bool normals = layout.find('N') != std::string::npos;
  std::string attributes = R"([{"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"})";
  if (normals) attributes += R"(, {"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_NORMAL"})";
  // Together with the position this makes 3 + 2 + 4 + 4 = 13 floats per vertex, or 16 with
  // normals. The loop below writes them in the same order.
  attributes += R"(, {"size": 2, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_TEX_COORD"})"
                R"(, {"size": 4, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_BLEND_WEIGHT"})"
                R"(, {"size": 4, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_BLEND_INDEX"})" "]";
  std::string vertices;
  // Each row is x, y, u, v; z is always 0.
  const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    if (i) vertices += ",";
    vertices += std::to_string(corners[i][0]) + "," + std::to_string(corners[i][1]) + ",0";
    if (normals) vertices += ",0,0,1";
    vertices += "," + std::to_string(corners[i][2]) + "," + std::to_string(corners[i][3]);
    // Four weights, then four bone indices. The two lower corners follow bone 0 and the two upper
    // ones bone 1 with full weight, counted in the order of the part's bones list: root, then arm.
    vertices += i < 2 ? ",1,0,0,0,0,0,0,0" : ",1,0,0,0,1,0,0,0";
  }
  std::string out = R"({"version": ")" + version + R"(", "meshes": [{"attributes": )" + attributes +
                    R"(, "vertices": [)" + vertices + R"(], "parts": [{"id": "p", "indices": [0,1,2,0,2,3]}]}],
    "materials": [{"id": "m", "values": [0,0,0, 0,0,0, 0,0,0, 0, 0.25,0.5,0.75, 8],
                   "textures": [{"id": "t", "filename": "body.png", "type": "DIFFUSE",
                                 "wrapModeU": "REPEAT", "wrapModeV": "CLAMP"},
                                {"id": "s", "filename": "spec.png", "type": "AMBIENT",
                                 "wrapModeU": "REPEAT", "wrapModeV": "CLAMP"}]}],
    "nodes": [{"id": "root", "skeleton": true, "transform": )" + identity() + R"(, "parts": [],
               "children": [{"id": "arm", "skeleton": true, "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,1,0,1],
                             "parts": [], "children": []}]},
              {"id": "body", "transform": )" + identity() + R"(,
               "parts": [{"meshpartid": "p", "materialid": "m", "bones": [
                 {"node": "root", "transform": )" + identity() + R"(},
                 {"node": "arm", "transform": )" + identity() + R"(}]}], "children": []}])";
  // An empty clip box leaves out both skinned-model sections.
  if (!clipBox.empty()) {
    // The bone boxes go in with any clip box text, even one whose present flag is 0.
    out += std::string(R"(,
    "boneBoxes": [{"bone": "root", "min": [-1,-1,-1], "max": [1,1,1], "transform": )") + identity() + R"(},
                  {"bone": "arm", "min": [0,0,0], "max": [1,2,3], "transform": [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,0,1]}],
    "clipBox": )" + clipBox;
  }
  // The extra text is put in just before the closing brace, so it must start with its own comma.
  return out + extra + "}";
}

// One-animation action of `length` seconds moving bone arm along x by `reach`
// and root along y by `rise`.
inline std::string action(double length, double reach = 10, double rise = 0) {
  // Key times run from 0 to 1 whatever the length, so only this number sets the duration. The arm
  // keeps y at 1, its offset in the model, and with the default reach is at x = 5 halfway through.
  const std::string l = std::to_string(length);
  return R"({"version": "0.8", "animations": [{"id": "act", "length": )" + l + R"(, "bones": [
      {"boneId": "arm", "keyframes": [
        {"keytime": 0, "translation": [0,1,0], "rotation": [0,0,0,1], "scale": [1,1,1]},
        {"keytime": 1, "translation": [)" + std::to_string(reach) + R"(,1,0], "rotation": [0,0,0,1], "scale": [1,1,1]}]},
      {"boneId": "root", "keyframes": [
        {"keytime": 0, "translation": [0,0,0]},
        {"keytime": 1, "translation": [0,)" + std::to_string(rise) + R"(,0]}]}]}]})";
}

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value.
inline std::string binary(const std::string& description) {
  std::string bytes, error;
  EXPECT_TRUE(modelwriter::writeBinaryModel(description, bytes, error)) << error;
  return bytes;
}

// With 0 the headers state the true size. Any other number is written as the stated size while the
// content stays the same, which makes an entry that promises more than it holds.
inline std::string zipped(const std::string& bytes, uint32_t statedSize = 0) {
  std::string zip, error;
  EXPECT_TRUE(modelwriter::writeZipped("skin.g3b", bytes, zip, error, statedSize)) << error;
  return zip;
}

}  // namespace gx::test::skin
