#pragma once
// File-system services of Windows that the program uses. Windows only.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/path_text.h"

// Full file name of the program's module (at most 260 characters); false when
// it cannot be obtained.
bool GetModuleFileNameString(std::string& strFileName);

// Logical drive roots ("C:\", ...) in the system's order, read through a
// buffer of 128 bytes; false when the list cannot be obtained or is longer.
bool GetLogicalDriveRoots(std::vector<std::string>& aRoots);

// Calls fnEntry(name, is a directory) for every entry matching strPattern,
// "." and ".." included, until it returns false; false when the search
// cannot start.
bool EnumerateFolder(const std::string& strPattern,
                     const std::function<bool(const std::string&, bool)>& fnEntry);

// True when a search for the path itself finds an entry.
bool PathFound(const std::string& strPath);
