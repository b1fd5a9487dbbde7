#pragma once
#include <string>
#include <vector>

// A list of texts that sorts itself ascending, case-insensitively (letters
// folded to lower case, other bytes by value), keeping equal texts in their
// original order. Used for the entries of a folder walk and the children of a
// folder in the directory tree.
class CSortStringArray
{
public:
    virtual ~CSortStringArray() = default;

    int GetSize() const { return static_cast<int>(m_aItems.size()); }
    const std::string& GetAt(int nIndex) const { return m_aItems[static_cast<size_t>(nIndex)]; }
    const std::string& operator[](int nIndex) const { return GetAt(nIndex); }
    int Add(const std::string& strItem);
    void RemoveAll() { m_aItems.clear(); }

    // Same order as repeated adjacent exchanges of greater-before-lesser pairs,
    // in O(n log n).
    void Sort();

    std::vector<std::string>::const_iterator begin() const { return m_aItems.begin(); }
    std::vector<std::string>::const_iterator end() const { return m_aItems.end(); }

private:
    std::vector<std::string> m_aItems;
};
