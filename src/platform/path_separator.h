#pragma once

// The one separator of path components that path logic uses: a backslash on
// Windows, a slash elsewhere.
#ifdef _WIN32
constexpr char PATH_SEPARATOR = '\\';
#else
constexpr char PATH_SEPARATOR = '/';
#endif
