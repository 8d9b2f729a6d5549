#pragma once
// The decoded map file of the path search: sizes in pixels, cell sizes and the
// information of the cells the file lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace gx {

struct GridCellInfo {
  int32_t permit = 0;
  std::string bossData;
  std::string funcData;
  int32_t cover = 0;
};

struct MapRecord {
  int32_t mapId = 0;
  int32_t gridHeight = 0;
  int32_t gridWidth = 0;
  int32_t totalHeight = 0;
  int32_t totalWidth = 0;
  // column key -> row key -> cell; keys are decimal texts
  std::unordered_map<std::string, std::unordered_map<std::string, GridCellInfo>> gridDatas;
};

namespace astar {

// Largest grid the 16-bit node coordinates and the node arrays accept.
constexpr int32_t kMapMaxSide = 32767;
constexpr int64_t kMapMaxCells = 4194304;

// Decodes the bytes of one map file into `record` (zeroed first). False for
// bytes that are not a well-formed map record; "ERROR! Map data error!" is
// logged then. Empty input is false without a message.
bool decodeMapData(const unsigned char* bytes, size_t size, MapRecord& record);

// Reads the whole file and decodes it as above; a missing or empty file is
// false without a message.
bool loadMapData(const std::string& path, MapRecord& record);

// Columns and rows of the grid a record describes (single-precision quotient,
// rounded up). Both 0 when the record gives no usable grid.
void mapGridSize(const MapRecord& record, int32_t& columns, int32_t& rows);

// True when the record describes a grid a search can be built on: positive cell
// sizes, at least one column and row, at most kMapMaxSide columns and rows and kMapMaxCells
// cells. Logs "ERROR! Map data error!" otherwise.
bool mapRecordUsable(const MapRecord& record);

}  // namespace astar
}  // namespace gx
