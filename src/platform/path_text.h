#pragma once
#include <string>

// Position of the last backslash of a text, stepping over double-byte
// characters so that a trail byte equal to '\' is never taken for one;
// npos when there is none.
std::string::size_type FindLastBackslash(const std::string& strText);

// The same search for this system's path separator (PATH_SEPARATOR).
std::string::size_type FindLastSeparator(const std::string& strText);
