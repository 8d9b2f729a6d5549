/*
 * Turns the bytes of a map file into a MapRecord and judges whether a record describes a grid of
 * acceptable size. loadMapData fetches the bytes and hands them to decodeMapData, which unpacks
 * them with msgpack and walks the object tree through the small typed readers. Those readers throw
 * on a wrong type, and decodeMapData turns that into false and an emptied record. mapGridSize and
 * mapRecordUsable look only at the record's sizes, so a file that decodes can still be refused by
 * them.
 */
#include "astar/MapData.h"

#include <cmath>
#include <cstring>
// msgpack's zone pairs an operator new of its own (malloc) with an operator
// delete of its own (free); GCC 12 sees the free inlined apart from its new and
// warns of a mismatch inside the library's header.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <msgpack.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include "base/Data.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

namespace gx {
namespace astar {
namespace {

// Deep enough for the record (root, columns, rows, cell) and some nesting in
// keys the reader ignores.
constexpr size_t kMapDataMaxDepth = 16;

// Not derived from std::exception, so decodeMapData needs a handler of its own for it.
struct MapDataTypeError {};

// msgpack text has no terminating zero, so the sizes must match before memcmp runs.
bool mapDataKeyEquals(const msgpack::object& key, const char* name) {
  if (key.type != msgpack::type::STR && key.type != msgpack::type::BIN) throw MapDataTypeError();
  const size_t length = std::strlen(name);
  const char* text = key.type == msgpack::type::STR ? key.via.str.ptr : key.via.bin.ptr;
  const uint32_t size = key.type == msgpack::type::STR ? key.via.str.size : key.via.bin.size;
  return size == length && std::memcmp(text, name, length) == 0;
}

std::string mapDataString(const msgpack::object& value) {
  if (value.type == msgpack::type::STR) return std::string(value.via.str.ptr, value.via.str.size);
  if (value.type == msgpack::type::BIN) return std::string(value.via.bin.ptr, value.via.bin.size);
  throw MapDataTypeError();
}

// Refuses what int32_t cannot hold: 2147483647 passes, 2147483648 throws instead of wrapping
// negative. Floats, booleans and nil throw too.
int32_t mapDataInt(const msgpack::object& value) {
  if (value.type == msgpack::type::POSITIVE_INTEGER && value.via.u64 <= 0x7fffffffULL)
    return static_cast<int32_t>(value.via.u64);
  if (value.type == msgpack::type::NEGATIVE_INTEGER && value.via.i64 >= -2147483648LL)
    return static_cast<int32_t>(value.via.i64);
  throw MapDataTypeError();
}

const msgpack::object_map& mapDataMap(const msgpack::object& value) {
  if (value.type != msgpack::type::MAP) throw MapDataTypeError();
  return value.via.map;
}

// The first entry with this key, or null. Every key must be a string.
const msgpack::object* mapDataFind(const msgpack::object_map& map, const char* name) {
  const msgpack::object* found = nullptr;
  for (uint32_t i = 0; i < map.size; ++i) {
    // The key is tested before `found`, so keys after a match are still type-checked: with "p"
    // followed by the key 7, the lookup throws.
    if (mapDataKeyEquals(map.ptr[i].key, name) && !found) found = &map.ptr[i].val;
  }
  return found;
}

// An absent key leaves the field's default, but a present one of the wrong type rejects the whole
// file.
GridCellInfo readMapCell(const msgpack::object& value) {
  const msgpack::object_map& cell = mapDataMap(value);
  GridCellInfo info;
  if (const msgpack::object* p = mapDataFind(cell, "p")) info.permit = mapDataInt(*p);
  if (const msgpack::object* b = mapDataFind(cell, "b")) info.bossData = mapDataString(*b);
  if (const msgpack::object* f = mapDataFind(cell, "f")) info.funcData = mapDataString(*f);
  if (const msgpack::object* c = mapDataFind(cell, "c")) info.cover = mapDataInt(*c);
  return info;
}

// Fills the record as it goes, so a throw leaves it half filled until decodeMapData empties it.
void readMapRecord(const msgpack::object& root, MapRecord& record) {
  const msgpack::object_map& map = mapDataMap(root);
  if (const msgpack::object* v = mapDataFind(map, "mapId")) record.mapId = mapDataInt(*v);
  if (const msgpack::object* v = mapDataFind(map, "totalWidth")) record.totalWidth = mapDataInt(*v);
  if (const msgpack::object* v = mapDataFind(map, "totalHeight")) record.totalHeight = mapDataInt(*v);
  if (const msgpack::object* v = mapDataFind(map, "gridWidth")) record.gridWidth = mapDataInt(*v);
  if (const msgpack::object* v = mapDataFind(map, "gridHeight")) record.gridHeight = mapDataInt(*v);
  const msgpack::object* grid = mapDataFind(map, "gridDatas");
  if (!grid) return;
  const msgpack::object_map& columns = mapDataMap(*grid);
  for (uint32_t i = 0; i < columns.size; ++i) {
    std::string columnKey = mapDataString(columns.ptr[i].key);
    const msgpack::object_map& rows = mapDataMap(columns.ptr[i].val);
    // A repeated column key: its first occurrence counts.
    auto inserted = record.gridDatas.emplace(std::move(columnKey), std::unordered_map<std::string, GridCellInfo>());
    for (uint32_t j = 0; j < rows.size; ++j) {
      std::string rowKey = mapDataString(rows.ptr[j].key);
      GridCellInfo info = readMapCell(rows.ptr[j].val);
      // A repeated column is still read, so a bad cell in it rejects the file. For a repeated row
      // key, emplace also keeps the first.
      if (inserted.second) inserted.first->second.emplace(std::move(rowKey), std::move(info));
    }
  }
}

}  // namespace

bool decodeMapData(const unsigned char* bytes, size_t size, MapRecord& record) {
  record = MapRecord();
  if (!bytes || size == 0) return false;
  // No container can hold more entries than there are bytes in the file: the
  // decoder sizes a container from its header before reading its entries.
  const size_t bound = size;
  const msgpack::unpack_limit limits(bound, bound, bound, bound, bound, kMapDataMaxDepth);
  try {
    // The handle owns the memory behind the decoded objects, so the readers copy strings out
    // before it goes.
    msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes), size, nullptr, nullptr, limits);
    readMapRecord(handle.get(), record);
    return true;
  } catch (const MapDataTypeError&) {
  } catch (const std::exception&) {
  }
  // Both handlers fall through to here.
  record = MapRecord();
  logToNSLog("ERROR! Map data error!");
  return false;
}

