#pragma once
#include <string>

// Number texts for the new settings files. They never depend on the C locale: the decimal
// separator is always a full stop.

std::string FormatReal(double dValue);              // as "%.3f"
std::string FormatUnsigned(unsigned int nValue);    // as "%u"
std::string FormatByteFraction(unsigned int nByte); // "%.3f" of (nByte & 0xFF) / 255.0
