#pragma once
// Reading the kernel's device folders (sysfs): a folder's entries, and an
// attribute holding one number. What a driver (or a fake folder) writes there is
// read through the stored-file reader: an attribute is a few dozen bytes at most,
// and a FIFO or a link in its place is refused, never waited on.
#include <string>
#include <vector>

namespace gx::host {

// The entries of a folder by name, without the dot entries; empty when it cannot
// be read.
std::vector<std::string> folderEntries(const std::string& folder);

// An attribute that holds one finite number (and a line end); false otherwise.
bool readNumberAttribute(const std::string& path, double* value);

}  // namespace gx::host
