/*
 * Checks RunConvertCommand against one fake object that plays all four of its interfaces. Every
 * call the command makes is written into a single log. Each table case sets the documents
 * location, the subfolder name, whether the target already exists, the answer to any message box,
 * whether creating the folder fails, and what the chooser returns. The case then compares the
 * returned outcome and the complete log. The cases show the order the command follows: a Yes/No
 * question only when the target exists, otherwise a create; then the chooser opened at the
 * documents location; then the run. A second test lets a first run create the folder that a second
 * run must then ask about.
 */
#include "app/convert_command.h"

#include "app/favourites.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// A path string only; the fake never touches a disk, so this drive need not exist.
const std::string kDocs = "D:\\Docs";

// Message texts are compared character for character with what the command shows, so any change to
// its wording must be copied here.
const std::string kEmptyName = "Target subfolder name is empty. Please enter valid targetsubfolder "
                               "name before to run conversion.";
const std::string kExists =
    "Target subfolder already exists. If the files in the target subfolder have the same name as "
    "files in the folder you are converting, they will be replaced. Proceed?";
const std::string kCreateFailed = "Failed to create target subfolder. Please don't use the "
                                  "following characters in subfolder name / ? < >  : * | \" .";

// Every interface call lands in one log, so a case states the whole sequence
// of what the command did, in order.
struct CFakeWorld : IMessageSink, IFolderSystem, ISourceChooser, IBatchRunner
{
    // Each entry starts with a verb (box, create, chooser at, run), so one vector comparison
    // checks both which calls happened and in what order.
    std::vector<std::string> m_aLog;
    // IsDirectory answers only from this set, and a successful CreateFolder adds to it; that is
    // how the second-run test sees the folder the first run created.
    std::set<std::string> m_setFolders;
    // When true, CreateFolder still logs the attempt but returns false and adds nothing.
    bool m_bCreateFails = false;
    // The same answer is returned for every box shown during one run.
    MessageAnswer m_nAnswer = MessageAnswer::OK;
    // Return value of ChooseFolder; m_strChosen is handed out whether this is true or false.
    bool m_bChooserOk = true;
    std::string m_strChosen;

    MessageAnswer ShowMessage(const std::string& strText, const std::string& strCaption,
                              MessageButtons nButtons) override
    {
        // The caption and the buttons go into the entry, so a case can tell a Yes/No question from
        // an OK notice.
        m_aLog.push_back("box " + strCaption +
                         (nButtons == MessageButtons::YES_NO ? " [Yes/No] " : " [OK] ") + strText);
        return m_nAnswer;
    }
    bool IsDirectory(const std::string& strPath) override
    {
        // Exact string match with no path normalisation, so a seeded folder must be spelled
        // exactly as FavouritesTarget builds it.
        return m_setFolders.count(strPath) != 0;
    }
    bool CreateFolder(const std::string& strPath) override
    {
        // Logged before the failure check, so a failed create still appears in the log, as the
        // create-fails case expects.
        m_aLog.push_back("create " + strPath);
        if (m_bCreateFails)
            return false;
        m_setFolders.insert(strPath);
        return true;
    }
    bool ChooseFolder(const std::string& strInitialFolder, std::string& strChosen) override
    {
        m_aLog.push_back("chooser at " + strInitialFolder);
        strChosen = m_strChosen;
        return m_bChooserOk;
    }
    void Run(const std::string& strSource, const std::string& strTarget) override
    {
        m_aLog.push_back("run " + strSource + " -> " + strTarget);
    }
};

// One row per scenario: the inputs to RunConvertCommand, the fake's settings, and the expected
// outcome and log.
struct ConvertCase
{
    const char* szName;
    std::string strDocuments;
    std::string strSubfolder;
    bool bTargetExists;
    MessageAnswer nAnswer;
    bool bCreateFails;
    bool bChooserOk;
    std::string strChosen;
    ConvertOutcome nOutcome;
    std::vector<std::string> aLog;
};

