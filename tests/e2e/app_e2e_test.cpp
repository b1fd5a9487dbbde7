// End-to-end tests of the converter program: the real executable in Wine, its
// real dialogs, message boxes, registry and files, driven from outside.
#include "e2e_presets.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Captions and message texts are compared whole, so they must match what the program shows
// character for character.
const char kMainCaption[] = "Korvane TinctWeaver Preset Converter";
const char kChooserCaption[] = "Add Source Folder";
const char kWarning[] = "Warning!";
const char kSummaryCaption[] = "Conversion complete";
const char kFavourites[] = "\\Korvane\\Weavers\\Transitions\\TinctWeaver\\--My Favorites--";

const char kEmptyName[] = "Target subfolder name is empty. Please enter valid targetsubfolder "
                          "name before to run conversion.";
const char kExists[] = "Target subfolder already exists. If the files in the target subfolder have "
                       "the same name as files in the folder you are converting, they will be "
                       "replaced. Proceed?";
const char kCreateFailed[] = "Failed to create target subfolder. Please don't use the following "
                             "characters in subfolder name / ? < >  : * | \" .";
const char kNotFound[] = "TinctWeaver 3 not found. Please make sure you have TinctWeaver 3 "
                         "installed before to run conversion.";

// Control IDs of the main dialog's convert button, subfolder edit box and show-in-folder button.
const int IDC_CONVERT = 1000;
const int IDC_SUBFOLDER = 1001;
const int IDC_SHOW_IN_FOLDER = 1002;

// A missing variable gives an empty string. Otherwise the value is passed through ToWinePath.
std::string FromEnvironment(const char* szName)
{
    const char* szValue = std::getenv(szName);
    return szValue ? ToWinePath(szValue) : std::string();
}

class ConverterProgram : public ::testing::Test
{
protected:
    // Every test gets its own base folder named after the test, removed first so that leftovers of
    // an earlier run cannot matter. The favourites root and the presets folder lie under its
    // documents folder. The test presets are written and the documents location is recorded before
    // the program starts. Only the program's path is required here; the twconvert path may stay
    // empty.
    void SetUp() override
    {
        m_strExe = FromEnvironment("TW_APP_EXE");
        m_strTwconvert = FromEnvironment("TW_TWCONVERT_EXE");
        ASSERT_FALSE(m_strExe.empty()) << "TW_APP_EXE not set";

        const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_strBase = std::string("C:\\tw_e2e\\") + pInfo->name();
        RemoveTree(m_strBase);
        m_strDocuments = m_strBase + "\\Documents";
        m_strRoot = m_strDocuments + kFavourites;
        m_strPresets = m_strDocuments + "\\Korvane";
        ASSERT_TRUE(MakeFolders(m_strRoot));
        ASSERT_TRUE(MakeFolders(m_strPresets));
        ASSERT_TRUE(WriteTestPresets(m_strPresets));
        ASSERT_TRUE(SetDocumentsValue(m_strDocuments));
    }

    // Kill runs even after a failed assertion, so no program instance outlives its test.
    void TearDown() override { m_program.Kill(); }

    // Starts the program and waits for its main dialog.
    HWND Start()
    {
        // Returns null if the launch fails, otherwise whatever WaitForDialog finds for the main
        // caption.
        if (!m_program.Launch(m_strExe, m_strBase))
            return nullptr;
        return m_program.WaitForDialog(kMainCaption);
    }

    // The reference output: what twconvert writes for the same presets.
    std::string ConvertWithTwconvert()
    {
        const std::string strOut = m_strBase + "\\reference";
        MakeFolders(strOut);
        // The exit status must be 0. The reference folder sits next to the documents folder,
        // outside the favourites root the program writes to.
        const int nExit = RunAndWait("\"" + m_strTwconvert + "\" -y -q \"" + m_strPresets +
                                     "\" \"" + strOut + "\"");
        EXPECT_EQ(nExit, 0) << "twconvert failed";
        return strOut;
    }

    // Waits for a box with the caption, checks its text and that it is owned
    // by the main dialog, then presses nButton.
    void AnswerBox(HWND hMain, const std::string& strCaption, const std::string& strText,
                   int nButton)
    {
        HWND hBox = m_program.WaitForDialog(strCaption, E2E_WAIT_MS, {hMain});
        ASSERT_NE(hBox, nullptr) << "no box \"" << strCaption << "\"; "
                                 << m_program.DescribeDialogs();
        EXPECT_EQ(GetMessageBoxText(hBox), strText);
        EXPECT_EQ(GetWindow(hBox, GW_OWNER), hMain);
        // The program's boxes are checked for having no icon. Only the locked-file error box is
        // expected to show one.
        EXPECT_FALSE(MessageBoxHasIcon(hBox));
        // A question offers Yes and No, every other box OK alone.
        const std::vector<int> aButtons = nButton == IDYES || nButton == IDNO
                                              ? std::vector<int>{IDYES, IDNO}
                                              : std::vector<int>{IDOK};
        EXPECT_EQ(GetMessageBoxButtons(hBox), aButtons);
        ASSERT_TRUE(PressButton(hBox, nButton));
    }

