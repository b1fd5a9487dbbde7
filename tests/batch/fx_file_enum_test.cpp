// The folder walk: which files reach ConvertFile, in which order, and where
// their output goes.
#include "batch/fx_file_enum.h"
#include "batch_test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The same template text as in the conversion tests.
const std::string kSkeleton = "<?xml version=\"1.0\"?>\n<Murko>\n\t<Effect>\n\t\t<Globals "
                              "/>\n\t\t<Parameters />\n\t</Effect>\n</Murko>\n";
// A one-character string of the platform separator, used to build paths the way the walker prints
// them.
const std::string S(1, PATH_SEPARATOR);

class FolderWalk : public ::testing::Test
{
protected:
    // m_template is declared before m_enum, so it is built first and its data pointer is valid
    // when m_enum receives it. The vector must not change afterwards.
    FolderWalk()
        : m_template(MakeSmallTemplate(kSkeleton)),
          m_enum(m_template.data(), unsigned(m_template.size()))
    {
        m_strSource = m_temp / "src";
        m_strTarget = m_temp / "out";
        MakeFolder(m_strSource);
        MakeFolder(m_strTarget);
        m_enum.SetTargetFolder(m_strTarget);
        // Only names ending in .twf match. Without any AddExtension call nothing matches, as
        // WithoutExtensionsNothingMatches shows.
        m_enum.AddExtension(".twf");
        m_enum.SetReport(&m_report);
    }

    void AddLegacy(const std::string& strRelative)
    {
        WriteBytes(m_temp / ("src/" + strRelative), MakeEmptyLegacyFile());
    }

    // The events of one run, with the folder names shortened to SRC and OUT.
    std::vector<std::string> Run(const std::string& strFolder, int nDepth, bool bSort = true)
    {
        // ShowSummary follows the walk, so the summary line is always the last event, even when
        // the folder is missing.
        m_enum.EnumFolder(strFolder, nDepth, bSort);
        m_enum.ShowSummary();
        std::vector<std::string> aEvents;
        for (std::string strEvent : m_report.m_aEvents)
        {
            // Every occurrence of the source and target folder paths is shortened. The separators
            // are then turned into '/', so the expected lines are the same on every platform.
            for (const auto& [strLong, strShort] :
                 {std::pair{m_strSource, std::string("SRC")}, {m_strTarget, "OUT"}})
                for (size_t n; (n = strEvent.find(strLong)) != std::string::npos;)
                    strEvent.replace(n, strLong.size(), strShort);
            for (char& c : strEvent)
                if (c == PATH_SEPARATOR)
                    c = '/';
            aEvents.push_back(strEvent);
        }
        return aEvents;
    }

    CTempFolder m_temp;
    std::string m_strSource, m_strTarget;
    Bytes m_template;
    CFxFileEnum m_enum;
    CRecordingReport m_report;
};

TEST_F(FolderWalk, ConvertsMatchingFilesOfTheFolderInCaseInsensitiveOrder)
{
    for (const char* pszName :
         {"c.Twf", "B.TWF", "a.twf", ".hidden.twf", "c.twf.bak", "ctwf", "notes.txt"})
        AddLegacy(pszName);
    // d.twf is a folder with a matching name. At depth 0 it is neither converted nor entered, so
    // e.twf is never reached.
    MakeFolder(m_temp / "src/d.twf");
    AddLegacy("d.twf/e.twf");

    // Order is case-insensitive, and '.' sorts before every letter. c.twf.bak, ctwf and notes.txt
    // do not end in ".twf" and are not reported at all.
    EXPECT_EQ(Run(m_strSource, 0), (std::vector<std::string>{
                                       "found SRC/.hidden.twf",
                                       "converted SRC/.hidden.twf -> OUT/.hidden.mkot",
                                       "found SRC/a.twf",
                                       "converted SRC/a.twf -> OUT/a.mkot",
                                       "found SRC/B.TWF",
                                       "converted SRC/B.TWF -> OUT/B.mkot",
                                       "found SRC/c.Twf",
                                       "converted SRC/c.Twf -> OUT/c.mkot",
                                       "4 TinctWeaver 2.5 files found, 4 converted. [4/4]",
                                   }));
    // The base name keeps its case while the extension becomes .mkot. The folder listing is in
    // byte order, so "B.mkot" comes before "a.mkot".
    EXPECT_EQ(ListFolder(m_strTarget),
              (std::vector<std::string>{".hidden.mkot", "B.mkot", "a.mkot", "c.mkot"}));
}

TEST_F(FolderWalk, EntersSubfoldersFirstAndFlattensTheirOutput)
{
    AddLegacy("z.twf");
    MakeFolder(m_temp / "src/B/inner");
    MakeFolder(m_temp / "src/a");
    AddLegacy("B/y.twf");
    AddLegacy("B/inner/x.twf");
    AddLegacy("a/w.twf");

    // Depth 1 enters a and B but not B/inner. Subfolders are walked before the folder's own files,
    // and every output lands directly in OUT.
    EXPECT_EQ(Run(m_strSource, 1), (std::vector<std::string>{
                                       "found SRC/a/w.twf",
                                       "converted SRC/a/w.twf -> OUT/w.mkot",
                                       "found SRC/B/y.twf",
                                       "converted SRC/B/y.twf -> OUT/y.mkot",
                                       "found SRC/z.twf",
                                       "converted SRC/z.twf -> OUT/z.mkot",
                                       "3 TinctWeaver 2.5 files found, 3 converted. [3/3]",
                                   }));
}

