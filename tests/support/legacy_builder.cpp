/*
 * Builds legacy parameter data byte by byte, writing every multi-byte field little-endian. A
 * CLegacyRecord keeps its header fields and its keys, each already laid out as value, optional
 * time and optional ease word; Bytes() writes the 16-byte header and then the keys. CLegacyBlock
 * appends record bytes and counts them, and MakeLegacyFile places the block after 32 leading
 * bytes. Header overrides change only what is written, never how keys are laid out, so tests can
 * produce files whose counts and sizes disagree with their contents.
 */
#include "legacy_builder.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr unsigned int HAS_EASE = 0x1; // same bits as the reader's FXP_* flags
constexpr unsigned int HAS_TIME = 0x2;
constexpr unsigned int REAL = 0x4;

// Lowest byte first: 0x11223344 becomes 44 33 22 11.
void AppendU32(LegacyBytes& ab, std::uint32_t n)
{
    for (int i = 0; i < 4; ++i)
        ab.push_back(static_cast<unsigned char>(n >> (8 * i)));
}

void AppendF64(LegacyBytes& ab, double d)
{
    // memcpy takes the double's bit pattern without breaking aliasing rules; its 8 bytes then go
    // out lowest first.
    std::uint64_t n;
    std::memcpy(&n, &d, sizeof n);
    for (int i = 0; i < 8; ++i)
        ab.push_back(static_cast<unsigned char>(n >> (8 * i)));
}
} // namespace

void PutU32(LegacyBytes& abBytes, size_t nOffset, std::uint32_t nValue)
{
    // Grows the buffer so a write past its end works; any bytes between the old end and nOffset
    // become zero.
    if (abBytes.size() < nOffset + 4)
        abBytes.resize(nOffset + 4);
    for (int i = 0; i < 4; ++i)
        abBytes[nOffset + i] = static_cast<unsigned char>(nValue >> (8 * i));
}

void PutF64(LegacyBytes& abBytes, size_t nOffset, double dValue)
{
    std::uint64_t n;
    std::memcpy(&n, &dValue, sizeof n);
    // Low half first, giving the same bytes as AppendF64.
    PutU32(abBytes, nOffset, static_cast<std::uint32_t>(n));
    PutU32(abBytes, nOffset + 4, static_cast<std::uint32_t>(n >> 32));
}

CLegacyRecord::CLegacyRecord(unsigned int nId, unsigned int nFlags, int nValueSize)
    : m_nId(nId), m_nFlags(nFlags), m_nValueSize(nValueSize)
{
}

CLegacyRecord CLegacyRecord::Real(unsigned int nId, double dValue)
{
    return CLegacyRecord(nId, REAL, 8).Key(dValue);
}

CLegacyRecord CLegacyRecord::Uint(unsigned int nId, unsigned int nValue)
{
    return CLegacyRecord(nId, 0, 4).UintKey(nValue);
}

CLegacyRecord CLegacyRecord::Text(unsigned int nId, const std::string& strText, int nValueSize)
{
    return CLegacyRecord(nId, 0, nValueSize).TextKey(strText);
}

CLegacyRecord CLegacyRecord::AnimatedReal(unsigned int nId, bool bEased)
{
    return CLegacyRecord(nId, REAL | HAS_TIME | (bEased ? HAS_EASE : 0), 8);
}

CLegacyRecord CLegacyRecord::AnimatedUint(unsigned int nId, bool bEased)
{
    return CLegacyRecord(nId, HAS_TIME | (bEased ? HAS_EASE : 0), 4);
}

CLegacyRecord& CLegacyRecord::Key(double dValue, double dTime, unsigned int nEase)
{
    LegacyBytes ab;
    AppendF64(ab, dValue);
    return RawKey(ab, dTime, nEase);
}

CLegacyRecord& CLegacyRecord::UintKey(unsigned int nValue, double dTime, unsigned int nEase)
{
    LegacyBytes ab;
    AppendU32(ab, nValue);
    return RawKey(ab, dTime, nEase);
}

CLegacyRecord& CLegacyRecord::TextKey(const std::string& strText, double dTime, unsigned int nEase)
{
    return RawKey(LegacyBytes(strText.begin(), strText.end()), dTime, nEase);
}

