/*
 * Provides helpers for the batch tests: a uniquely named temporary folder removed when it goes out
 * of scope, whole-file byte reading and writing, sorted folder listings, builders of small
 * synthetic legacy and template files, and a report that records each callback as a text line so a
 * test can compare the whole sequence.
 */
#include "batch_test_files.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

CTempFolder::CTempFolder()
{
    // Shared by every instance, so names made within one clock tick still differ.
    static std::atomic<int> s_nNext{0};
    const auto nStamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // create_directory returns false when the folder already exists, so the loop moves on to the
    // next counter value until it makes a new folder.
    for (;;)
    {
        const fs::path path = fs::temp_directory_path() / ("twtest-" + std::to_string(nStamp) +
                                                           "-" + std::to_string(s_nNext++));
        if (fs::create_directory(path))
        {
            m_strPath = path.string();
            return;
        }
    }
}

CTempFolder::~CTempFolder()
{
    std::error_code ec;
    // Read-only fixtures must not survive their test.
    for (auto& entry : fs::recursive_directory_iterator(m_strPath, ec))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_strPath, ec);
}

// Each '/' in the joined path becomes PATH_SEPARATOR, so a test can write "a/b"; on Windows,
// "C:\T" / "a/b" gives "C:\T\a\b".
std::string CTempFolder::operator/(const std::string& strRelative) const
{
    std::string strPath = m_strPath + PATH_SEPARATOR + strRelative;
    for (char& c : strPath)
        if (c == '/')
            c = PATH_SEPARATOR;
    return strPath;
}

void WriteBytes(const std::string& strPath, const Bytes& data)
{
    // trunc makes a write over an existing file replace it completely.
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
}

Bytes ReadBytes(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    // Reads raw bytes with no newline translation; a file that cannot be opened gives empty Bytes.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void MakeFolder(const std::string& strPath)
{
    fs::create_directories(strPath);
}

std::vector<std::string> ListFolder(const std::string& strPath)
{
    std::vector<std::string> aNames;
    for (auto& entry : fs::directory_iterator(strPath))
        aNames.push_back(entry.path().filename().string());
    // Sorted because directory_iterator gives no fixed order.
    std::sort(aNames.begin(), aNames.end());
    return aNames;
}

Bytes MakeEmptyLegacyFile()
{
    // 52 zero bytes with the value 1 written little-endian at offset 32.
    Bytes data(32 + 20, 0);
    WriteLE32(&data[32], 1);
    return data;
}

Bytes MakeSmallTemplate(const std::string& strXml, size_t nTrailer)
{
    // Sized for the header, the XML, its terminating zero byte and the trailer; every byte not
    // written below stays zero.
    Bytes data(FX_HEADER_END + strXml.size() + 1 + nTrailer, 0);
    std::copy(FX_BANNER_TEXT, FX_BANNER_TEXT + 18, data.begin());
    // Byte 18, right after the banner, stays zero.
    std::fill(data.begin() + 19, data.begin() + 32, 0xFE);
    std::copy(FX_MAGIC, FX_MAGIC + 4, data.begin() + FX_OFS_MAGIC);
    const uint32_t nPayload = static_cast<uint32_t>(strXml.size() + 1);
    // The block size counts 256 bytes plus the payload and the trailer.
    WriteLE32(&data[FX_OFS_BLOCK_SIZE], static_cast<uint32_t>(256 + nPayload + nTrailer));
    WriteLE32(&data[FX_OFS_FLAGS], nTrailer ? 0x33 : 0x31); // 0x20 set: a converted file clears it
    WriteLE32(&data[FX_OFS_CHECKSUM], 0x12345678);
    WriteLE32(&data[FX_OFS_PAYLOAD_SIZE], nPayload);
    WriteLE32(&data[FX_OFS_PAYLOAD_SIZE2], nPayload);
    // With no trailer the field still gets a fixed nonzero size.
    WriteLE32(&data[FX_OFS_TRAILER_SIZE], static_cast<uint32_t>(nTrailer ? nTrailer : 45487));
    std::copy(strXml.begin(), strXml.end(), data.begin() + FX_HEADER_END);
    for (size_t i = 0; i < nTrailer; ++i)
        data[FX_HEADER_END + strXml.size() + 1 + i] = static_cast<unsigned char>(0xA0 + i % 16);
    return data;
}

void CRecordingReport::OnFileFound(const std::string& strSource)
{
    m_aEvents.push_back("found " + strSource);
}

void CRecordingReport::OnConverted(const std::string& strSource, const std::string& strOutput)
{
    m_aEvents.push_back("converted " + strSource + " -> " + strOutput);
}

void CRecordingReport::OnSkipped(const std::string& strSource, EFxSkipReason eReason,
                                 const std::string& strOutput)
{
    // The output path is added in parentheses only when one is given.
    m_aEvents.push_back("skipped " + strSource + ": " + GetSkipReasonText(eReason) +
                        (strOutput.empty() ? "" : " (" + strOutput + ")"));
}

void CRecordingReport::OnErrorOpening(const std::string& strText)
{
    m_aEvents.push_back(strText);
}

void CRecordingReport::OnSummary(const std::string& strText, int nFound, int nConverted)
{
    // Appends the two counts as "[found/converted]", for example "[3/2]".
    m_aEvents.push_back(strText + " [" + std::to_string(nFound) + "/" + std::to_string(nConverted) +
                        "]");
}
