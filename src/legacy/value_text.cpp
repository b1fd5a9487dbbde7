#include "legacy/value_text.h"

#include <charconv>

// std::to_chars ignores the C locale and rounds the exact binary value to nearest, which is
// what "%.3f" does in the "C" locale.
std::string FormatReal(double dValue)
{
    char acText[400]; // the largest double has 309 integer digits
    const std::to_chars_result r =
        std::to_chars(acText, acText + sizeof acText, dValue, std::chars_format::fixed, 3);
    if (r.ec != std::errc())
        return "0";
    return std::string(acText, r.ptr);
}

std::string FormatUnsigned(unsigned int nValue)
{
    char acText[16];
    const std::to_chars_result r = std::to_chars(acText, acText + sizeof acText, nValue);
    return std::string(acText, r.ptr);
}

std::string FormatByteFraction(unsigned int nByte)
{
    return FormatReal(static_cast<double>(nByte & 0xFF) / 255.0);
}
