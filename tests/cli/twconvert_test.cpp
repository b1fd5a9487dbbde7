// twconvert run in-process on real folders: arguments, lines, exit statuses,
// the question before replacing files, dry runs, JSON and --inspect.
#include "batch_test_files.h"
#include "cli/twconvert.h"
#include "legacy_builder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Records every question in order and gives m_bAnswer to each. m_bInteractive decides whether the
// tool may ask at all.
class CFakePrompt : public CPrompt
{
public:
    bool IsInteractive() override { return m_bInteractive; }
    bool AskYesNo(const std::string& strQuestion) override
    {
        m_aQuestions.push_back(strQuestion);
        return m_bAnswer;
    }
    bool m_bInteractive = false;
    bool m_bAnswer = false;
    std::vector<std::string> m_aQuestions;
};

// The default preset content: one real record, parameter 55 with value 25.
const LegacyBytes kMixer = MakeLegacyFile(CLegacyBlock().Add(CLegacyRecord::Real(55, 25)));

class TwConvert : public ::testing::Test
{
protected:
    // The target lies three levels below a folder that does not exist yet, so a run must create
    // its parents. Only the source is created here.
    TwConvert()
    {
        m_strSource = m_temp / "presets";
        m_strTarget = m_temp / "out/nested/v_25_Converted";
        MakeFolder(m_strSource);
    }

    // strRelative may contain subfolders. Their parents are created before the bytes are written.
    void AddPreset(const std::string& strRelative, const LegacyBytes& data = kMixer)
    {
        const std::string strPath = m_temp / ("presets/" + strRelative);
        MakeFolder(std::filesystem::path(strPath).parent_path().string());
        WriteBytes(strPath, data);
    }

    // Both streams are cleared first, so the output of each call stands alone and earlier runs
    // cannot satisfy a check.
    int Run(std::vector<std::string> aArgs)
    {
        m_out.str("");
        m_err.str("");
        return RunTwConvert(aArgs, m_out, m_err, m_prompt);
    }

    // Splits standard output into lines without their newline characters. A final line without a
    // newline is still kept.
    std::vector<std::string> OutLines() const
    {
        std::vector<std::string> aLines;
        std::istringstream in(m_out.str());
        for (std::string strLine; std::getline(in, strLine);)
            aLines.push_back(strLine);
        return aLines;
    }

    CTempFolder m_temp;
    std::string m_strSource, m_strTarget;
    std::ostringstream m_out, m_err;
    CFakePrompt m_prompt;
};

TEST_F(TwConvert, ConvertsIntoANewTargetAndEndsWithTheSummary)
{
    AddPreset("b.twf");
    AddPreset("A.TWF");
    AddPreset("skip.txt");
    AddPreset("inner/c.twf");

    EXPECT_EQ(Run({m_strSource, m_strTarget}), TW_EXIT_ALL_CONVERTED);
    const auto aLines = OutLines();
    ASSERT_EQ(aLines.size(), 3u);
    EXPECT_EQ(aLines[0], "converted: " + (m_temp / "presets/A.TWF") + " -> " +
                             (m_temp / "out/nested/v_25_Converted/A.mkot"));
    EXPECT_EQ(aLines[2], "2 TinctWeaver 2.5 files found, 2 converted.");
    EXPECT_EQ(ListFolder(m_strTarget), (std::vector<std::string>{"A.mkot", "b.mkot"}));
    EXPECT_TRUE(m_prompt.m_aQuestions.empty());
}

// Forty zero bytes are not recognised. The file is still counted as found, it gets a "skipped"
// line with the reason, and the status becomes 1.
TEST_F(TwConvert, FilesNotConvertedGiveTheirReasonAndStatus1)
{
    AddPreset("good.twf");
    AddPreset("other.twf", LegacyBytes(40, 0));
    EXPECT_EQ(Run({m_strSource, m_strTarget}), TW_EXIT_SOME_NOT_CONVERTED);
    EXPECT_EQ(OutLines(),
              (std::vector<std::string>{
                  "converted: " + (m_temp / "presets/good.twf") + " -> " + m_strTarget +
                      PATH_SEPARATOR + "good.mkot",
                  "skipped: " + (m_temp / "presets/other.twf") + ": not a TinctWeaver 2.5 preset",
                  "2 TinctWeaver 2.5 files found, 1 converted.",
              }));
}