CLegacyRecord& CLegacyRecord::RawKey(const LegacyBytes& abValue, double dTime, unsigned int nEase)
{
    LegacyBytes ab(abValue);
    // Cuts or zero-pads the value to exactly the value size, so a 3-byte string in a 260-byte text
    // record becomes 260 bytes and a longer one loses its tail; a value size of zero or less keeps
    // no value bytes.
    ab.resize(m_nValueSize > 0 ? static_cast<size_t>(m_nValueSize) : 0);
    // Time comes before ease, matching the stride: an eased animated real key is 8 + 8 + 4 = 20
    // bytes.
    if (m_nFlags & HAS_TIME)
        AppendF64(ab, dTime);
    if (m_nFlags & HAS_EASE)
        AppendU32(ab, nEase);
    m_aKeys.push_back(ab);
    return *this;
}

CLegacyRecord& CLegacyRecord::WithHeaderKeyCount(std::int32_t nKeyCount)
{
    m_bKeyCountSet = true;
    m_nHeaderKeyCount = nKeyCount;
    return *this;
}

CLegacyRecord& CLegacyRecord::WithHeaderValueSize(std::int32_t nValueSize)
{
    m_bValueSizeSet = true;
    m_nHeaderValueSize = nValueSize;
    return *this;
}

int CLegacyRecord::GetStride() const
{
    return m_nValueSize + ((m_nFlags & HAS_TIME) ? 8 : 0) + ((m_nFlags & HAS_EASE) ? 4 : 0);
}

size_t CLegacyRecord::GetSize() const
{
    // Two eased animated real keys give 16 + 2 x 20 = 56 bytes.
    return 16 + m_aKeys.size() * static_cast<size_t>(GetStride());
}

LegacyBytes CLegacyRecord::Bytes() const
{
    LegacyBytes ab;
    ab.reserve(GetSize());
    AppendU32(ab, m_nId);
    AppendU32(ab, m_nFlags);
    // An overridden value size goes only into the header; the keys keep the record's real layout.
    AppendU32(ab, static_cast<std::uint32_t>(m_bValueSizeSet ? m_nHeaderValueSize : m_nValueSize));
    AppendU32(ab, static_cast<std::uint32_t>(m_bKeyCountSet
                                                 ? m_nHeaderKeyCount
                                                 : static_cast<std::int32_t>(m_aKeys.size())));
    for (const LegacyBytes& abKey : m_aKeys)
        ab.insert(ab.end(), abKey.begin(), abKey.end());
    return ab;
}

CLegacyBlock& CLegacyBlock::Add(const CLegacyRecord& record)
{
    const LegacyBytes ab = record.Bytes();
    m_abRecords.insert(m_abRecords.end(), ab.begin(), ab.end());
    ++m_nRecords;
    return *this;
}

CLegacyBlock& CLegacyBlock::AddBytes(const LegacyBytes& abRaw)
{
    m_abRecords.insert(m_abRecords.end(), abRaw.begin(), abRaw.end());
    return *this;
}

CLegacyBlock& CLegacyBlock::WithCount(std::int32_t nCount)
{
    m_bCountSet = true;
    m_nCount = nCount;
    return *this;
}

CLegacyBlock& CLegacyBlock::WithFirstWord(std::uint32_t nWord)
{
    m_nFirstWord = nWord;
    return *this;
}

LegacyBytes CLegacyBlock::Bytes() const
{
    LegacyBytes ab;
    AppendU32(ab, m_nFirstWord);
    // The first word and zeros fill bytes 0 to 15, so the count lands at 16 and the records at 20.
    ab.resize(16, 0);
    AppendU32(ab, static_cast<std::uint32_t>(m_bCountSet ? m_nCount : m_nRecords));
    ab.insert(ab.end(), m_abRecords.begin(), m_abRecords.end());
    return ab;
}

LegacyBytes CLegacyBlock::Padded(size_t nSize) const
{
    LegacyBytes ab = Bytes();
    // Only grows the block; one already longer than nSize is returned whole.
    if (ab.size() < nSize)
        ab.resize(nSize, 0);
    return ab;
}

LegacyBytes MakeLegacyFile(const CLegacyBlock& block, const LegacyBytes& abLead)
{
    LegacyBytes ab(abLead);
    // Pads or cuts the lead to 32 bytes, so the block's first word sits at file offset 32 and its
    // records at 52.
    ab.resize(32, 0);
    const LegacyBytes abBlock = block.Bytes();
    ab.insert(ab.end(), abBlock.begin(), abBlock.end());
    return ab;
}

bool WriteBytesToFile(const std::string& strPath, const LegacyBytes& abBytes)
{
    std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
    if (!pFile)
        return false;
    const size_t nWritten =
        abBytes.empty() ? 0 : std::fwrite(abBytes.data(), 1, abBytes.size(), pFile);
    // fclose is checked because buffered data may fail to reach the file only when it is flushed
    // on close.
    const bool bClosed = std::fclose(pFile) == 0;
    return bClosed && nWritten == abBytes.size();
}