TEST(ConvertCommand, StepsAndMessages)
{
    // The path the command is expected to build for documents kDocs and name "Old", used in most
    // expected logs.
    const std::string kTarget = FavouritesTarget(kDocs, "Old");
    // In the last case the documents location is empty, so the root is the bare suffix; the
    // suffix's first character serves as the separator before "Old".
    const std::vector<ConvertCase> cases = {
        {"empty name stops before touching any folder",
         kDocs,
         "",
         false,
         MessageAnswer::OK,
         false,
         true,
         "C:\\In",
         ConvertOutcome::EMPTY_NAME,
         {"box Warning! [OK] " + kEmptyName}},
        {"new folder, folder chosen: created, then chooser, then the run",
         kDocs,
         "Old",
         false,
         MessageAnswer::OK,
         false,
         true,
         "C:\\In",
         ConvertOutcome::CONVERTED,
         {"create " + kTarget, "chooser at " + kDocs, "run C:\\In -> " + kTarget}},
        {"blank name is not empty and is used as typed",
         kDocs,
         " ",
         false,
         MessageAnswer::OK,
         false,
         true,
         "C:\\In",
         ConvertOutcome::CONVERTED,
         {"create " + FavouritesTarget(kDocs, " "), "chooser at " + kDocs,
          "run C:\\In -> " + FavouritesTarget(kDocs, " ")}},
        {"existing folder, No: nothing else happens",
         kDocs,
         "Old",
         true,
         MessageAnswer::NO,
         false,
         true,
         "C:\\In",
         ConvertOutcome::DECLINED,
         {"box Warning! [Yes/No] " + kExists}},
        {"existing folder, box closed otherwise: treated as No",
         kDocs,
         "Old",
         true,
         MessageAnswer::OTHER,
         false,
         true,
         "C:\\In",
         ConvertOutcome::DECLINED,
         {"box Warning! [Yes/No] " + kExists}},
        {"existing folder, Yes: reused without creating",
         kDocs,
         "Old",
         true,
         MessageAnswer::YES,
         false,
         true,
         "C:\\In",
         ConvertOutcome::CONVERTED,
         {"box Warning! [Yes/No] " + kExists, "chooser at " + kDocs, "run C:\\In -> " + kTarget}},
        {"create fails: message, no chooser",
         kDocs,
         "a?b",
         false,
         MessageAnswer::OK,
         true,
         true,
         "C:\\In",
         ConvertOutcome::CREATE_FAILED,
         {"create " + FavouritesTarget(kDocs, "a?b"), "box Warning! [OK] " + kCreateFailed}},
        {"chooser cancelled: folder stays created, no run",
         kDocs,
         "Old",
         false,
         MessageAnswer::OK,
         false,
         false,
         "C:\\In",
         ConvertOutcome::NOTHING_CHOSEN,
         {"create " + kTarget, "chooser at " + kDocs}},
        {"chooser OK without a folder: like Cancel",
         kDocs,
         "Old",
         false,
         MessageAnswer::OK,
         false,
         true,
         "",
         ConvertOutcome::NOTHING_CHOSEN,
         {"create " + kTarget, "chooser at " + kDocs}},
        {"drive item chosen: passed on as letter and colon",
         kDocs,
         "Old",
         false,
         MessageAnswer::OK,
         false,
         true,
         "C:",
         ConvertOutcome::CONVERTED,
         {"create " + kTarget, "chooser at " + kDocs, "run C: -> " + kTarget}},
        {"no documents location: target at the drive root, chooser with empty folder",
         "",
         "Old",
         false,
         MessageAnswer::OK,
         false,
         true,
         "C:\\In",
         ConvertOutcome::CONVERTED,
         {"create " + FavouritesSuffix() + FavouritesSuffix().substr(0, 1) + "Old", "chooser at ",
          "run C:\\In -> " + FavouritesSuffix() + FavouritesSuffix().substr(0, 1) + "Old"}},
    };
    for (const ConvertCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // A fresh fake per case, so no folder or log entry leaks from one case into the next.
        CFakeWorld world;
        // Seeds the same path the command will compute, so its existence check finds it.
        if (c.bTargetExists)
            world.m_setFolders.insert(FavouritesTarget(c.strDocuments, c.strSubfolder));
        world.m_nAnswer = c.nAnswer;
        world.m_bCreateFails = c.bCreateFails;
        world.m_bChooserOk = c.bChooserOk;
        world.m_strChosen = c.strChosen;
        // The one fake is passed for all four interfaces, which is what puts every call into the
        // same log.
        EXPECT_EQ(RunConvertCommand(c.strDocuments, c.strSubfolder, world, world, world, world),
                  c.nOutcome);
        EXPECT_EQ(world.m_aLog, c.aLog);
    }
}

// The first run uses the default OK answer and a missing target, so it creates "Twice" in the
// fake's folder set without asking.
TEST(ConvertCommand, SecondRunWithTheSameNameAsksBeforeReusing)
{
    CFakeWorld world;
    world.m_strChosen = "C:\\In";
    RunConvertCommand(kDocs, "Twice", world, world, world, world);
    // Cleared so that only the second run's calls are checked; YES lets that run go on to convert.
    world.m_aLog.clear();
    world.m_nAnswer = MessageAnswer::YES;
    EXPECT_EQ(RunConvertCommand(kDocs, "Twice", world, world, world, world),
              ConvertOutcome::CONVERTED);
    // ASSERT rather than EXPECT, so front() is never called on an empty log.
    ASSERT_FALSE(world.m_aLog.empty());
    EXPECT_EQ(world.m_aLog.front(), "box Warning! [Yes/No] " + kExists);
}

} // namespace