    // After the last box of a command: the command has returned when the main
    // dialog handles a message again, and no other window of the program is up.
    void ExpectCommandEnded(HWND hMain)
    {
        // Polls every 50 ms until the main dialog is the program's only dialog and is enabled
        // again, or until E2E_WAIT_MS has passed. The unsigned subtraction of tick counts stays
        // correct across a wrap of GetTickCount. Sync then confirms that the dialog handles
        // messages.
        for (DWORD nStart = GetTickCount(); GetTickCount() - nStart < E2E_WAIT_MS;)
        {
            if (m_program.GetDialogs().size() == 1 && IsWindowEnabled(hMain))
                break;
            Sleep(50);
        }
        ASSERT_TRUE(m_program.Sync(hMain));
        EXPECT_EQ(m_program.GetDialogs(), std::vector<HWND>{hMain});
    }

    // Convert, OK in the chooser (it opens at the presets), then the summary.
    void RunConversion(HWND hMain, const std::string& strSummary, bool bExpectQuestion = false)
    {
        // The waits follow the program's order: the optional question about an existing folder,
        // then the chooser, then the summary box.
        ASSERT_TRUE(PressButton(hMain, IDC_CONVERT));
        if (bExpectQuestion)
            AnswerBox(hMain, kWarning, kExists, IDYES);
        HWND hChooser = m_program.WaitForDialog(kChooserCaption);
        ASSERT_NE(hChooser, nullptr) << m_program.DescribeDialogs();
        EXPECT_EQ(GetWindow(hChooser, GW_OWNER), hMain);
        ASSERT_TRUE(PressButton(hChooser, IDOK));
        AnswerBox(hMain, kSummaryCaption, strSummary, IDOK);
        ExpectCommandEnded(hMain);
    }

    void ExpectSameFiles(const std::string& strFolder, const std::string& strReference)
    {
        // The expected order puts uppercase names before "beta". Each output of the program must
        // be larger than 288 bytes and equal the reference byte for byte.
        const std::vector<std::string> aExpected = {"Alpha.mkot", "Gamma Wipe.mkot", "beta.mkot"};
        EXPECT_EQ(ListFolder(strReference), aExpected);
        for (const std::string& strName : aExpected)
        {
            SCOPED_TRACE(strName);
            std::vector<unsigned char> aMine, aReference;
            ASSERT_TRUE(ReadBytes(strFolder + "\\" + strName, aMine));
            ASSERT_TRUE(ReadBytes(strReference + "\\" + strName, aReference));
            EXPECT_GT(aMine.size(), 288u);
            EXPECT_TRUE(aMine == aReference);
        }
    }

    // IDOK is the main dialog's Close button. The test then waits for the process to exit.
    void Close(HWND hMain)
    {
        ASSERT_TRUE(PressButton(hMain, IDOK));
        EXPECT_TRUE(m_program.WaitForExit());
    }

    CProgram m_program;
    std::string m_strExe, m_strTwconvert;
    std::string m_strBase, m_strDocuments, m_strRoot, m_strPresets;
};

TEST_F(ConverterProgram, FullRunConvertsThePresetsIntoTheDefaultSubfolder)
{
    // A fresh start shows the default subfolder name and has the focus on Close.
    HWND hMain = Start();
    ASSERT_NE(hMain, nullptr);
    EXPECT_EQ(GetText(GetDlgItem(hMain, IDC_SUBFOLDER)), "v_25_Converted");
    EXPECT_EQ(GetFocusOf(hMain), GetDlgItem(hMain, IDOK)); // "Close"

    RunConversion(hMain, "3 TinctWeaver 2.5 files found, 3 converted.");

    const std::string strTarget = m_strRoot + "\\v_25_Converted";
    ExpectSameFiles(strTarget, ConvertWithTwconvert());
    // The typed name stays for the next run.
    EXPECT_EQ(GetText(GetDlgItem(hMain, IDC_SUBFOLDER)), "v_25_Converted");
    Close(hMain);
}

