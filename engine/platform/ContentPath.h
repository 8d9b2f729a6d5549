#pragma once
// Names that content gives for other files (a map's tileset image, a model's
// material file, a font's page) come from downloads like the content itself, so
// they resolve only inside the folder of the file that names them, the search
// paths or the writable folder.
#include <string>

namespace gx {

// The path to load for `name`, named inside a file that lies in `folder` ("" or
// ending with "/"): folder + name with its "." and ".." steps taken. A relative
// folder gives a relative path for the search paths to resolve, which may not
// climb above them; an absolute one gives an absolute path, which must stay in
// the folder, a search path (Linux: the resource root below relative ones) or
// the writable folder. Absolute names and names that leave those are refused
// with a log line: the result is then empty, as it is for an empty name.
std::string resolveContentPath(const std::string& name, const std::string& folder);

// resolveContentPath for a name written in `file`: relative to the file's folder,
// after the file-name lookup dictionary maps it.
std::string resolveContentPathFromFile(const std::string& name, const std::string& file);

// The folder part of a path (up to and including its last "/"); "" when none.
std::string contentFolderOf(const std::string& path);

}  // namespace gx
