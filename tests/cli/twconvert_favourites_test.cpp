// twconvert without TARGET: into a subfolder of the TinctWeaver 3 favourites
// folder, found like the desktop program finds it.
#include "app/favourites.h"
#include "batch_test_files.h"
#include "cli/twconvert.h"
#include "legacy_builder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace
{

// Reports a caller that cannot be asked anything and refuses every question, so no case depends on
// an answer typed at a terminal.
class CNoPrompt : public CPrompt
{
public:
    bool IsInteractive() override { return false; }
    bool AskYesNo(const std::string&) override { return false; }
};

// Records a documents location where this system keeps it, for one test.
class CDocumentsSetting
{
public:
    // On Windows this creates or opens the subkey in the 32-bit view of the machine hive and
    // stores the folder as a string whose byte count includes the terminating null (size + 1).
    // Elsewhere it sets the environment variable and overwrites any value already there. Failures
    // are not checked, so a case that needs the setting fails later in its own assertions.
    explicit CDocumentsSetting(const std::string& strDocuments)
    {
#ifdef _WIN32
        HKEY hKey = nullptr;
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, DOCUMENTS_SUBKEY, 0, nullptr, 0,
                        KEY_ALL_ACCESS | KEY_WOW64_32KEY, nullptr, &hKey, nullptr);
        RegSetValueExA(hKey, DOCUMENTS_VALUE_NAME, 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(strDocuments.c_str()),
                       static_cast<DWORD>(strDocuments.size() + 1));
        RegCloseKey(hKey);
#else
        setenv(DOCUMENTS_ENVIRONMENT, strDocuments.c_str(), 1);
#endif
    }
    // Removes the whole subkey from the same 32-bit view, or unsets the variable, so the next case
    // starts with no documents location recorded.
    ~CDocumentsSetting()
    {
#ifdef _WIN32
        RegDeleteKeyExA(HKEY_LOCAL_MACHINE, DOCUMENTS_SUBKEY, KEY_WOW64_32KEY, 0);
#else
        unsetenv(DOCUMENTS_ENVIRONMENT);
#endif
    }
    // Copying is deleted so that only one object undoes the setting, exactly once.
    CDocumentsSetting(const CDocumentsSetting&) = delete;
    CDocumentsSetting& operator=(const CDocumentsSetting&) = delete;
};

#ifdef _WIN32
// This is the text the "no documents location" case expects to find in the error: the registry
// location on Windows and the variable name elsewhere.
const char* const WHERE_TO_SET = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvane Software\\Weavers";
#else
const char* const WHERE_TO_SET = "TWCONVERT_DOCUMENTS";
#endif

TEST(TwConvertWithoutTarget, ConvertsIntoTheFavouritesSubfolder)
{
#ifndef _WIN32
    // Clears any value inherited from the caller so that the "no documents location" case really
    // has none.
    unsetenv(DOCUMENTS_ENVIRONMENT); // whatever the caller's shell had
#endif
    CTempFolder temp;
    const std::string strSource = temp / "presets";
    MakeFolder(strSource);
    WriteBytes(temp / "presets/a.twf",
               MakeLegacyFile(CLegacyBlock().Add(CLegacyRecord::Real(55, 25))));
    const std::string strInstalled = temp / "installed";
    // Only the folders derived from strInstalled get a favourites root. strBare has none, which
    // drives the "does not exist" case.
    const std::string strRoot = FavouritesRoot(strInstalled);
    fs::create_directories(strRoot);
    const std::string strBare = temp / "bare"; // documents without TinctWeaver 3
    MakeFolder(strBare);

    // Each case gives a documents location or none, the options that follow SOURCE, the expected
    // status, a file that must exist afterwards and text that the error output must contain.
    struct
    {
        const char* m_pszName;
        const char* m_pszDocuments; // null: none recorded
        std::vector<std::string> m_aOptions;
        int m_nStatus;
        std::string m_strWritten; // file expected afterwards
        std::string m_strError;   // part of the message
    } const kCases[] = {
        {"default subfolder",
         strInstalled.c_str(),
         {},
         TW_EXIT_ALL_CONVERTED,
         strRoot + PATH_SEPARATOR + "v_25_Converted" + PATH_SEPARATOR + "a.mkot",
         ""},
        {"named subfolder",
         strInstalled.c_str(),
         {"--subfolder", "Mine"},
         TW_EXIT_ALL_CONVERTED,
         strRoot + PATH_SEPARATOR + "Mine" + PATH_SEPARATOR + "a.mkot",
         ""},
        {"no documents location", nullptr, {}, TW_EXIT_USAGE, "", WHERE_TO_SET},
        {"no favourites folder", strBare.c_str(), {}, TW_EXIT_USAGE, "", "does not exist"},
        {"empty subfolder name",
         strInstalled.c_str(),
         {"--subfolder", ""},
         TW_EXIT_USAGE,
         "",
         "--subfolder"},
        {"subfolder with TARGET",
         strInstalled.c_str(),
         {"--subfolder", "Mine", temp / "out"},
         TW_EXIT_USAGE,
         "",
         "excludes"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        // The setting lives until the end of the iteration, so it is withdrawn before the next
        // case. A null location records nothing.
        std::unique_ptr<CDocumentsSetting> pSetting;
        if (c.m_pszDocuments)
            pSetting = std::make_unique<CDocumentsSetting>(c.m_pszDocuments);
        // SOURCE always comes first and the options follow it, so in "subfolder with TARGET" the
        // target folder is the last argument.
        std::vector<std::string> aArgs = {strSource};
        aArgs.insert(aArgs.end(), c.m_aOptions.begin(), c.m_aOptions.end());
        std::ostringstream out, err;
        CNoPrompt prompt;
        EXPECT_EQ(c.m_nStatus, RunTwConvert(aArgs, out, err, prompt));
        if (!c.m_strWritten.empty())
        {
            EXPECT_TRUE(fs::exists(c.m_strWritten));
        }
        // When m_strError is empty, find("") returns 0, so in the success cases this check always
        // passes.
        EXPECT_NE(std::string::npos, err.str().find(c.m_strError)) << err.str();
    }
    // The failing cases must not have created a favourites folder under the bare documents folder,
    // and the refused TARGET must not exist either.
    EXPECT_FALSE(fs::exists(strBare + FavouritesSuffix()));
    EXPECT_FALSE(fs::exists(temp / "out"));
}

} // namespace
