#include "batch/sort_string_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The reference order: passes of adjacent exchanges until a pass swaps nothing.
std::vector<std::string> ExchangeSort(std::vector<std::string> items)
{
    auto greater = [](const std::string& a, const std::string& b)
    {
        std::string la(a), lb(b);
        for (char& c : la)
            c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        for (char& c : lb)
            c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        return la.compare(lb) > 0;
    };
    bool swapped = true;
    while (swapped)
    {
        swapped = false;
        for (size_t i = 0; i + 1 < items.size(); ++i)
            if (greater(items[i], items[i + 1]))
            {
                std::swap(items[i], items[i + 1]);
                swapped = true;
            }
    }
    return items;
}

std::vector<std::string> Sorted(const std::vector<std::string>& items)
{
    CSortStringArray array;
    for (const auto& s : items)
        array.Add(s);
    array.Sort();
    return std::vector<std::string>(array.begin(), array.end());
}

TEST(SortStringArray, AgreesWithExchangeSortOnTiesAndMixedCase)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"only"},
        {"c.twf", "B.TWF", "a.twf"},
        {"b", "B", "a", "A", "b"},               // ties keep their order
        {"Wipe 10", "wipe 1", "WIPE 1", "Wipe_1"},
        {"[x]", "Zeta", "zeta", "_under", "^caret", "ZETA"},
        {"x\xC3\xA9", "X\xC3\xA9", "xz", "Xa"},   // bytes above 0x7F compare by value
    };
    for (const auto& items : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(items));
        EXPECT_EQ(Sorted(items), ExchangeSort(items));
    }
}

TEST(SortStringArray, FoldsLettersToLowerCaseBeforeComparingBytes)
{
    // '_' (0x5F) lies between 'Z' (0x5A) and 'a' (0x61): folding to lower case
    // puts it before every letter.
    EXPECT_EQ(Sorted({"b", "_", "A"}), (std::vector<std::string>{"_", "A", "b"}));
}

} // namespace