bool loadMapData(const std::string& path, MapRecord& record) {
  Data data = FileUtils::getInstance()->getDataFromFile(path);
  if (data.isNull()) {
    // decodeMapData is not reached on this path, so the old contents are dropped here.
    record = MapRecord();
    return false;
  }
  return decodeMapData(data.getBytes(), static_cast<size_t>(data.getSize()), record);
}

void mapGridSize(const MapRecord& record, int32_t& columns, int32_t& rows) {
  columns = 0;
  rows = 0;
  if (record.gridWidth <= 0 || record.gridHeight <= 0 || record.totalWidth < 0 || record.totalHeight < 0) return;
  // Rounds up so that a partial cell at the edge counts: 1000 / 64 = 15.625 gives 16 columns.
  const float c = std::ceil(static_cast<float>(record.totalWidth) / static_cast<float>(record.gridWidth));
  const float r = std::ceil(static_cast<float>(record.totalHeight) / static_cast<float>(record.gridHeight));
  // Tested before the casts, as converting a float beyond int32_t's range is undefined.
  if (c > kMapMaxSide || r > kMapMaxSide) return;
  columns = static_cast<int32_t>(c);
  rows = static_cast<int32_t>(r);
}

bool mapRecordUsable(const MapRecord& record) {
  int32_t columns = 0;
  int32_t rows = 0;
  mapGridSize(record, columns, rows);
  // Widened before multiplying, since a 32-bit product could overflow and pass the limit. A zero
  // side, mapGridSize's answer for bad sizes, fails here.
  const bool usable = columns > 0 && rows > 0 && static_cast<int64_t>(columns) * rows <= kMapMaxCells;
  if (!usable) logToNSLog("ERROR! Map data error!");
  return usable;
}

}  // namespace astar
}  // namespace gx
