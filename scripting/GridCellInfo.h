#pragma once
// The information of one cell of an A* map, as the map file carries it and scripts
// receive it.
#include <cstdint>
#include <string>

struct GridCellInfo {
  int32_t permit = 0;    // "p"
  std::string bossData;  // "b"
  std::string funcData;  // "f"
  int32_t cover = 0;     // "c"
};
