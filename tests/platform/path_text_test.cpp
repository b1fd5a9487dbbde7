/*
 * Checks that FindLastBackslash returns the index of the last backslash or npos, and that
 * FindLastSeparator looks only for the native separator.
 */
#include "platform/path_text.h"

#include <gtest/gtest.h>

TEST(FindLastBackslash, FindsTheLastOneOrNone)
{
    struct
    {
        const char* m_pszName;
        const char* m_pszText;
        std::string::size_type m_nExpected;
    } const kCases[] = {
        {"empty", "", std::string::npos}, {"none", "C:", std::string::npos},
        {"drive root", "C:\\", 2},        {"nested", "C:\\Data\\Presets", 7},
        {"trailing", "C:\\Data\\", 7},    {"network", "\\\\server", 1},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        EXPECT_EQ(c.m_nExpected, FindLastBackslash(c.m_pszText));
    }
}

TEST(FindLastSeparator, UsesThisSystemsSeparator)
{
#ifdef _WIN32
    // In "C:\Data\a/b" the slash at index 9 is ignored, leaving the backslash at 7; the other
    // branch mirrors this with the roles swapped.
    EXPECT_EQ(FindLastSeparator("C:\\Data\\a/b"), 7u);
#else
    EXPECT_EQ(FindLastSeparator("/data\\x/a\\b"), 7u);
#endif
    EXPECT_EQ(FindLastSeparator("name"), std::string::npos);
}
