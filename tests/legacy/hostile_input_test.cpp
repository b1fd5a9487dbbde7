// Hostile blocks, sizes, counts and key indexes never make the model read or write outside its
// buffers. Run under the sanitizer build to catch any stray access.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "legacy/fx_data.h"
#include "legacy_builder.h"

namespace
{
// Indexes straddle both ends of the key range: the extremes of int, -1, the first keys, and 127 to
// 129 around the 128-key maximum.
const int kKeyIndexes[] = {INT_MIN, -1, 0, 1, 2, 127, 128, 129, INT_MAX};

// Calls every operation on every parameter of the set.
void Exercise(CFxData& data)
{
    std::vector<unsigned int> aIds;
    // Indexes from -1 to the count itself reach one past each end, so the list also holds whatever
    // GetParamId gives out of range; 0xFFFFFFFF adds an id the samples never use.
    for (int i = -1; i <= data.GetParamCount(); ++i)
        aIds.push_back(data.GetParamId(i));
    aIds.push_back(0xFFFFFFFF);
    std::string v, t, e0, e1, e2, e3;
    // Sized to the largest value, so Evaluate has room for any parameter.
    unsigned char abOut[FX_MAX_VALUE_SIZE];
    for (unsigned int nId : aIds)
    {
        data.GetValueText(nId, 0, &v);
        // nId - 1 with offset 1 addresses nId again through base-plus-offset lookup, and for id 0
        // the subtraction wraps to 0xFFFFFFFF.
        data.GetValueText(nId - 1, 1, &v);
        data.GetChannelText(nId, 3, &v);
        for (int nKey : kKeyIndexes)
        {
            data.GetKeyText(nId, 0, nKey, &v, &t, &e0, &e1, &e2, &e3);
            data.GetChannelKeyText(nId, 1, nKey, &v, &t, &e0, &e1, &e2, &e3);
            data.GetKeyData(nId, nKey);
            data.GetKeyTime(nId, nKey);
            // Writing back the ease just read exercises the write path on every index without
            // meaning to change the record.
            data.SetKeyEase(nId, nKey, data.GetKeyEase(nId, nKey));
            CFxKeyPoint key;
            if (CFxParam* pParam = data.FindParam(nId))
                pParam->GetKey(nKey, &key);
        }
        for (double dPos : {-1.0, 0.0, 0.3, 0.5, 1.0, 2.0})
            data.Evaluate(nId, dPos, abOut);
        // The edits follow all reads for this id and alter the set, so later ids in the list run
        // against a set already changed by earlier ones.
        data.InsertKey(nId, 1, 0.01, abOut, 0);
        data.InsertKey(nId, INT_MAX, 0.99, abOut, 0);
        data.SplitKeyAt(nId, 0.37);
        data.SplitKeyAt(nId, 1.5);
        data.RefineEasedKeys(nId, 3);
    }
}

CLegacyBlock SampleBlock()
{
    // Still real, unsigned and text values, animated reals and unsigned, and a record with 3-byte
    // values and times but no ease, whose 11-byte stride leaves keys unaligned.
    return CLegacyBlock()
        .Add(CLegacyRecord::Real(1, 0.5))
        .Add(CLegacyRecord::Uint(2, 0x80FF7F00))
        .Add(CLegacyRecord::Text(3, "C:\\tincts\\warm.png"))
        .Add(CLegacyRecord::AnimatedReal(4)
                 .Key(0, 0, 0x00FF0000)
                 .Key(1, 0.5, 0xFFFF00FF)
                 .Key(0, 1, 0x000000FF))
        .Add(CLegacyRecord::AnimatedReal(5).Key(3, 0, 0x00FF0000).Key(2, 1, 0x0000FF00))
        .Add(CLegacyRecord::AnimatedUint(6).UintKey(1, 0).UintKey(2, 0.7))
        .Add(
            CLegacyRecord(7, FXP_REAL | FXP_HAS_TIME, 3).RawKey({1, 2, 3}, 0).RawKey({4, 5, 6}, 1));
}
} // namespace

// Every cut of a valid block, at the very end of a buffer of exactly that size.
TEST(HostileInput, TruncatedBlocks)
{
    const LegacyBytes abFull = SampleBlock().Bytes();
    for (size_t n = 0; n <= abFull.size(); ++n)
    {
        SCOPED_TRACE(n);
        // At least one byte is allocated even when n is 0, but only n is passed, so any read past
        // the cut leaves the data given.
        std::unique_ptr<unsigned char[]> pCut(new unsigned char[n ? n : 1]);
        std::memcpy(pCut.get(), abFull.data(), n);
        CFxData data;
        data.Read(pCut.get(), n);

        // The same prefix zero-padded to the full window must give the same parameter count, so a
        // length-limited read acts as if the missing tail were zeros.
        LegacyBytes abPadded(abFull.begin(), abFull.begin() + static_cast<long>(n));
        abPadded.resize(FX_BLOCK_WINDOW, 0);
        CFxData padded;
        padded.Read(abPadded.data());
        ASSERT_EQ(data.GetParamCount(), padded.GetParamCount());
        Exercise(data);
    }
}

