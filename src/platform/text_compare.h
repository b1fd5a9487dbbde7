#pragma once
#include <string>

// True when the byte starts a double-byte character of the system's code page
// (always false on Linux, where texts are UTF-8).
bool IsLeadByte(char c);

// Case-insensitive comparison of two texts: ASCII letters folded to lower
// case, other bytes compared by their unsigned value, double-byte characters
// taken as a whole and never folded. <0, 0 or >0.
int CompareNoCase(const std::string& a, const std::string& b);

// Copy of a text with its ASCII letters upper-cased; the trail byte of a
// double-byte character is left alone.
std::string UpperCase(const std::string& text);