TEST_F(ConverterProgram, EmptyNameWarnsAndCreatesNothing)
{
    HWND hMain = Start();
    ASSERT_NE(hMain, nullptr);
    // With the name emptied, the warning comes before any folder is made, so the favourites root
    // stays empty.
    ASSERT_TRUE(SetText(GetDlgItem(hMain, IDC_SUBFOLDER), ""));
    ASSERT_TRUE(PressButton(hMain, IDC_CONVERT));
    AnswerBox(hMain, kWarning, kEmptyName, IDOK);
    ExpectCommandEnded(hMain);
    EXPECT_TRUE(ListFolder(m_strRoot).empty());
    Close(hMain);
}

TEST_F(ConverterProgram, ExistingFolderIsLeftAloneOnNoAndReusedOnYes)
{
    // The folder exists beforehand with a 3-byte Alpha.mkot and an unrelated keep.txt. Answering
    // No must leave both untouched. Answering Yes replaces Alpha.mkot, adds the other outputs and
    // keeps keep.txt.
    const std::string strTarget = m_strRoot + "\\Again";
    ASSERT_TRUE(MakeFolders(strTarget));
    ASSERT_TRUE(WriteBytes(strTarget + "\\Alpha.mkot", {'o', 'l', 'd'}));
    ASSERT_TRUE(WriteBytes(strTarget + "\\keep.txt", {'k'}));

    HWND hMain = Start();
    ASSERT_NE(hMain, nullptr);
    ASSERT_TRUE(SetText(GetDlgItem(hMain, IDC_SUBFOLDER), "Again"));

    ASSERT_TRUE(PressButton(hMain, IDC_CONVERT));
    AnswerBox(hMain, kWarning, kExists, IDNO);
    ExpectCommandEnded(hMain);
    EXPECT_EQ(ListFolder(strTarget), (std::vector<std::string>{"Alpha.mkot", "keep.txt"}));
    std::vector<unsigned char> aOld;
    ASSERT_TRUE(ReadBytes(strTarget + "\\Alpha.mkot", aOld));
    EXPECT_EQ(aOld.size(), 3u);

    RunConversion(hMain, "3 TinctWeaver 2.5 files found, 3 converted.", true);
    EXPECT_EQ(ListFolder(strTarget),
              (std::vector<std::string>{"Alpha.mkot", "Gamma Wipe.mkot", "beta.mkot", "keep.txt"}));
    ExpectSameFiles(strTarget, ConvertWithTwconvert());
    Close(hMain);
}

TEST_F(ConverterProgram, NameTheFileSystemRefusesGivesTheCreateFailureMessage)
{
    HWND hMain = Start();
    ASSERT_NE(hMain, nullptr);
    // The name contains '?', which the file system refuses in folder names.
    ASSERT_TRUE(SetText(GetDlgItem(hMain, IDC_SUBFOLDER), "What?"));
    ASSERT_TRUE(PressButton(hMain, IDC_CONVERT));
    AnswerBox(hMain, kWarning, kCreateFailed, IDOK);
    ExpectCommandEnded(hMain);
    EXPECT_TRUE(ListFolder(m_strRoot).empty());
    Close(hMain);
}

TEST_F(ConverterProgram, MissingRegistryValueWarnsBeforeTheDialogShows)
{
    // With the documents value deleted, the warning appears while the main dialog already exists
    // but is still hidden, and the box is owned by it. After OK the same dialog becomes visible.
    ASSERT_TRUE(DeleteDocumentsValue());
    ASSERT_TRUE(m_program.Launch(m_strExe, m_strBase));
    HWND hBox = m_program.WaitForDialog(kWarning);
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(GetMessageBoxText(hBox), kNotFound);
    HWND hMain = m_program.FindDialog(kMainCaption, false);
    ASSERT_NE(hMain, nullptr);
    EXPECT_FALSE(IsWindowVisible(hMain));
    EXPECT_EQ(GetWindow(hBox, GW_OWNER), hMain);
    EXPECT_FALSE(MessageBoxHasIcon(hBox));
    EXPECT_EQ(GetMessageBoxButtons(hBox), std::vector<int>{IDOK});
    ASSERT_TRUE(PressButton(hBox, IDOK));
    ASSERT_EQ(m_program.WaitForDialog(kMainCaption), hMain);

    // Without a documents location the target lies at the root of the
    // current drive, where its parents do not exist.
    ASSERT_TRUE(PressButton(hMain, IDC_CONVERT));
    AnswerBox(hMain, kWarning, kCreateFailed, IDOK);
    ExpectCommandEnded(hMain);
    Close(hMain);
}

