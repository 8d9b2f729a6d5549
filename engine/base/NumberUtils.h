#pragma once

// Number helpers shared by the value conversions, geometry texts and texture code.

namespace gx {
namespace utils {

// The C library's atof of `text`, counting at most seven digits after the decimal
// point; 0.0 for a null text.
double atof(const char* text);

// Whether a number read from a file or a peer keeps its value as a float: finite
// and within float's range (a larger one would silently become an infinity).
bool fitsFloat(double value);

// The smallest power of two not below x for 1 <= x <= 2^30; 0 for any other x.
int nextPOT(int x);

}  // namespace utils
}  // namespace gx
