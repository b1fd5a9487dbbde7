/*
 * Tests the favourites helpers: PathStatus, IsExistingDirectory, the path builders, the startup
 * check, and, off Windows, FindDocumentsFolder reading an environment variable. A fixture gives
 * each test its own temporary folder holding a "docs" subfolder and a one-byte plain file, and
 * removes the folder afterwards. The startup check is driven through two callbacks, one collecting
 * warnings and one playing the folder finder, so each case can fix whether a documents location is
 * found.
 */
#include "app/favourites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#ifdef _WIN32
#include <process.h>
// Lets the fixture name its folder with the process id on both platforms.
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace
{

// A fresh folder of the test, removed afterwards.
class FavouritesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        // The name includes the test name and the process id, so tests and parallel processes
        // never share a folder.
        m_root = fs::temp_directory_path() /
                 (std::string("tw_fav_") + pInfo->name() + "_" + std::to_string(getpid()));
        // Clears leftovers from an earlier run that stopped before TearDown.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "docs");
        // A regular file beside "docs", used wherever a path exists but is not a folder.
        std::ofstream(m_root / "plain.txt") << "x";
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    std::string Path(const char* pszName) const { return (m_root / pszName).string(); }

    fs::path m_root;
};

TEST_F(FavouritesTest, PathStatusRecordsTheLastQuery)
{
    PathStatus ps;
    EXPECT_EQ("", ps.path);
    EXPECT_EQ(0, ps.valid);
    EXPECT_EQ(0u, static_cast<unsigned>(ps.status.st_mode));

    // After a successful query all three fields describe that path; a directory has
    // STAT_DIRECTORY_BIT set in st_mode.
    ASSERT_TRUE(ps.Query(Path("docs").c_str()));
    EXPECT_EQ(Path("docs"), ps.path);
    EXPECT_EQ(1, ps.valid);
    EXPECT_NE(0u, ps.status.st_mode & STAT_DIRECTORY_BIT);

    // A failed query forgets the earlier one; a null path changes nothing.
    EXPECT_FALSE(ps.Query(Path("missing").c_str()));
    EXPECT_EQ("", ps.path);
    EXPECT_EQ(0, ps.valid);
    EXPECT_EQ(0u, static_cast<unsigned>(ps.status.st_mode));
    ASSERT_TRUE(ps.Query(Path("plain.txt").c_str()));
    // The null query returns false, yet the state of the plain.txt query stays in place.
    EXPECT_FALSE(ps.Query(nullptr));
    EXPECT_EQ(Path("plain.txt"), ps.path);
    EXPECT_EQ(1, ps.valid);
    EXPECT_EQ(0u, ps.status.st_mode & STAT_DIRECTORY_BIT);
}

TEST_F(FavouritesTest, DirectoryTestAcceptsOnlyExistingFolders)
{
    struct
    {
        const char* m_pszName;
        std::string m_strPath;
        bool m_bExpected;
    } const kCases[] = {
        {"folder", Path("docs"), true},
        {"plain file", Path("plain.txt"), false},
        {"missing", Path("missing"), false},
        {"empty path", "", false},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        // An empty path counts as missing, not as the current folder.
        EXPECT_EQ(c.m_bExpected, IsExistingDirectory(c.m_strPath));
    }
}

TEST(FavouritesPaths, AreBuiltBelowTheDocumentsLocation)
{
#ifdef _WIN32
    // On Windows every part of the path uses backslashes.
    const std::string strRoot =
        "D:\\Docs\\Korvane\\Weavers\\Transitions\\TinctWeaver\\--My Favorites--";
    const std::string strTarget = strRoot + "\\v_25_Converted";
#else
    // Off Windows the suffix and the name are joined with '/', but the documents location is kept
    // as given, hence the mixed separators.
    const std::string strRoot = "D:\\Docs/Korvane/Weavers/Transitions/TinctWeaver/--My Favorites--";
    const std::string strTarget = strRoot + "/v_25_Converted";
#endif
    // 57 is the length of the Windows suffix: a leading separator, then Korvane, Weavers,
    // Transitions, TinctWeaver and --My Favorites--, each preceded by a separator
    // (1+7+1+7+1+11+1+11+1+16).
    EXPECT_EQ(57u, FavouritesSuffix().size());
    EXPECT_EQ(strRoot, FavouritesRoot("D:\\Docs"));
    EXPECT_EQ(strTarget, FavouritesTarget("D:\\Docs", "v_25_Converted"));
    // Nothing is trimmed: a missing location leaves the suffix at the root.
    EXPECT_EQ(FavouritesSuffix(), FavouritesRoot(""));
}

