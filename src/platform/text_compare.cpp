#include "platform/text_compare.h"

namespace
{

unsigned char FoldLower(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

} // namespace

int CompareNoCase(const std::string& a, const std::string& b)
{
    size_t i = 0;
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    while (i < n)
    {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        // A lead byte and its trail byte are one character: compare both
        // unchanged so a trail byte is never folded as if it were a letter.
        if (IsLeadByte(a[i]) && IsLeadByte(b[i]) && ca == cb && i + 1 < n)
        {
            if (a[i + 1] != b[i + 1])
                return static_cast<unsigned char>(a[i + 1]) - static_cast<unsigned char>(b[i + 1]);
            i += 2;
            continue;
        }
        if (FoldLower(ca) != FoldLower(cb))
            return FoldLower(ca) - FoldLower(cb);
        ++i;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string UpperCase(const std::string& text)
{
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i)
    {
        if (IsLeadByte(out[i]))
        {
            ++i; // skip the trail byte
            continue;
        }
        if (out[i] >= 'a' && out[i] <= 'z')
            out[i] = static_cast<char>(out[i] - 'a' + 'A');
    }
    return out;
}