// The target is given with a trailing separator. --quiet leaves only the summary. The hard preset
// holds 75 instead of 25, so differing output bytes show that each output comes from its own
// source.
TEST_F(TwConvert, RecursiveKeepsTheSubfolders)
{
    AddPreset("wipe.twf");
    AddPreset("soft/wipe.twf");
    AddPreset("soft/deeper/wipe.twf");
    AddPreset("hard/wipe.twf", MakeLegacyFile(CLegacyBlock().Add(CLegacyRecord::Real(55, 75))));

    EXPECT_EQ(Run({"--recursive", "--quiet", m_strSource, m_strTarget + PATH_SEPARATOR}),
              TW_EXIT_ALL_CONVERTED);
    EXPECT_EQ(OutLines(), std::vector<std::string>{"4 TinctWeaver 2.5 files found, 4 converted."});
    for (const char* pszOutput :
         {"wipe.mkot", "soft/wipe.mkot", "soft/deeper/wipe.mkot", "hard/wipe.mkot"})
        EXPECT_TRUE(std::filesystem::exists(
            m_temp / (std::string("out/nested/v_25_Converted/") + pszOutput)))
            << pszOutput;
    EXPECT_NE(ReadBytes(m_temp / "out/nested/v_25_Converted/hard/wipe.mkot"),
              ReadBytes(m_temp / "out/nested/v_25_Converted/soft/wipe.mkot"));
}

// Two of the three outputs already exist with old bytes. The question must name the count of files
// to be replaced, and the tool asks only once for all of them.
TEST_F(TwConvert, AsksOnceBeforeReplacingFiles)
{
    AddPreset("one.twf");
    AddPreset("two.twf");
    AddPreset("three.twf");
    MakeFolder(m_strTarget);
    const Bytes older(5, 'x');
    WriteBytes(m_strTarget + PATH_SEPARATOR + "one.mkot", older);
    WriteBytes(m_strTarget + PATH_SEPARATOR + "two.mkot", older);

    const struct
    {
        const char* pszName;
        bool bInteractive, bAnswer, bYes;
        int nStatus;
        size_t nQuestions;
        bool bWritten;
    } kCases[] = {
        {"no terminal", false, false, false, TW_EXIT_USAGE, 0, false},
        {"answered no", true, false, false, TW_EXIT_SOME_NOT_CONVERTED, 1, false},
        {"--yes", false, false, true, TW_EXIT_ALL_CONVERTED, 0, true},
        {"answered yes", true, true, false, TW_EXIT_ALL_CONVERTED, 1, true},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        // Each case starts the same way: three.mkot is removed and one.mkot holds the old bytes
        // again. Both one.mkot and two.mkot still exist, so the question always counts 2.
        std::filesystem::remove(m_strTarget + PATH_SEPARATOR + "three.mkot");
        WriteBytes(m_strTarget + PATH_SEPARATOR + "one.mkot", older);
        // A fresh prompt drops the questions recorded by the previous case.
        m_prompt = CFakePrompt();
        m_prompt.m_bInteractive = c.bInteractive;
        m_prompt.m_bAnswer = c.bAnswer;
        std::vector<std::string> aArgs = {m_strSource, m_strTarget};
        if (c.bYes)
            aArgs.insert(aArgs.begin(), "--yes");

        EXPECT_EQ(Run(aArgs), c.nStatus);
        ASSERT_EQ(m_prompt.m_aQuestions.size(), c.nQuestions);
        if (c.nQuestions)
        {
            EXPECT_EQ(m_prompt.m_aQuestions[0],
                      "2 files in " + m_strTarget + " would be replaced. Replace them?");
        }
        // one.mkot changes and three.mkot appears only when the run writes. Tying both to bWritten
        // means a refusal writes none of the files, not just none of the replaced ones.
        EXPECT_EQ(ReadBytes(m_strTarget + PATH_SEPARATOR + "one.mkot") != older, c.bWritten);
        EXPECT_EQ(std::filesystem::exists(m_strTarget + PATH_SEPARATOR + "three.mkot"), c.bWritten);
        // Without a terminal and without --yes, the run ends with status 2 and must tell the user
        // how to go on.
        if (!c.bInteractive && !c.bYes)
        {
            EXPECT_NE(m_err.str().find("Run again with --yes"), std::string::npos) << m_err.str();
        }
    }
}

// A dry run says "would convert", still counts the file as converted in the summary, and creates
// not even the parent folders of the target.
TEST_F(TwConvert, DryRunListsAndWritesNothing)
{
    AddPreset("a.twf");
    AddPreset("bad.twf", LegacyBytes(10, 0));
    EXPECT_EQ(Run({"--dry-run", m_strSource, m_strTarget}), TW_EXIT_SOME_NOT_CONVERTED);
    EXPECT_EQ(OutLines(),
              (std::vector<std::string>{
                  "would convert: " + (m_temp / "presets/a.twf") + " -> " + m_strTarget +
                      PATH_SEPARATOR + "a.mkot",
                  "skipped: " + (m_temp / "presets/bad.twf") + ": not a TinctWeaver 2.5 preset",
                  "2 TinctWeaver 2.5 files found, 1 converted.",
              }));
    EXPECT_FALSE(std::filesystem::exists(m_temp / "out"));
}