TEST_F(FavouritesTest, StartupCheckWarnsUnlessTheFavouritesRootExists)
{
    // substr(1) drops the suffix's leading separator, so the favourites root is created below
    // "complete".
    fs::create_directories(m_root / "complete" / FavouritesSuffix().substr(1));
    struct
    {
        const char* m_pszName;
        bool m_bFound;
        std::string m_strFound;
        std::string m_strExpected; // strDocuments afterwards
        int m_nWarnings;
    } const kCases[] = {
        {"not installed", false, "", "", 1},
        {"documents without favourites", true, Path("docs"), Path("docs"), 1},
        {"favourites present", true, Path("complete"), Path("complete"), 0},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        std::string strDocuments;
        std::vector<std::pair<std::string, std::string>> aWarnings;
        // The finder lambda fills strOut only when it reports a find; RunStartupCheck returns true
        // only when it issued no warning.
        bool bQuiet = RunStartupCheck(
            strDocuments,
            [&](const std::string& strText, const std::string& strCaption)
            { aWarnings.emplace_back(strText, strCaption); },
            [&](std::string& strOut)
            {
                if (c.m_bFound)
                    strOut = c.m_strFound;
                return c.m_bFound;
            });
        // A found documents location is kept even when a warning follows, so only the
        // not-installed case leaves strDocuments empty.
        EXPECT_EQ(c.m_nWarnings == 0, bQuiet);
        EXPECT_EQ(c.m_strExpected, strDocuments);
        ASSERT_EQ(static_cast<size_t>(c.m_nWarnings), aWarnings.size());
        if (c.m_nWarnings)
        {
            EXPECT_EQ("TinctWeaver 3 not found. Please make sure you have TinctWeaver 3 "
                      "installed before to run conversion.",
                      aWarnings[0].first);
            EXPECT_EQ("Warning!", aWarnings[0].second);
        }
    }
}

#ifndef _WIN32
// Without a registry the location comes from the environment.
TEST_F(FavouritesTest, FindDocumentsFolderReadsTheEnvironment)
{
    struct
    {
        const char* m_pszName;
        bool m_bSet;
        std::string m_strValue;
        bool m_bExpected;
        std::string m_strOut; // out afterwards, starting from "before"
    } const kCases[] = {
        {"unset", false, "", false, "before"},
        {"folder", true, Path("docs"), true, Path("docs")},
        {"plain file", true, Path("plain.txt"), false, ""},
        {"missing folder", true, Path("missing"), false, ""},
        {"longer than the buffer", true,
         Path("docs") + "/" + std::string(DOCUMENTS_BUFFER_SIZE, 'x'), false, "before"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        // The last argument of setenv is 1, so each case overwrites the previous case's value.
        if (c.m_bSet)
            setenv(DOCUMENTS_ENVIRONMENT, c.m_strValue.c_str(), 1);
        else
            unsetenv(DOCUMENTS_ENVIRONMENT);
        std::string strOut = "before";
        EXPECT_EQ(c.m_bExpected, FindDocumentsFolder(strOut));
        EXPECT_EQ(c.m_strOut, strOut);
    }
    // Unset so that later tests in the process do not see the last case's value.
    unsetenv(DOCUMENTS_ENVIRONMENT);
}
#endif

} // namespace
