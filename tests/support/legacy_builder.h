#pragma once
// Writes legacy parameter blocks and whole legacy settings files (".twf") from readable code.
//
//   CLegacyBlock block;
//   block.Add(CLegacyRecord::Real(12, 0.5));                    // one still real value
//   block.Add(CLegacyRecord::Uint(40, 0xFF8040C0));             // one colour / unsigned value
//   block.Add(CLegacyRecord::Text(7, "C:\\tincts\\warm.png"));  // text value, 260 bytes
//   block.Add(CLegacyRecord::AnimatedReal(20)                   // FXP_REAL | FXP_HAS_TIME |
//   FXP_HAS_EASE
//                 .Key(0.0, 0.0, LegacyEase(0, 0, 255, 0))      //   value, time, ease word
//                 .Key(1.0, 1.0, LegacyEase(255, 0, 0, 0)));
//   std::vector<unsigned char> file = MakeLegacyFile(block);    // bytes 0..31, then the block
//
// Every field can be overridden (header key count, value size, block count, first word) so
// tests can build hostile input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using LegacyBytes = std::vector<unsigned char>;

// Bytes of the ease word, lowest first: incoming time, incoming value, outgoing time,
// outgoing value.
constexpr unsigned int LegacyEase(unsigned int nInTime, unsigned int nInValue,
                                  unsigned int nOutTime, unsigned int nOutValue)
{
    return (nInTime & 0xFF) | (nInValue & 0xFF) << 8 | (nOutTime & 0xFF) << 16 |
           (nOutValue & 0xFF) << 24;
}

// One parameter record: header (id, flags, value size, key count) and its keys. Keys are
// written with the record's layout: value (exactly value size bytes, zero padded or cut),
// then the time if FXP_HAS_TIME, then the ease word if FXP_HAS_EASE.
class CLegacyRecord
{
public:
    CLegacyRecord(unsigned int nId, unsigned int nFlags, int nValueSize);

    // One-key records of the three value types (no time, no ease).
    static CLegacyRecord Real(unsigned int nId, double dValue);
    static CLegacyRecord Uint(unsigned int nId, unsigned int nValue);
    static CLegacyRecord Text(unsigned int nId, const std::string& strText, int nValueSize = 260);
    // Animated records without keys yet; bEased adds FXP_HAS_EASE.
    static CLegacyRecord AnimatedReal(unsigned int nId, bool bEased = true);
    static CLegacyRecord AnimatedUint(unsigned int nId, bool bEased = true);

    // Appends a key. dTime and nEase are written only where the flags give them room.
    CLegacyRecord& Key(double dValue, double dTime = 0.0, unsigned int nEase = 0x7F7F7F7F);
    CLegacyRecord& UintKey(unsigned int nValue, double dTime = 0.0,
                           unsigned int nEase = 0x7F7F7F7F);
    CLegacyRecord& TextKey(const std::string& strText, double dTime = 0.0,
                           unsigned int nEase = 0x7F7F7F7F);
    CLegacyRecord& RawKey(const LegacyBytes& abValue, double dTime = 0.0,
                          unsigned int nEase = 0x7F7F7F7F);

    // Header fields written instead of the true ones (hostile input).
    CLegacyRecord& WithHeaderKeyCount(std::int32_t nKeyCount);
    CLegacyRecord& WithHeaderValueSize(std::int32_t nValueSize);

    int GetStride() const;     // value size + 8 with a time + 4 with an ease word
    size_t GetSize() const;    // 16 + keys x stride
    LegacyBytes Bytes() const; // the record as stored

private:
    unsigned int m_nId;
    unsigned int m_nFlags;
    int m_nValueSize;
    bool m_bKeyCountSet = false;
    std::int32_t m_nHeaderKeyCount = 0;
    bool m_bValueSizeSet = false;
    std::int32_t m_nHeaderValueSize = 0;
    std::vector<LegacyBytes> m_aKeys;
};

// A legacy parameter block: first word (1), 12 unread bytes, parameter count, the records.
class CLegacyBlock
{
public:
    CLegacyBlock& Add(const CLegacyRecord& record);   // counts it
    CLegacyBlock& AddBytes(const LegacyBytes& abRaw); // raw bytes, not counted
    CLegacyBlock& WithCount(std::int32_t nCount);     // parameter count written instead
    CLegacyBlock& WithFirstWord(std::uint32_t nWord);

    size_t GetRecordsOffset() const { return 20; }
    LegacyBytes Bytes() const; // exactly the block, no padding
    // The block as a converter hands it over: followed by zeros to nSize bytes (65,504 is
    // 64 KB minus the 32 bytes in front of the block).
    LegacyBytes Padded(size_t nSize = 65504) const;

private:
    std::uint32_t m_nFirstWord = 1;
    bool m_bCountSet = false;
    std::int32_t m_nCount = 0;
    std::int32_t m_nRecords = 0;
    LegacyBytes m_abRecords;
};

// A whole legacy settings file: 32 leading bytes (abLead, zero padded or cut to 32; zeros by
// default), then the block starting with its first word at offset 32.
LegacyBytes MakeLegacyFile(const CLegacyBlock& block, const LegacyBytes& abLead = {});

// Writes bytes to a file; false if it cannot be written.
bool WriteBytesToFile(const std::string& strPath, const LegacyBytes& abBytes);

// Little-endian field writers, for tests that patch bytes by hand.
void PutU32(LegacyBytes& abBytes, size_t nOffset, std::uint32_t nValue);
void PutF64(LegacyBytes& abBytes, size_t nOffset, double dValue);
