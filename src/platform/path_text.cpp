/*
 * Finds the last position of one single-byte character by scanning forward and skipping the byte
 * that follows each lead byte reported by IsLeadByte. Both exported searches share this one scan
 * and differ only in the character they look for.
 */
#include "platform/path_text.h"

#include "platform/path_separator.h"
#include "platform/text_compare.h"

namespace
{

std::string::size_type FindLastSingleByte(const std::string& strText, char cWanted)
{
    std::string::size_type nFound = std::string::npos;
    for (std::string::size_type i = 0; i < strText.size(); ++i)
    {
        // A lead byte as the final byte has no trail byte; the increment then ends the loop.
        if (IsLeadByte(strText[i]))
        {
            ++i; // the trail byte belongs to the same character
            continue;
        }
        if (strText[i] == cWanted)
            nFound = i;
    }
    return nFound;
}

} // namespace

std::string::size_type FindLastBackslash(const std::string& strText)
{
    return FindLastSingleByte(strText, '\\');
}

std::string::size_type FindLastSeparator(const std::string& strText)
{
    return FindLastSingleByte(strText, PATH_SEPARATOR);
}
