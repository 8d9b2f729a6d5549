// The text format of material description files, read line by line into a tree of
// sections. Every section shares one read position: a child section consumes its
// lines up to and including its closing line, then its parent goes on.
#include "renderer/PropertiesReader.h"

#include <cctype>
#include <cstring>

#include "base/Log.h"
#include "renderer/Properties.h"

namespace gx {

namespace {

constexpr size_t kMaxLineLength = 2047;

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string trimBlanks(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// strtok over a std::string: skips leading separators, returns the token up to the
// next separator and moves past that one separator. False when no token is left.
bool nextToken(const std::string& line, size_t* pos, const char* separators, std::string* token) {
  size_t begin = line.find_first_not_of(separators, *pos);
  if (begin == std::string::npos) {
    *pos = line.size();
    return false;
  }
  size_t end = line.find_first_of(separators, begin);
  if (end == std::string::npos) {
    *token = line.substr(begin);
    *pos = line.size();
  } else {
    *token = line.substr(begin, end - begin);
    *pos = end + 1;
  }
  return true;
}

}  // namespace

bool PropertiesReader::parseVariableReference(const std::string& text, std::string* name) {
  // The shortest reference is four characters, "${a}", so "${}" stays plain text. In "${abc}", six
  // characters long, the name is the three from index 2.
  if (text.size() < 4 || text[0] != '$' || text[1] != '{' || text.back() != '}') return false;
  if (name) *name = text.substr(2, text.size() - 3);
  return true;
}

PropertiesReader::PropertiesReader(const char* data, size_t size) : data_(data), size_(size) {}

// Only nesting past kMaxDepth sets failed_ here. Each enclosing readSection then leaves its loop,
// and what was read until then stays under root.
bool PropertiesReader::read(Properties* root) {
  failed_ = false;
  readSection(root, 0);
  return !failed_;
}

void PropertiesReader::skipBlanks() {
  while (pos_ < size_ && isBlank(data_[pos_])) ++pos_;
}

// Stops before the newline, which the next skipBlanks consumes. A line longer than kMaxLineLength
// is cut there, and its remainder comes back as the next line.
std::string PropertiesReader::readDataLine() {
  size_t begin = pos_;
  while (pos_ < size_ && data_[pos_] != '\n' && pos_ - begin < kMaxLineLength) ++pos_;
  return std::string(data_ + begin, pos_ - begin);
}

void PropertiesReader::readSection(Properties* section, int depth) {
  if (depth > kMaxDepth) {
    gx::log("Properties: sections nested deeper than %d levels", kMaxDepth);
    failed_ = true;
    return;
  }
  bool inComment = false;
  while (!failed_) {
    skipBlanks();
    if (pos_ >= size_) return;
    // skipBlanks has stopped on a non-blank character, so the line is never empty and the prefix
    // tests below need no trimming at the front.
    std::string line = readDataLine();

    if (inComment) {
      if (startsWith(line, "*/")) {
        inComment = false;
      } else {
        std::string cut = line;
        while (!cut.empty() && isBlank(cut.back())) cut.pop_back();
        if (cut.size() >= 2 && cut.compare(cut.size() - 2, 2, "*/") == 0) inComment = false;
      }
      continue;
    }
    if (startsWith(line, "/*")) {
      inComment = true;
      continue;
    }
    if (startsWith(line, "//")) continue;

    // Tested before headers, so a line holding '=' is an assignment even if it also has a brace or
    // a colon.
    if (line.find('=') != std::string::npos) {
      if (!readAssignment(section, line)) return;
    } else if (!readHeaderOrProperty(section, line, depth)) {
      return;
    }
  }
}

bool PropertiesReader::readAssignment(Properties* section, const std::string& line) {
  size_t nameBegin = line.find_first_not_of('=');
  if (nameBegin == std::string::npos) return false;
  size_t equals = line.find('=', nameBegin);
  // The name must be followed by "=" and at least one more character.
  if (equals == std::string::npos || equals + 1 >= line.size()) return false;
  std::string name = trimBlanks(line.substr(nameBegin, equals - nameBegin));
  std::string value = trimBlanks(line.substr(equals + 1));
  std::string variable;
  if (parseVariableReference(name, &variable)) {
    section->setVariable(variable.c_str(), value.c_str());
  } else {
    // Appended without looking for the same name, so duplicates stay, in text order.
    section->properties_.push_back({name, value});
  }
  return true;
}

bool PropertiesReader::readHeaderOrProperty(Properties* section, const std::string& line, int depth) {
  bool hasOpen = line.find('{') != std::string::npos;
  bool hasColon = line.find(':') != std::string::npos;
  size_t lastNonBlank = line.find_last_not_of(" \t\n\v\f\r");

  size_t pos = 0;
  std::string name;
  // A closing line gives false, which makes readSection return to the parent with the position
  // already past that line.
  if (!nextToken(line, &pos, " \t\n{", &name) || name[0] == '}') return false;
  std::string id;
  // In "pass p0 : base {" the name stops at the blank, the id token "p0 " ends at the colon, and "
  // base " up to the brace becomes the parent id.
  if (nextToken(line, &pos, ":{", &id)) id = trimBlanks(id);
  std::string parentId;
  if (hasColon && nextToken(line, &pos, "{", &parentId)) parentId = trimBlanks(parentId);

  if (!hasOpen) {
    // The brace may stand on a later line. Only the brace itself is consumed, so text after it is
    // read as the child's first line; without one, only blanks were skipped and the line is a
    // property.
    skipBlanks();
    if (pos_ < size_ && data_[pos_] == '{') {
      ++pos_;
      readChild(section, name, id, parentId, depth);
    } else {
      section->properties_.push_back({name, id});
    }
    return true;
  }
  // No closing line follows such a section, so calling readChild would take the parent's next
  // lines as its content.
  size_t firstClose = line.find('}');
  if (firstClose != std::string::npos && firstClose == lastNonBlank) {
    // "name id { }" on one line: an empty section.
    section->children_.push_back(new Properties(name, id, parentId, section));
  } else {
    readChild(section, name, id, parentId, depth);
  }
  return true;
}

void PropertiesReader::readChild(Properties* section, const std::string& name, const std::string& id,
                                 const std::string& parentId, int depth) {
  auto* child = new Properties(name, id, parentId, section);
  // Attached before its content is read, so a failure further down still leaves it reachable from
  // root.
  section->children_.push_back(child);
  readSection(child, depth + 1);
}

}  // namespace gx
