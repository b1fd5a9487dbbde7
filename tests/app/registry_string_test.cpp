/*
 * Tests ReadRegistryString and the registry branch of FindDocumentsFolder against real keys below
 * HKEY_LOCAL_MACHINE. CTestKey creates a key in a chosen registry view and deletes it when it goes
 * out of scope. Each test writes values of several types and sizes, then reads them through the
 * function under test. The cases cover length limits, expansion of REG_EXPAND_SZ, wrong types, bad
 * arguments, missing keys and values written only in the 64-bit view. When a key cannot be
 * created, IsOpen stops the test before anything is read.
 */
#include "app/favourites.h"
#include "app/favourites_registry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// A key of the test below HKEY_LOCAL_MACHINE in one registry view, deleted
// afterwards.
class CTestKey
{
public:
    // The view flag is part of the access mask, so the key goes into the 32-bit or the 64-bit view
    // as asked.
    CTestKey(const std::string& strSubkey, REGSAM nView) : m_strSubkey(strSubkey), m_nView(nView)
    {
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, strSubkey.c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS | nView, nullptr, &m_hKey, nullptr);
    }
    ~CTestKey()
    {
        if (m_hKey)
            RegCloseKey(m_hKey);
        // Runs even when creation failed; it deletes only the leaf key, in the same view, and
        // leaves the parent keys in place.
        RegDeleteKeyExA(HKEY_LOCAL_MACHINE, m_strSubkey.c_str(), m_nView, 0);
    }
    bool IsOpen() const { return m_hKey != nullptr; }
    // Stores the bytes as given: no terminating NUL is added.
    void Set(const char* pszName, DWORD nType, const void* pData, DWORD nBytes)
    {
        // A failing ASSERT here returns only from Set, not from the calling test.
        ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(m_hKey, pszName, 0, nType,
                                                static_cast<const BYTE*>(pData), nBytes));
    }
    void SetText(const char* pszName, DWORD nType, const std::string& strText, bool bWithNul = true)
    {
        // With bWithNul the terminating NUL from c_str() is part of the stored bytes; without it
        // the value ends at the last character.
        Set(pszName, nType, strText.c_str(),
            static_cast<DWORD>(strText.size() + (bWithNul ? 1 : 0)));
    }

private:
    std::string m_strSubkey;
    REGSAM m_nView;
    HKEY m_hKey = nullptr;
};

const std::string TEST_SUBKEY = "SOFTWARE\\TinctWeaverTests\\RegistryString";

TEST(ReadRegistryString, ReadsStringValuesOfThe32BitView)
{
    CTestKey key(TEST_SUBKEY, KEY_WOW64_32KEY);
    ASSERT_TRUE(key.IsOpen());
    SetEnvironmentVariableA("TW_TEST_DOCS", "C:\\Users\\Me");
    // 300 characters expand beyond the 260-byte buffer used below, which makes "expand too long"
    // fail.
    SetEnvironmentVariableA("TW_TEST_LONG", std::string(300, 'z').c_str());
    // 259 characters plus a NUL fill the 260-byte buffer exactly; 260 characters cannot fit, with
    // or without a stored NUL.
    const std::string str259(259, 'x');
    const std::string str260(260, 'x');
    const DWORD nDword = 1;
    // The literal holds "C:\Docs", NUL, "second", NUL, and sizeof counts the literal's own closing
    // NUL as well, which ends the list.
    const char kMulti[] = "C:\\Docs\0second\0";

    key.SetText("plain", REG_SZ, "C:\\Docs");
    key.SetText("no NUL", REG_SZ, "C:\\Docs", false);
    key.SetText("259 characters", REG_SZ, str259);
    key.SetText("260 characters without NUL", REG_SZ, str260, false);
    key.SetText("260 characters", REG_SZ, str260);
    key.SetText("empty", REG_SZ, "");
    key.SetText("expand", REG_EXPAND_SZ, "%TW_TEST_DOCS%\\Documents");
    key.SetText("expand without NUL", REG_EXPAND_SZ, "%TW_TEST_DOCS%", false);
    key.SetText("expand too long", REG_EXPAND_SZ, "%TW_TEST_LONG%");
    key.Set("dword", REG_DWORD, &nDword, sizeof(nDword));
    key.Set("multi", REG_MULTI_SZ, kMulti, sizeof(kMulti));
    // The same 8 characters without a NUL, stored as binary so that only the type differs from "no
    // NUL".
    key.Set("binary", REG_BINARY, "C:\\Docs", 8);

    struct
    {
        const char* m_pszName;
        bool m_bExpected;
        std::string m_strText;
    } const kCases[] = {
        {"plain", true, "C:\\Docs"},
        {"no NUL", true, "C:\\Docs"},
        {"259 characters", true, str259},
        {"260 characters without NUL", false, ""},
        {"260 characters", false, ""},
        {"empty", true, ""},
        {"expand", true, "C:\\Users\\Me\\Documents"},
        {"expand without NUL", true, "C:\\Users\\Me"},
        {"expand too long", false, ""},
        {"dword", false, ""},
        {"multi", false, ""},
        {"binary", false, ""},
        {"missing", false, ""},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        // Filled with '#' so the compared text only comes out right if the function writes its own
        // terminator.
        char szBuffer[260];
        std::memset(szBuffer, '#', sizeof(szBuffer));
        ASSERT_EQ(c.m_bExpected,
                  ReadRegistryString(TEST_SUBKEY.c_str(), c.m_pszName, szBuffer, sizeof(szBuffer)));
        if (c.m_bExpected)
        {
            EXPECT_EQ(c.m_strText, std::string(szBuffer));
        }
    }
}

