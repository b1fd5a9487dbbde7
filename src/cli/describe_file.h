#pragma once
#include <iosfwd>
#include <string>

// Prints, for a person, what a settings file holds: for a legacy preset every
// parameter with its keys, for a new settings file its header fields and
// parameter values. False when the file cannot be read or is neither.
bool InspectFile(const std::string& strPath, std::ostream& out);
