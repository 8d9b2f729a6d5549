#pragma once
// Writes model bundles from a readable JSON description, for fixtures:
//
// {
//   "version": "0.6",                 version text; "1.2" and "0.2" pick the old
//                                     text layouts, "0.1"/"0.2" the old binary ones
//   "meshes": [{
//     "attributes": [{"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"}],
//     "vertices": [...],
//     "parts": [{"id": "p", "indices": [...], "aabb": [6 numbers]}],   box computed when absent
//     "aabb": true,                   text: write the mesh-level "aabb" member
//     "attribCount": n, "vertexCount": n     binary: stated counts that override the real ones
//   }],
//   "materials": [{"id": "m", "values": [14 numbers],
//                  "textures": [{"id": "t", "filename": "a.png", "type": "DIFFUSE",
//                                "wrapModeU": "REPEAT", "wrapModeV": "CLAMP"}]}],
//   "materialCount": n,               binary: stated material count
//   "nodes": [{"id": "n", "skeleton": true, "transform": [16 numbers],
//              "parts": [{"meshpartid": "p", "materialid": "m",
//                         "bones": [{"node": "b", "transform": [16]}], "uvMappings": [[0, 1]]}],
//              "children": [...]}],
//   "skin": {"bones": [{"node": "b", "bindshape": [16]}],
//            "root": {"id": "b", "transform": [16], "children": [...]},
//            "links": [{"bone": "c", "parent": "b", "transform": [16]}]},   binary: replaces the
//                                                                           links of the tree
//   "boneBoxes": [{"bone": "b", "min": [3], "max": [3], "transform": [16]}],   section 200
//   "boneBoxCount": n,                binary: stated bone-box count
//   "clipBox": {"present": 1, "min": [3], "max": [3], "transform": [16]},     section 201
//   "animations": [{"id": "walk", "length": 2, "bones": [{"boneId": "b", "keyframes": [
//        {"keytime": 0, "rotation": [4], "scale": [3], "translation": [3], "flags": 5}]}]}]
// }
//
// An animation's "length" is in seconds; a key frame's "keytime" is a fraction of that
// length, from 0 (the start) to 1 (the end): "keytime": 0.5 of a "length": 2 is one second in.
//
// Binary sections: one reference per section present ("meshes" 34, "materials" 16,
// "nodes" 2, "skin" 36); animations get one section each named id + "animation",
// except in "0.3" and "0.4", which put all of them in one counted section.
#include <cstdint>
#include <string>

namespace modelwriter {

// The ".g3b" bytes, or false with `error` saying why.
bool writeBinaryModel(const std::string& description, std::string& bytes, std::string& error);
// The ".g3t" text, or false with `error` saying why.
bool writeTextModel(const std::string& description, std::string& text, std::string& error);
// A zip archive holding `content` deflated as its one entry. A `statedSize` other
// than 0 replaces the uncompressed size in both headers (a lying archive).
bool writeZipped(const std::string& entryName, const std::string& content, std::string& zipped,
                 std::string& error, uint32_t statedSize = 0);

}  // namespace modelwriter
