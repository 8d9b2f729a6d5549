/*
 * Turns the readable map text into MessagePack bytes in two stages that share one WriterMap. The
 * first stage reads the text line by line and stops at the first bad line, putting its number in
 * the error. The second folds the drawn grid into the sparse cell table, derives absent map sizes
 * from the drawing and packs what is set. Because folding comes after reading, a drawn character
 * other than "." decides its cell's permit even where a "permit" line names the same cell.
 */
#include "MapWriter.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <msgpack.hpp>
#include <optional>
#include <sstream>
#include <vector>

namespace mapwriter {
namespace {

// The permit is packed for each stored cell, as 0 if the text gave none. The optional fields tell
// "not given" from "given but empty": "boss 3 1" with no text stores an empty string, which is
// still packed.
struct WriterCell {
  int32_t permit = 0;
  std::optional<std::string> boss;
  std::optional<std::string> func;
  std::optional<int32_t> cover;
};

struct WriterMap {
  std::optional<int32_t> mapId;
  std::optional<int32_t> gridWidth, gridHeight;
  std::optional<int32_t> totalWidth, totalHeight;
  std::vector<std::string> rows;
  bool hasCells = false;
  // column -> row -> cell, in ascending order
  std::map<int32_t, std::map<int32_t, WriterCell>> cells;
};

// Accepts the text only if all of it is a decimal integer within 32 bits: "12x" stops at the x and
// fails, "3000000000" parses but is above INT32_MAX. On failure `value` keeps what it had.
bool writerInt(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  // strtoll sets errno on overflow but does not reset it on success, so an older error would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  value = static_cast<int32_t>(parsed);
  return true;
}

// The words of a line; `rest` receives the text after the first three words.
std::vector<std::string> writerWords(const std::string& line, std::string& rest) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (words.size() < 3 && in >> word) words.push_back(word);
  // For "boss 3 1 any text" the rest is "any text", with inner spacing kept. With three words or
  // fewer nothing is read, and `rest` stays as the caller passed it, which is why it must come in
  // empty.
  std::getline(in >> std::ws, rest);
  if (!rest.empty()) {
    std::istringstream more(rest);
    while (more >> word) words.push_back(word);
  }
  return words;
}

bool readWriterLines(const std::string& readable, WriterMap& map, std::string& error) {
  std::istringstream in(readable);
  std::string line;
  int number = 0;
  bool inGrid = false;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(number) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Inside the grid each line is a row until "end". This test must come before the comment test
    // below, as a row may begin with '#'.
    if (inGrid) {
      if (line == "end") {
        inGrid = false;
        continue;
      }
      // packWriterMap takes the column count from the first row, so the other rows have to match
      // it.
      if (!map.rows.empty() && line.size() != map.rows[0].size()) return fail("grid rows differ in length");
      for (char c : line) {
        if (c != '.' && c != '#' && (c < '0' || c > '9')) return fail(std::string("unknown grid character '") + c + "'");
      }
      map.rows.push_back(line);
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::string rest;
    const std::vector<std::string> words = writerWords(line, rest);
    if (words.empty()) continue;
    const std::string& key = words[0];
    if (key == "grid") {
      if (words.size() != 1 || !map.rows.empty()) return fail("one grid, on a line of its own");
      inGrid = true;
      continue;
    }
    if (key == "mapId") {
      int32_t id = 0;
      if (words.size() != 2 || !writerInt(words[1], id)) return fail("mapId takes one integer");
      map.mapId = id;
      continue;
    }
    if (key == "cellSize" || key == "mapSize") {
      int32_t w = 0, h = 0;
      if (words.size() != 3 || !writerInt(words[1], w) || !writerInt(words[2], h)) return fail(key + " takes two integers");
      (key == "cellSize" ? map.gridWidth : map.totalWidth) = w;
      (key == "cellSize" ? map.gridHeight : map.totalHeight) = h;
      continue;
    }
    if (key == "permit" || key == "boss" || key == "func" || key == "cover") {
      int32_t x = 0, y = 0;
      // The word count is tested first, so that words[1] and words[2] exist when they are read.
      if (words.size() < 3 || !writerInt(words[1], x) || !writerInt(words[2], y) || x < 0 || y < 0)
        return fail(key + " takes a column and a row");
      // Several lines may add to one cell; repeating the same key replaces its earlier value.
      WriterCell& cell = map.cells[x][y];
      map.hasCells = true;
      if (key == "boss") {
        cell.boss = rest;
      } else if (key == "func") {
        cell.func = rest;
      } else {
        int32_t value = 0;
        if (words.size() != 4 || !writerInt(words[3], value)) return fail(key + " takes an integer");
        (key == "permit" ? cell.permit : cell.cover.emplace()) = value;
      }
      continue;
    }
    return fail("unknown line '" + key + "'");
  }
  if (inGrid) return fail("grid without \"end\"");
  return true;
}

void packWriterMap(WriterMap& map, std::string& bytes) {
  for (size_t y = 0; y < map.rows.size(); ++y) {
    for (size_t x = 0; x < map.rows[y].size(); ++x) {
      const char c = map.rows[y][x];
      if (c == '.') continue;
      WriterCell& cell = map.cells[static_cast<int32_t>(x)][static_cast<int32_t>(y)];
      // '#' and '1' give the same permit; '7' gives 7.
      cell.permit = c == '#' ? 1 : c - '0';
      map.hasCells = true;
    }
  }
  if (!map.rows.empty()) {
    // Five columns with a cell width of 10 give a total width of 50. Without "cellSize" the
    // derived sizes are 0. A size given by "mapSize" is kept.
    const int32_t columns = static_cast<int32_t>(map.rows[0].size());
    const int32_t rows = static_cast<int32_t>(map.rows.size());
    if (!map.totalWidth) map.totalWidth = columns * map.gridWidth.value_or(0);
    if (!map.totalHeight) map.totalHeight = rows * map.gridHeight.value_or(0);
  }
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> pk(buffer);
  const std::pair<const char*, std::optional<int32_t>> header[] = {
      {"mapId", map.mapId},         {"totalWidth", map.totalWidth}, {"totalHeight", map.totalHeight},
      {"gridWidth", map.gridWidth}, {"gridHeight", map.gridHeight},
  };
  // A MessagePack map states its entry count before its entries, so these counts must use the same
  // conditions as the packing below.
  uint32_t entries = map.hasCells ? 1 : 0;
  for (const auto& [name, value] : header) entries += value ? 1 : 0;
  pk.pack_map(entries);
  for (const auto& [name, value] : header) {
    if (!value) continue;
    pk.pack(std::string(name));
    pk.pack(*value);
  }
  if (map.hasCells) {
    pk.pack(std::string("gridDatas"));
    pk.pack_map(static_cast<uint32_t>(map.cells.size()));
    for (const auto& [x, column] : map.cells) {
      // Columns and rows are packed as decimal strings, but in numeric order: "2" comes before
      // "10".
      pk.pack(std::to_string(x));
      pk.pack_map(static_cast<uint32_t>(column.size()));
      for (const auto& [y, cell] : column) {
        pk.pack(std::to_string(y));
        pk.pack_map(1 + (cell.boss ? 1 : 0) + (cell.func ? 1 : 0) + (cell.cover ? 1 : 0));
        pk.pack(std::string("p"));
        pk.pack(cell.permit);
        if (cell.boss) pk.pack(std::string("b")), pk.pack(*cell.boss);
        if (cell.func) pk.pack(std::string("f")), pk.pack(*cell.func);
        if (cell.cover) pk.pack(std::string("c")), pk.pack(*cell.cover);
      }
    }
  }
  bytes.assign(buffer.data(), buffer.size());
}

}  // namespace

// `bytes` is replaced only on success; `error` is cleared at the start in either case.
bool writeMapFile(const std::string& readable, std::string& bytes, std::string& error) {
  WriterMap map;
  error.clear();
  if (!readWriterLines(readable, map, error)) return false;
  packWriterMap(map, bytes);
  return true;
}

}  // namespace mapwriter
