#pragma once
// Reads the text of a material description file into a Properties tree.
#include <cstddef>
#include <string>

namespace gx {

class Properties;

class PropertiesReader {
 public:
  // Sections deeper than this stop the read: a damaged file must not exhaust the stack.
  static constexpr int kMaxDepth = 256;

  PropertiesReader(const char* data, size_t size);

  // Parses the whole text into root (which must be empty). False when the file
  // nests sections too deeply; the tree then holds what was read so far.
  bool read(Properties* root);

  // "${name}": true, with the name between the braces.
  static bool parseVariableReference(const std::string& text, std::string* name);

 private:
  void skipBlanks();
  std::string readDataLine();
  void readSection(Properties* section, int depth);
  // False when the line ends the section.
  bool readAssignment(Properties* section, const std::string& line);
  bool readHeaderOrProperty(Properties* section, const std::string& line, int depth);
  void readChild(Properties* section, const std::string& name, const std::string& id,
                 const std::string& parentId, int depth);

  const char* data_;
  size_t size_;
  size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace gx
