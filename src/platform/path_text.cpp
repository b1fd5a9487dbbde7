#include "platform/path_text.h"

#include "platform/text_compare.h"

std::string::size_type FindLastBackslash(const std::string& strText)
{
    std::string::size_type nFound = std::string::npos;
    for (std::string::size_type i = 0; i < strText.size(); ++i)
    {
        if (IsLeadByte(strText[i]))
        {
            ++i; // the trail byte belongs to the same character
            continue;
        }
        if (strText[i] == '\\')
            nFound = i;
    }
    return nFound;
}