TEST_F(FolderWalk, KeepsSubfoldersApartWhenAsked)
{
    MakeFolder(m_temp / "src/one");
    MakeFolder(m_temp / "src/two/deep");
    AddLegacy("one/wipe.twf");
    AddLegacy("two/deep/wipe.twf");
    AddLegacy("wipe.twf");
    m_enum.SetKeepSubfolders(true);

    // The trailing separator on the start folder does not double up in the printed paths. Each
    // output keeps its path relative to SRC below OUT.
    EXPECT_EQ(Run(m_strSource + S, 5),
              (std::vector<std::string>{
                  "found SRC/one/wipe.twf",
                  "converted SRC/one/wipe.twf -> OUT/one/wipe.mkot",
                  "found SRC/two/deep/wipe.twf",
                  "converted SRC/two/deep/wipe.twf -> OUT/two/deep/wipe.mkot",
                  "found SRC/wipe.twf",
                  "converted SRC/wipe.twf -> OUT/wipe.mkot",
                  "3 TinctWeaver 2.5 files found, 3 converted. [3/3]",
              }));
    // Both sources hold the same empty legacy file, so their outputs are identical.
    EXPECT_EQ(ReadBytes(m_temp / "out/two/deep/wipe.mkot"), ReadBytes(m_temp / "out/wipe.mkot"));
}

TEST_F(FolderWalk, UnsortedWalkStillConvertsEveryFile)
{
    for (const char* pszName : {"c.twf", "a.twf", "b.twf"})
        AddLegacy(pszName);
    // Without sorting, the order is not checked, only that every file is found and converted.
    Run(m_strSource, 0, false);
    EXPECT_EQ(m_enum.m_nFound, 3);
    EXPECT_EQ(ListFolder(m_strTarget), (std::vector<std::string>{"a.mkot", "b.mkot", "c.mkot"}));
}

TEST_F(FolderWalk, MissingOrEmptyFolderStillEndsWithTheSummary)
{
    for (const std::string& strFolder : {m_strSource, m_temp / "missing"})
    {
        SCOPED_TRACE(strFolder);
        m_report.m_aEvents.clear();
        EXPECT_EQ(Run(strFolder, 0),
                  (std::vector<std::string>{"0 TinctWeaver 2.5 files found, 0 converted. [0/0]"}));
    }
}

TEST_F(FolderWalk, WithoutExtensionsNothingMatches)
{
    // This walker has no extensions and no report; only its counter is checked.
    CFxFileEnum plain(m_template.data(), unsigned(m_template.size()));
    AddLegacy("a.twf");
    plain.EnumFolder(m_strSource, 0, true);
    EXPECT_EQ(plain.m_nFound, 0);
}

TEST_F(FolderWalk, PatternOf260CharactersIsNotSearched)
{
    // A folder whose search pattern has 259 characters is listed, one more is too long.
    for (const size_t nPatternLength : {259u, 260u})
    {
        SCOPED_TRACE(nPatternLength);
        std::string strFolder = m_strSource + S;
        // The pattern is the folder, one separator and "*.*", four characters more. For 259 the
        // folder gets 255 characters.
        if (strFolder.size() + 4 >= nPatternLength)
            GTEST_SKIP() << "temporary folder path too long";
        strFolder +=
            std::string(nPatternLength - strFolder.size() - 4, char('a' + nPatternLength % 2));
        MakeFolder(strFolder);
        WriteBytes(strFolder + S + "p.twf", MakeEmptyLegacyFile());
        // If the system refused the long path, the file reads back empty and the case is skipped
        // rather than failed.
        if (ReadBytes(strFolder + S + "p.twf").empty())
            GTEST_SKIP() << "this system cannot create paths that long";
        CFxFileEnum walk(m_template.data(), unsigned(m_template.size()));
        walk.AddExtension(".twf");
        walk.SetTargetFolder(m_strTarget);
        walk.EnumFolder(strFolder, 0, true);
        EXPECT_EQ(walk.m_nFound, nPatternLength < 260 ? 1 : 0);
    }
}

TEST(SearchPattern, AddsOneSeparatorAndTheWildcard)
{
    const std::string S(1, PATH_SEPARATOR);
    const struct
    {
        std::string strFolder, strPattern;
    } kCases[] = {
        {"presets", "presets" + S + "*.*"},
        {"presets" + S, "presets" + S + "*.*"},
        {S, S + "*.*"},
        {"", S + "*.*"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.strFolder);
        EXPECT_EQ(CFxFileEnum::MakeSearchPattern(c.strFolder), c.strPattern);
    }
}

TEST(OutputPath, TakesTheBaseNameIntoTheTargetFolder)
{
    const std::string S(1, PATH_SEPARATOR);
    const std::string strTarget = "E:" + S + "Out" + S + "v_25_Converted";
    const struct
    {
        const char* pszName;
        std::string strSource, strOutput;
    } kCases[] = {
        {"nested source", "D:" + S + "Old presets" + S + "Soft" + S + "Wipe 01.twf",
         strTarget + S + "Wipe 01.mkot"},
        {"any extension case", "D:" + S + "A.TWF", strTarget + S + "A.mkot"},
        {"no folder", "Wipe.twf", "Wipe.mkot"},
        {"separator at index 0", S + "Wipe.twf", S + "Wipe.mkot"},
        {"separator at index 1", "." + S + "Wipe.twf", strTarget + S + "Wipe.mkot"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CFxFileEnum::MakeOutputPath(c.strSource, strTarget), c.strOutput);
    }
}

TEST(Summary, FormatsBothCounters)
{
    // FormatSummary gives the text without the bracketed counts that appear after it in a run's
    // events.
    EXPECT_EQ(CFxFileEnum::FormatSummary(12, 7), "12 TinctWeaver 2.5 files found, 7 converted.");
}

} // namespace