TEST_F(ConverterProgram, CancelInTheChooserKeepsTheNewEmptyFolder)
{
    // Pressing Cancel in the chooser ends the command, but the subfolder created before the
    // chooser opened stays behind, empty.
    HWND hMain = Start();
    ASSERT_NE(hMain, nullptr);
    ASSERT_TRUE(SetText(GetDlgItem(hMain, IDC_SUBFOLDER), "Cancelled run"));
    ASSERT_TRUE(PressButton(hMain, IDC_CONVERT));
    HWND hChooser = m_program.WaitForDialog(kChooserCaption);
    ASSERT_NE(hChooser, nullptr) << m_program.DescribeDialogs();
    ASSERT_TRUE(PressButton(hChooser, IDCANCEL));
    ExpectCommandEnded(hMain);
    EXPECT_TRUE(FolderExists(m_strRoot + "\\Cancelled run"));
    EXPECT_TRUE(ListFolder(m_strRoot + "\\Cancelled run").empty());
    Close(hMain);
}

TEST_F(ConverterProgram, LockedPresetIsReportedAndTheRunGoesOn)
{
    // Opening with share mode 0 keeps the program from opening beta.TWF. The file still counts as
    // found, so the summary reads 3 found and 2 converted, and no beta.mkot is written. The lock
    // is released only after the command has ended.
    HANDLE hLock = CreateFileA((m_strPresets + "\\beta.TWF").c_str(), GENERIC_READ, 0, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hLock, INVALID_HANDLE_VALUE);

    HWND hMain = Start();
    ASSERT_NE(hMain, nullptr);
    ASSERT_TRUE(PressButton(hMain, IDC_CONVERT));
    HWND hChooser = m_program.WaitForDialog(kChooserCaption);
    ASSERT_NE(hChooser, nullptr) << m_program.DescribeDialogs();
    ASSERT_TRUE(PressButton(hChooser, IDOK));

    // Titled with the executable's name, with an exclamation icon.
    HWND hError = m_program.WaitForDialog("TinctWeaverConverter", E2E_WAIT_MS, {hMain});
    ASSERT_NE(hError, nullptr) << m_program.DescribeDialogs();
    EXPECT_EQ(GetMessageBoxText(hError), "Error opening " + m_strPresets + "\\beta.TWF");
    EXPECT_TRUE(MessageBoxHasIcon(hError));
    ASSERT_TRUE(PressButton(hError, IDOK));
    AnswerBox(hMain, kSummaryCaption, "3 TinctWeaver 2.5 files found, 2 converted.", IDOK);
    ExpectCommandEnded(hMain);
    CloseHandle(hLock);
    EXPECT_EQ(ListFolder(m_strRoot + "\\v_25_Converted"),
              (std::vector<std::string>{"Alpha.mkot", "Gamma Wipe.mkot"}));
    Close(hMain);
}

TEST_F(ConverterProgram, ShowInFolderOpensTheEmptyFavouritesRootInTheShell)
{
    HWND hMain = Start();
    ASSERT_NE(hMain, nullptr);
    ASSERT_TRUE(PressButton(hMain, IDC_SHOW_IN_FOLDER));
    // The shell window is found by its caption as a window of another process than the program.
    HWND hFolder = WaitForForeignWindow("--My Favorites--", m_program.GetProcessId());
    ASSERT_NE(hFolder, nullptr) << "no shell window on the favourites root";
    EXPECT_TRUE(CloseWindowAndProcess(hFolder));
    ExpectCommandEnded(hMain);
    Close(hMain);
}

TEST_F(ConverterProgram, EnterOrEscapeInTheEditBoxClosesTheProgram)
{
    const struct
    {
        const char* szName;
        WPARAM nKey;
    } aKeys[] = {{"Enter", VK_RETURN}, {"Escape", VK_ESCAPE}};
    // Each key starts a new instance after the previous one has exited. Typing a name and then
    // closing must leave the favourites root empty.
    for (const auto& key : aKeys)
    {
        SCOPED_TRACE(key.szName);
        HWND hMain = Start();
        ASSERT_NE(hMain, nullptr);
        ASSERT_TRUE(SetText(GetDlgItem(hMain, IDC_SUBFOLDER), "Typed"));
        ASSERT_TRUE(PressKeyIn(hMain, IDC_SUBFOLDER, key.nKey));
        EXPECT_TRUE(m_program.WaitForExit());
        // Closing never converts.
        EXPECT_TRUE(ListFolder(m_strRoot).empty());
    }
}

} // namespace
