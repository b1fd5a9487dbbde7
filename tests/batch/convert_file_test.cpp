// One file's conversion: the checks on the legacy file, the container of the
// new settings file and what happens when reading or writing fails.
#include "batch/fx_file_enum.h"
#include "batch_test_files.h"
#include "legacy_builder.h"
#include "platform/effect_template.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <share.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace
{

// The XML text every small template carries. It is 91 characters long, so with its terminating NUL
// the payload size n used below is 92. Converting the empty legacy file reproduces this text
// unchanged.
const std::string kSkeleton = "<?xml version=\"1.0\"?>\n<Murko>\n\t<Effect>\n\t\t<Globals "
                              "/>\n\t\t<Parameters />\n\t</Effect>\n</Murko>\n";

#ifndef _WIN32
// Runs fn as an ordinary user when the tests run as the superuser; its result
// must fit an exit status.
int RunUnprivileged(const std::function<int()>& fn)
{
    // Without superuser rights, fn runs in this process, so its side effects on the fixture stay
    // visible to the caller. In the forked case below, only the exit status comes back.
    if (geteuid() != 0)
        return fn();
    const pid_t pid = fork();
    if (pid == 0)
    {
        // The group is changed before the user, because after setuid the process no longer has the
        // right to call setgid. Status 99 marks failing to drop the rights.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(99);
        // _exit leaves the child without unwinding its stack. The child's copy of the fixture is
        // therefore not destroyed, and its CTempFolder does not remove the folder the parent still
        // uses.
        _exit(fn());
    }
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    // A child ended by a signal yields -1, which no caller expects, so the surrounding check
    // fails.
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}
#endif

// Each test gets a fresh temporary folder. It holds an empty target folder "out" and a source
// wipe.twf with the empty legacy file. The expected output is out/wipe.mkot: the source's base
// name with the .mkot extension.
class ConvertFile : public ::testing::Test
{
protected:
    ConvertFile()
    {
        m_strTarget = m_temp / "out";
        MakeFolder(m_strTarget);
        m_strSource = m_temp / "wipe.twf";
        m_strOutput = m_temp / "out/wipe.mkot";
        WriteBytes(m_strSource, MakeEmptyLegacyFile());
    }

    // Converts strSource with the given template; returns the events.
    std::vector<std::string> Convert(const Bytes& tmpl, const std::string& strSource)
    {
        // An empty template is passed as nullptr with size 0; this is how the "none" case reaches
        // "the effect template is missing". The counters are read from the public members after
        // the single ConvertFile call.
        CFxFileEnum fileEnum(tmpl.empty() ? nullptr : tmpl.data(), unsigned(tmpl.size()));
        fileEnum.SetTargetFolder(m_strTarget);
        fileEnum.SetReport(&m_report);
        fileEnum.ConvertFile(strSource);
        m_nFound = fileEnum.m_nFound;
        m_nConverted = fileEnum.m_nConverted;
        // The report keeps every event since construction or the last clear. Tests that loop
        // therefore clear m_aEvents before each case.
        return m_report.m_aEvents;
    }
    std::vector<std::string> Convert(const std::string& strSource)
    {
        return Convert(MakeSmallTemplate(kSkeleton), strSource);
    }

    CTempFolder m_temp;
    std::string m_strTarget, m_strSource, m_strOutput;
    CRecordingReport m_report;
    int m_nFound = 0, m_nConverted = 0;
};

TEST_F(ConvertFile, FramesThePayloadWithTheTemplateHeader)
{
    const Bytes tmpl = MakeSmallTemplate(kSkeleton);
    Convert(tmpl, m_strSource);
    const Bytes out = ReadBytes(m_strOutput);
    // n counts the NUL after the text. For kSkeleton this gives 92, so the block size expected
    // below is 256 + 92 = 348.
    const uint32_t n = uint32_t(kSkeleton.size() + 1);

    ASSERT_EQ(out.size(), FX_HEADER_END + n);
    // The output must equal the template byte for byte, apart from the four header fields
    // rewritten below.
    Bytes expected = tmpl;
    WriteLE32(&expected[FX_OFS_BLOCK_SIZE], 256 + n);
    WriteLE32(&expected[FX_OFS_FLAGS], 0x11); // 0x10 set, 0x20 cleared
    WriteLE32(&expected[FX_OFS_PAYLOAD_SIZE], n);
    WriteLE32(&expected[FX_OFS_PAYLOAD_SIZE2], n);
    EXPECT_EQ(out, expected);
    // The trailer size field is copied from the template even though this template has no trailing
    // block. It is not derived from the output's length.
    EXPECT_EQ(ReadLE32(&out[FX_OFS_TRAILER_SIZE]), 45487u);
    EXPECT_EQ(m_nFound, 1);
    EXPECT_EQ(m_nConverted, 1);
}

TEST_F(ConvertFile, CarriesTheTemplatesTrailingBlockWhenItFits)
{
    // Saved again with indentation, this text grows: the block must come from
    // where the template had it, not from behind the new payload.
    const std::string strCompact = "<Murko><Effect><Globals/><Parameters/></Effect></Murko>";
    // nTrailerField is the value written into the template's trailer size field, which may claim
    // more bytes than the block really has. bCarried says whether the block's bytes reach the
    // output.
    const struct
    {
        const char* pszName;
        std::string strXml;
        size_t nTrailer;
        uint32_t nTrailerField;
        bool bCarried;
    } kCases[] = {
        {"fits", kSkeleton, 40, 40, true},
        {"payload grows", strCompact, 40, 40, true},
        {"longer than the buffer", kSkeleton, 40, 65300, false},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        Bytes tmpl = MakeSmallTemplate(c.strXml, c.nTrailer);
        // This overwrites what MakeSmallTemplate wrote there, so the field and the real block
        // length can differ. With 65300 the claimed block does not fit and nothing is carried.
        WriteLE32(&tmpl[FX_OFS_TRAILER_SIZE], c.nTrailerField);
        Convert(tmpl, m_strSource);
        const Bytes out = ReadBytes(m_strOutput);
        // n comes from kSkeleton in every case, because the output text is always the indented
        // form. In the compact case the payload is therefore longer than the template's own text.
        const size_t n = kSkeleton.size() + 1;
        const size_t nTrailer = c.bCarried ? c.nTrailer : 0;
        ASSERT_EQ(out.size(), FX_HEADER_END + n + nTrailer);
        // 0x13 is 0x11 plus the trailing-block flag 0x02 that MakeSmallTemplate sets. When the
        // block is not carried, that flag is cleared.
        EXPECT_EQ(ReadLE32(&out[FX_OFS_FLAGS]), c.bCarried ? 0x13u : 0x11u);
        EXPECT_EQ(ReadLE32(&out[FX_OFS_BLOCK_SIZE]), 256 + n + nTrailer);
        // The tail is compared with the template bytes just after the template's own text and NUL,
        // not after the new payload. When nothing is carried the output range is empty and the
        // comparison holds trivially.
        EXPECT_TRUE(std::equal(out.begin() + FX_HEADER_END + n, out.end(),
                               tmpl.begin() + FX_HEADER_END + c.strXml.size() + 1));
        EXPECT_EQ(ReadLE32(&out[FX_OFS_TRAILER_SIZE]), c.nTrailerField);
    }
}

TEST_F(ConvertFile, ChecksOnlyTheLegacyWordAtOffset32)
{
    Bytes longFile = MakeEmptyLegacyFile();
    // Bytes after the parameter block, even past FX_FILE_BUFFER_SIZE, do not stop the conversion.
    longFile.resize(FX_FILE_BUFFER_SIZE + 100, 0x55);
    Bytes shortFile = MakeEmptyLegacyFile();
    shortFile.resize(32); // ends before the word
    Bytes word2 = MakeEmptyLegacyFile();
    WriteLE32(&word2[32], 2);
    Bytes efx = MakeEmptyLegacyFile();
    // The settings-file magic at offset 32 makes the word differ from 1, so such a file is
    // rejected like any other foreign file.
    std::copy(FX_MAGIC, FX_MAGIC + 4, efx.begin() + 32);
    Bytes banner = MakeEmptyLegacyFile();
    std::fill(banner.begin(), banner.begin() + 32, 0xEE); // bytes 0 to 31 are not examined

    const struct
    {
        const char* pszName;
        Bytes file;
        bool bConverted;
    } kCases[] = {
        {"empty parameter block", MakeEmptyLegacyFile(), true},
        {"any first 32 bytes", banner, true},
        {"longer than 64 KB", longFile, true},
        {"ends before the word", shortFile, false},
        {"word 2", word2, false},
        {"a new settings file", efx, false},
        {"empty file", Bytes(), false},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        m_report.m_aEvents.clear();
        // The previous case's output is removed so that the exists check reflects only this case.
        std::filesystem::remove(m_strOutput);
        WriteBytes(m_strSource, c.file);
        const auto events = Convert(m_strSource);
        EXPECT_EQ(m_nFound, 1);
        EXPECT_EQ(m_nConverted, c.bConverted ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(m_strOutput), c.bConverted);
        if (!c.bConverted)
        {
            // Every rejected input, the empty file included, reports the same reason.
            EXPECT_EQ(events.back(), "skipped " + m_strSource + ": not a TinctWeaver 2.5 preset");
        }
    }
}

TEST_F(ConvertFile, UnusableTemplateConvertsNothing)
{
    Bytes badMagic = MakeSmallTemplate(kSkeleton);
    // Only the first magic byte is spoiled. The header is otherwise intact, so the template passes
    // its size checks and fails on the magic.
    badMagic[FX_OFS_MAGIC] = 'X';
    Bytes tooBig = MakeSmallTemplate(kSkeleton);
    // One byte over the buffer size is enough to make the template count as missing.
    tooBig.resize(FX_FILE_BUFFER_SIZE + 1);
    const struct
    {
        const char* pszName;
        Bytes tmpl;
        const char* pszReason;
    } kCases[] = {
        {"none", Bytes(), "the effect template is missing"},
        {"shorter than its header", Bytes(100, 0), "the effect template is missing"},
        {"longer than 64 KB", tooBig, "the effect template is missing"},
        {"wrong magic", badMagic, "not a TinctWeaver 2.5 preset"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        m_report.m_aEvents.clear();
        const auto events = Convert(c.tmpl, m_strSource);
        EXPECT_EQ(events.back(), "skipped " + m_strSource + ": " + c.pszReason);
        EXPECT_EQ(m_nFound, 1);
        EXPECT_EQ(m_nConverted, 0);
        EXPECT_FALSE(std::filesystem::exists(m_strOutput));
    }
}

TEST_F(ConvertFile, ReadOnlyLegacyFileConvertsAndStaysUnchanged)
{
    const Bytes before = ReadBytes(m_strSource);
    // Write permission is removed for every user, so any attempt to open the source for writing
    // would fail.
    std::filesystem::permissions(m_strSource, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
#ifdef _WIN32
    // Another program holding the file against writers: it can only be read.
    std::FILE* pHolder = _fsopen(m_strSource.c_str(), "rb", _SH_DENYWR);
    ASSERT_NE(pHolder, nullptr);
    Convert(m_strSource);
    std::fclose(pHolder);
    EXPECT_EQ(m_nConverted, 1);
#else
    // The superuser may write any file: convert as an ordinary user then.
    std::filesystem::permissions(m_temp.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(m_strTarget, std::filesystem::perms::all);
    EXPECT_EQ(RunUnprivileged(
                  [&]
                  {
                      // Only m_nConverted leaves the child, as its exit status; the child's report
                      // events are lost.
                      Convert(m_strSource);
                      return m_nConverted;
                  }),
              1);
#endif
    // The existence check runs in the parent after the child has exited.
    EXPECT_TRUE(std::filesystem::exists(m_strOutput));
    // The source must still hold exactly the bytes it had before the conversion.
    EXPECT_EQ(ReadBytes(m_strSource), before);
}

TEST_F(ConvertFile, FileThatCannotBeOpenedIsReported)
{
    // A missing file, plus on POSIX a symbolic link to nothing. Both fail at the open.
    std::vector<std::string> aUnreadable = {m_temp / "missing.twf"};
#ifndef _WIN32
    const std::string strDangling = m_temp / "dangling.twf";
    ASSERT_EQ(symlink((m_temp / "nowhere").c_str(), strDangling.c_str()), 0);
    aUnreadable.push_back(strDangling);
#endif
    for (const std::string& strPath : aUnreadable)
    {
        SCOPED_TRACE(strPath);
        m_report.m_aEvents.clear();
        // Exactly three events in this order: found, the OnErrorOpening text, then the skip. The
        // file still counts as found.
        EXPECT_EQ(Convert(strPath),
                  (std::vector<std::string>{"found " + strPath, "Error opening " + strPath,
                                            "skipped " + strPath + ": cannot be opened"}));
        EXPECT_EQ(m_nFound, 1);
        EXPECT_EQ(m_nConverted, 0);
    }
}

TEST_F(ConvertFile, ReplacesAnExistingOutputFile)
{
    // The existing 70000 bytes are longer than the new output. A shorter size afterwards shows the
    // file was replaced rather than written over in place.
    WriteBytes(m_strOutput, Bytes(70000, 0x77));
    Convert(m_strSource);
    EXPECT_EQ(m_nConverted, 1);
    EXPECT_EQ(ReadBytes(m_strOutput).size(), FX_HEADER_END + kSkeleton.size() + 1);
    // A single entry shows that no temporary file remains next to the output.
    EXPECT_EQ(ListFolder(m_strTarget), std::vector<std::string>{"wipe.mkot"});
}

TEST_F(ConvertFile, OutputThatCannotBeWrittenIsNotCounted)
{
    // A missing target folder, and a folder in place of the output file.
    const struct
    {
        const char* pszName;
        std::string strTarget;
        std::string strBlocker;
    } kCases[] = {
        {"missing target folder", m_temp / "absent", ""},
        {"folder of the output's name", m_temp / "out", m_temp / "out/wipe.mkot"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        m_report.m_aEvents.clear();
        // The target is set before Convert because Convert passes m_strTarget to SetTargetFolder
        // on each call.
        m_strTarget = c.strTarget;
        if (!c.strBlocker.empty())
            MakeFolder(c.strBlocker);
        const auto events = Convert(m_strSource);
        // The expected path is built with the platform separator, the same way the converter joins
        // the target and the output name.
        const std::string strOutput = c.strTarget + PATH_SEPARATOR + "wipe.mkot";
        EXPECT_EQ(events.back(),
                  "skipped " + m_strSource + ": output could not be written (" + strOutput + ")");
        EXPECT_EQ(m_nFound, 1);
        EXPECT_EQ(m_nConverted, 0);
        // A missing target folder is never created.
        EXPECT_FALSE(std::filesystem::exists(m_temp / "absent"));
        // In the first case nothing is written into the existing "out" folder. In the second, the
        // blocking folder stays the only entry.
        EXPECT_EQ(ListFolder(m_temp / "out"), c.strBlocker.empty()
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"wipe.mkot"});
    }
}

#ifndef _WIN32
TEST_F(ConvertFile, FailedWriteKeepsTheOlderFileAndLeavesNoTemporaryFile)
{
    const Bytes older(100, 0x42);
    WriteBytes(m_strOutput, older);
    // The file-size limit makes the write itself fail part-way.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, going past the file-size limit makes the write return an error instead
    // of ending the process.
    void (*pOld)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // The 100-byte older file is under the 200-byte limit, but the new output is not, so the write
    // fails part-way.
    limited.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &limited);
    const auto events = Convert(m_strSource);
    // The limit and the signal handler are restored before the checks, so the checks and later
    // tests run without the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, pOld);

    EXPECT_EQ(events.back(),
              "skipped " + m_strSource + ": output could not be written (" + m_strOutput + ")");
    EXPECT_EQ(m_nConverted, 0);
    // The older content survives and the folder holds only wipe.mkot, so no partial or temporary
    // file is left behind.
    EXPECT_EQ(ReadBytes(m_strOutput), older);
    EXPECT_EQ(ListFolder(m_strTarget), std::vector<std::string>{"wipe.mkot"});
}
#endif

TEST_F(ConvertFile, TemplateTextWithoutRoomForItsEndIsNotWritten)
{
    // A payload that fills the whole area without a NUL cannot be framed.
    Bytes tmpl = MakeSmallTemplate(kSkeleton);
    // The template is padded with spaces up to the full buffer size.
    tmpl.resize(FX_FILE_BUFFER_SIZE, ' ');
    // This overwrites the NUL after kSkeleton, so the text runs to the end of the buffer with no
    // terminator.
    tmpl[FX_HEADER_END + kSkeleton.size()] = ' ';
    const auto events = Convert(tmpl, m_strSource);
    EXPECT_EQ(events.back(), "skipped " + m_strSource + ": result too large");
    EXPECT_EQ(m_nConverted, 0);
    EXPECT_FALSE(std::filesystem::exists(m_strOutput));
}

// This uses the template from LoadEffectTemplate and a default-constructed CFxFileEnum with no
// report set. Only the counters and the output bytes are checked.
TEST_F(ConvertFile, EmbeddedTemplateFramesTheConvertedDocument)
{
    const unsigned char* pTemplate = nullptr;
    unsigned int nTemplate = 0;
    ASSERT_TRUE(LoadEffectTemplate(&pTemplate, &nTemplate));
    WriteBytes(m_strSource, MakeLegacyFile(CLegacyBlock().Add(CLegacyRecord::Real(55, 25))));

    CFxFileEnum fileEnum;
    fileEnum.SetTargetFolder(m_strTarget);
    fileEnum.ConvertFile(m_strSource);
    ASSERT_EQ(fileEnum.m_nConverted, 1);

    const Bytes out = ReadBytes(m_strOutput);
    ASSERT_GT(out.size(), FX_HEADER_END);
    const uint32_t n = ReadLE32(&out[FX_OFS_PAYLOAD_SIZE]);
    EXPECT_EQ(out.size(), FX_HEADER_END + n);
    EXPECT_EQ(ReadLE32(&out[FX_OFS_PAYLOAD_SIZE2]), n);
    EXPECT_EQ(ReadLE32(&out[FX_OFS_BLOCK_SIZE]), 256 + n);
    EXPECT_EQ(ReadLE32(&out[FX_OFS_FLAGS]), 0x11u);
    EXPECT_EQ(ReadLE32(&out[FX_OFS_TRAILER_SIZE]), 45487u);
    // Header bytes must match the embedded template, except the block size field and the range
    // from the first payload size field through the second. Those values depend on the payload
    // length.
    for (size_t i = 0; i < FX_HEADER_END; ++i)
    {
        const bool bComputed = (i >= FX_OFS_BLOCK_SIZE && i < FX_OFS_BLOCK_SIZE + 4) ||
                               (i >= FX_OFS_PAYLOAD_SIZE && i < FX_OFS_PAYLOAD_SIZE2 + 4);
        if (!bComputed)
        {
            EXPECT_EQ(out[i], pTemplate[i]) << "header byte " << i;
        }
    }
    // The string excludes the final NUL. The next two checks require a NUL at the very end and
    // none inside the text.
    const std::string strPayload(reinterpret_cast<const char*>(&out[FX_HEADER_END]), n - 1);
    EXPECT_EQ(out.back(), 0);
    EXPECT_EQ(strPayload.size(), std::strlen(strPayload.c_str()));
    EXPECT_NE(strPayload.find("<Key0 V=\"0.250\" />"), std::string::npos);
}

TEST_F(ConvertFile, ResultTooLargeForASettingsFileIsNotWritten)
{
    // Nine parameters of 128 keys each give far more than 64 KB of text.
    CLegacyBlock block;
    // Nine animated parameters with 128 keys each. Key values run from 0 to 1 in steps of 1/127.
    for (unsigned int nId : {3u, 4u, 35u, 36u, 37u, 38u, 39u, 15u, 14u})
    {
        CLegacyRecord record = CLegacyRecord::AnimatedReal(nId, false);
        for (int k = 0; k < 128; ++k)
            record.Key(k, k / 127.0);
        block.Add(record);
    }
    WriteBytes(m_strSource, MakeLegacyFile(block));
    // A result that is too large must leave this older 10-byte output untouched and add no other
    // file.
    const Bytes older(10, 0x42);
    WriteBytes(m_strOutput, older);

    CFxFileEnum fileEnum;
    fileEnum.SetTargetFolder(m_strTarget);
    fileEnum.SetReport(&m_report);
    fileEnum.ConvertFile(m_strSource);
    EXPECT_EQ(m_report.m_aEvents.back(), "skipped " + m_strSource + ": result too large");
    EXPECT_EQ(fileEnum.m_nFound, 1);
    EXPECT_EQ(fileEnum.m_nConverted, 0);
    EXPECT_EQ(ReadBytes(m_strOutput), older);
    EXPECT_EQ(ListFolder(m_strTarget), std::vector<std::string>{"wipe.mkot"});
}

} // namespace