TEST(ReadRegistryString, RefusesBadArgumentsAndMissingKeys)
{
    CTestKey key(TEST_SUBKEY, KEY_WOW64_32KEY);
    key.SetText("plain", REG_SZ, "C:\\Docs");
    char szBuffer[2048] = {};
    const char* pszKey = TEST_SUBKEY.c_str();
    // 1024 is accepted and 1025 is refused, so buffer sizes above 1024 fail even when the value
    // would fit.
    EXPECT_TRUE(ReadRegistryString(pszKey, "plain", szBuffer, 1024));
    EXPECT_FALSE(ReadRegistryString(pszKey, "plain", szBuffer, 1025));
    EXPECT_FALSE(ReadRegistryString(nullptr, "plain", szBuffer, 260));
    EXPECT_FALSE(ReadRegistryString(pszKey, nullptr, szBuffer, 260));
    EXPECT_FALSE(ReadRegistryString(pszKey, "plain", nullptr, 260));
    // "C:\Docs" needs 8 bytes with its NUL, more than 4.
    EXPECT_FALSE(ReadRegistryString(pszKey, "plain", szBuffer, 4)); // does not fit
    EXPECT_FALSE(ReadRegistryString("SOFTWARE\\TinctWeaverTests\\Missing", "plain", szBuffer, 260));
}

TEST(ReadRegistryString, IgnoresThe64BitView)
{
    const std::string strOnly64 = "SOFTWARE\\TinctWeaverTests\\Only64";
    // The value exists only in the 64-bit view, so failing here shows the reader looks in the
    // 32-bit view.
    CTestKey key(strOnly64, KEY_WOW64_64KEY);
    ASSERT_TRUE(key.IsOpen());
    key.SetText("Documents", REG_SZ, "C:\\Docs");
    char szBuffer[260] = {};
    EXPECT_FALSE(ReadRegistryString(strOnly64.c_str(), "Documents", szBuffer, sizeof(szBuffer)));
}

// The program's own key; ctest runs this test alone among those that use it.
TEST(FindDocumentsFolder, ReadsTheInstallersValue)
{
    const fs::path root = fs::temp_directory_path() / "tw_find_documents";
    fs::create_directories(root / "docs");
    std::ofstream(root / "plain.txt") << "x";
    const std::string strDocs = (root / "docs").string();
    const std::string strFile = (root / "plain.txt").string();
    // Target of the "%TW_TEST_ROOT%" reference in the expanded-folder case.
    SetEnvironmentVariableA("TW_TEST_ROOT", root.string().c_str());

    struct
    {
        const char* m_pszName;
        REGSAM m_nView;
        DWORD m_nType;
        std::string m_strValue;
        bool m_bExpected;
        std::string m_strOut; // starting from "before"
    } const kCases[] = {
        {"folder", KEY_WOW64_32KEY, REG_SZ, strDocs, true, strDocs},
        {"expanded folder", KEY_WOW64_32KEY, REG_EXPAND_SZ, "%TW_TEST_ROOT%\\docs", true, strDocs},
        {"plain file", KEY_WOW64_32KEY, REG_SZ, strFile, false, ""},
        {"only in the 64-bit view", KEY_WOW64_64KEY, REG_SZ, strDocs, false, "before"},
        {"wrong type", KEY_WOW64_32KEY, REG_MULTI_SZ, strDocs, false, "before"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        // Created anew for each case and deleted at the end of the iteration by the destructor.
        CTestKey key(DOCUMENTS_SUBKEY, c.m_nView);
        ASSERT_TRUE(key.IsOpen());
        key.SetText(DOCUMENTS_VALUE_NAME, c.m_nType, c.m_strValue);
        std::string strOut = "before";
        EXPECT_EQ(c.m_bExpected, FindDocumentsFolder(strOut));
        // A value read but not naming a folder empties the output; an unread value leaves
        // "before".
        EXPECT_EQ(c.m_strOut, strOut);
    }
    std::string strOut = "before";
    // All the keys were deleted by the loop, so this call finds no value.
    EXPECT_FALSE(FindDocumentsFolder(strOut)); // key gone
    EXPECT_EQ("before", strOut);
    fs::remove_all(root);
}

} // namespace
