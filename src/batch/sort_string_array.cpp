#include "batch/sort_string_array.h"

#include "platform/text_compare.h"

#include <algorithm>

int CSortStringArray::Add(const std::string& strItem)
{
    m_aItems.push_back(strItem);
    return GetSize() - 1;
}

void CSortStringArray::Sort()
{
    // An exchange sort only ever swaps a pair whose first element is strictly
    // greater, so equal elements never pass each other: its result is exactly
    // the stable sort under the same comparison.
    std::stable_sort(m_aItems.begin(), m_aItems.end(), [](const std::string& a, const std::string& b)
                     { return CompareNoCase(a, b) < 0; });
}