TEST(HostileInput, HeaderFields)
{
    // Wild block counts leave no parameters and a record with a wild value size or key count is
    // refused, while a count of 256 keeps the lone record and surplus key counts read the zero
    // padding as keys.
    const struct
    {
        const char* pszName;
        CLegacyBlock block;
        int nParams;
    } aCases[] = {
        {"count INT_MAX", CLegacyBlock().Add(CLegacyRecord::Real(1, 1)).WithCount(INT_MAX), 0},
        {"count INT_MIN", CLegacyBlock().Add(CLegacyRecord::Real(1, 1)).WithCount(INT_MIN), 0},
        {"count 256 with one record", CLegacyBlock().Add(CLegacyRecord::Real(1, 1)).WithCount(256),
         1},
        {"value size INT_MAX",
         CLegacyBlock().Add(CLegacyRecord::Real(1, 1).WithHeaderValueSize(INT_MAX)), 0},
        {"value size INT_MIN",
         CLegacyBlock().Add(CLegacyRecord::Real(1, 1).WithHeaderValueSize(INT_MIN)), 0},
        {"key count INT_MAX",
         CLegacyBlock().Add(CLegacyRecord::Real(1, 1).WithHeaderKeyCount(INT_MAX)), 0},
        {"key count -1", CLegacyBlock().Add(CLegacyRecord::Real(1, 1).WithHeaderKeyCount(-1)), 0},
        {"key count beyond the keys given",
         CLegacyBlock().Add(CLegacyRecord::AnimatedReal(1).Key(0, 0).WithHeaderKeyCount(128)), 1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CFxData data;
        data.Read(c.block.Padded().data());
        EXPECT_EQ(data.GetParamCount(), c.nParams);
        Exercise(data);
    }
}

TEST(HostileInput, CountAbove256LeavesTheSetAlone)
{
    CFxData data;
    data.Read(SampleBlock().Padded().data());
    const int nBefore = data.GetParamCount();
    // A count of 257 and a null block are both ignored, keeping the earlier parameters, whereas an
    // empty block is read and clears them.
    data.Read(SampleBlock().WithCount(257).Padded().data());
    EXPECT_EQ(data.GetParamCount(), nBefore);
    data.Read(nullptr);
    EXPECT_EQ(data.GetParamCount(), nBefore);
    data.Read(CLegacyBlock().Padded().data());
    EXPECT_EQ(data.GetParamCount(), 0);
}

// 256 records fill the set; a parameter added beyond that is dropped (and freed).
TEST(HostileInput, FullSet)
{
    CLegacyBlock block;
    for (unsigned int i = 1; i <= 256; ++i)
        block.Add(CLegacyRecord::Real(i, i));
    CFxData data;
    data.Read(block.Padded().data());
    ASSERT_EQ(data.GetParamCount(), 256);
    data.AddParam(std::unique_ptr<CFxParam>(new CFxParam));
    data.AddParam(nullptr);
    // Once full, the set takes neither a new parameter nor null; ids keep the read order, and
    // index 256 is out of range and gives 0.
    EXPECT_EQ(data.GetParamCount(), 256);
    EXPECT_EQ(data.GetParamId(255), 256u);
    EXPECT_EQ(data.GetParamId(256), 0u);
}

// Random records with plausible and implausible headers across the whole window, in a buffer
// of exactly 32,768 bytes so any read past the window is caught.
TEST(HostileInput, RandomBlocks)
{
    // A fixed seed keeps every round reproducible.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int nRound = 0; nRound < 120; ++nRound)
    {
        SCOPED_TRACE(nRound);
        std::unique_ptr<unsigned char[]> pBlock(new unsigned char[FX_BLOCK_WINDOW]);
        for (int i = 0; i < FX_BLOCK_WINDOW; ++i)
            pBlock[i] = static_cast<unsigned char>(byte(random));
        LegacyBytes abHeaders;
        // Write a chain of record headers with small, valid-looking fields over the noise.
        size_t nOffset = 20;
        int nRecords = 0;
        while (nOffset + 16 < static_cast<size_t>(FX_BLOCK_WINDOW) && nRecords < 300)
        {
            const unsigned int nFlags = static_cast<unsigned int>(byte(random)) & 7;
            // Mostly 1 to 16 bytes, and one time in four up to 255 x 4 + 1 = 1,021.
            const int nValueSize =
                byte(random) % 4 == 0 ? byte(random) * 4 + 1 : 1 + byte(random) % 16;
            const int nKeys = 1 + byte(random) % (nRound % 3 == 0 ? 128 : 8);
            LegacyBytes abHeader;
            // Ids from 0 to 11, so duplicates and the refused id 0 both occur.
            PutU32(abHeader, 0, static_cast<std::uint32_t>(byte(random) % 12));
            PutU32(abHeader, 4, nFlags);
            PutU32(abHeader, 8, static_cast<std::uint32_t>(nValueSize));
            PutU32(abHeader, 12, static_cast<std::uint32_t>(nKeys));
            std::memcpy(pBlock.get() + nOffset, abHeader.data(), 16);
            // Time adds 8 bytes and ease 4, so flags 3 with 5-byte values give 17; the offset may
            // pass the window, leaving the last header claiming keys the buffer cannot hold.
            const int nStride = nValueSize + ((nFlags & 2) ? 8 : 0) + ((nFlags & 1) ? 4 : 0);
            nOffset += 16 + static_cast<size_t>(nKeys * nStride);
            ++nRecords;
        }
        LegacyBytes abCount;
        // The random count, 0 to 255, need not match the number of headers written.
        PutU32(abCount, 0, static_cast<std::uint32_t>(byte(random)));
        std::memcpy(pBlock.get() + 16, abCount.data(), 4);
        CFxData data;
        data.Read(pBlock.get());
        EXPECT_LE(data.GetParamCount(), 256);
        Exercise(data);
    }
}
