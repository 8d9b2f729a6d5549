#pragma once
// Text for the XML files the program writes, escaped so that its reader gives
// back every string as it was written.
#include <string>

namespace gx {

// Appends `text` to `out` as an element's text or, with `attribute`, as the
// value of an attribute in double quotes. XML's own escapes, and a character
// reference for every control character the reader would not give back (a raw
// carriage return reads as a line feed, and attribute values fold tabs and line
// ends into spaces). A text of blanks only begins with a reference: the reader
// drops a text made only of blanks, even where it keeps whitespace.
void appendXmlText(std::string& out, const std::string& text, bool attribute);

}  // namespace gx