// The JSON report carries the same counts and summary text. Its file entries follow the same order
// as the text lines: a.twf first, then bad.twf.
TEST_F(TwConvert, JsonReportsTheSameFacts)
{
    AddPreset("a.twf");
    AddPreset("bad.twf", LegacyBytes(10, 0));
    EXPECT_EQ(Run({"--json", m_strSource, m_strTarget}), TW_EXIT_SOME_NOT_CONVERTED);
    const nlohmann::json report = nlohmann::json::parse(m_out.str());
    EXPECT_EQ(report["found"], 2);
    EXPECT_EQ(report["converted"], 1);
    EXPECT_EQ(report["summary"], "2 TinctWeaver 2.5 files found, 1 converted.");
    ASSERT_EQ(report["files"].size(), 2u);
    EXPECT_EQ(report["files"][0]["status"], "converted");
    EXPECT_EQ(report["files"][0]["output"], m_strTarget + PATH_SEPARATOR + "a.mkot");
    EXPECT_EQ(report["files"][1]["status"], "skipped");
    EXPECT_EQ(report["files"][1]["reason"], "not a TinctWeaver 2.5 preset");
}

TEST_F(TwConvert, UsageAndTargetErrorsGiveStatus2)
{
    AddPreset("a.twf");
    // A plain file serves both as a target that is a file and as a parent that is not a folder.
    WriteBytes(m_temp / "file", Bytes(3, 0));
    const struct
    {
        const char* pszName;
        std::vector<std::string> aArgs;
        int nStatus;
    } kCases[] = {
        {"no arguments", {}, TW_EXIT_USAGE},
        {"no TARGET", {m_strSource}, TW_EXIT_USAGE},
        {"unknown option", {"--bogus", m_strSource, m_strTarget}, TW_EXIT_USAGE},
        {"missing SOURCE", {m_temp / "absent", m_strTarget}, TW_EXIT_USAGE},
        {"TARGET is a file", {m_strSource, m_temp / "file"}, TW_EXIT_USAGE},
        {"TARGET below a file", {m_strSource, m_temp / "file/sub"}, TW_EXIT_USAGE},
        {"help", {"--help"}, TW_EXIT_ALL_CONVERTED},
        {"version", {"--version"}, TW_EXIT_ALL_CONVERTED},
    };
    // Each Run clears m_out, so after the loop it holds only the output of the last case,
    // --version. Every usage error must also have written something to the error stream.
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Run(c.aArgs), c.nStatus);
        if (c.nStatus == TW_EXIT_USAGE)
        {
            EXPECT_FALSE(m_err.str().empty());
        }
    }
    EXPECT_EQ(m_out.str(), "twconvert 1.0.0\n");
    // None of the cases may have created any part of the target path.
    EXPECT_FALSE(std::filesystem::exists(m_temp / "out"));
}

// Converts an animated rotation first, then inspects the legacy source, its new output and a file
// that is neither. The unrecognised file makes the status 1. Each expected piece is searched for
// as a substring, so their order in the output is not checked.
TEST_F(TwConvert, InspectShowsLegacyKeysAndNewFileValues)
{
    AddPreset("anim.twf",
              MakeLegacyFile(CLegacyBlock().Add(CLegacyRecord::AnimatedReal(8)
                                                    .Key(-90, 0.0, LegacyEase(1, 2, 3, 4))
                                                    .Key(90, 1.0, LegacyEase(5, 6, 7, 8)))));
    ASSERT_EQ(Run({m_strSource, m_strTarget}), TW_EXIT_ALL_CONVERTED);
    const std::string strLegacy = m_temp / "presets/anim.twf";
    const std::string strNew = m_strTarget + PATH_SEPARATOR + "anim.mkot";
    WriteBytes(m_temp / "junk.twf", Bytes(50, 0x33));

    EXPECT_EQ(Run({"--inspect", strLegacy, strNew, m_temp / "junk.twf"}),
              TW_EXIT_SOME_NOT_CONVERTED);
    const std::string strText = m_out.str();
    for (const std::string& strExpected : std::vector<std::string>{
             strLegacy + ": TinctWeaver 2.5 preset, 1 parameters\n",
             "  parameter 8: real, flags 0x7 (ease, time, real), value size 8, 2 keys\n",
             "    key 0: value -90, time 0, ease 1 2 3 4\n",
             "    key 1: value 90, time 1, ease 5 6 7 8\n",
             strNew + ": TinctWeaver 3 settings file\n",
             "  flags: 0x11\n",
             "  trailing-block length: 45487\n",
             "    g_fSRot: default v0=0.000\n      v0 keys:\n        Key0 V=-0.250 T=0.000 "
             "KbX=0.004",
             (m_temp / "junk.twf") + ": not a TinctWeaver settings file\n",
         })
        EXPECT_NE(strText.find(strExpected), std::string::npos) << strExpected << "\nin\n"
                                                                << strText;
}

} // namespace
