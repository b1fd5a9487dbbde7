// Reading legacy parameter blocks into a parameter set.
#include <gtest/gtest.h>

#include <algorithm>

#include "legacy/fx_data.h"
#include "legacy_builder.h"

namespace
{
// aIds lists the ids in slot order after reading. A slot whose record was refused reads back as id
// 0.
struct ReadCase
{
    const char* pszName;
    CLegacyBlock block;
    std::vector<unsigned int> aIds; // ids in slot order after reading
};

// Adds filler records (id 900, unsigned values of up to 1,024 bytes) so that the next record
// starts at nOffset; returns the ids the fillers give.
std::vector<unsigned int> FillTo(CLegacyBlock& block, size_t nOffset)
{
    std::vector<unsigned int> aIds;
    // Records start 20 bytes into the block. Each filler takes nTake bytes: a 16-byte header and
    // one key with an nTake - 16 byte value and no time.
    size_t nRemaining = nOffset - 20;
    while (nRemaining > 0)
    {
        // Each filler stays within the 1,040 bytes of a 1,024-byte value and leaves at least 17
        // bytes, so the last filler's value is never 0 bytes, which would stop reading. For
        // example, 1,050 remaining gives min(1040, 1033) = 1033, then a final 17-byte filler with
        // a 1-byte value.
        const size_t nTake =
            nRemaining > 1040 ? std::min<size_t>(1040, nRemaining - 17) : nRemaining;
        block.Add(CLegacyRecord(900, 0, static_cast<int>(nTake - 16)).RawKey({}));
        aIds.push_back(900);
        nRemaining -= nTake;
    }
    return aIds;
}
} // namespace

TEST(FxDataRead, BlocksGiveTheseParameters)
{
    std::vector<ReadCase> aCases;
    // A count of 0 or below reads nothing. Otherwise the count is only an upper bound: reading
    // stops at the first record with a key count of 0 or over 128, or a value size of 0 or over
    // 1,024. An id of 0 and a record the parameter refuses both keep their slot, and reading goes
    // on after them.
    aCases.push_back(
        {"empty count 0", CLegacyBlock().Add(CLegacyRecord::Real(5, 1)).WithCount(0), {}});
    aCases.push_back(
        {"negative count", CLegacyBlock().Add(CLegacyRecord::Real(5, 1)).WithCount(-3), {}});
    aCases.push_back({"three records",
                      CLegacyBlock()
                          .Add(CLegacyRecord::Real(5, 1))
                          .Add(CLegacyRecord::Uint(6, 2))
                          .Add(CLegacyRecord::Text(7, "x")),
                      {5, 6, 7}});
    aCases.push_back({"count is an upper bound: stops at a key count of 0",
                      CLegacyBlock()
                          .Add(CLegacyRecord::Real(5, 1))
                          .Add(CLegacyRecord::Real(6, 1).WithHeaderKeyCount(0))
                          .Add(CLegacyRecord::Real(7, 1)),
                      {5}});
    aCases.push_back(
        {"count smaller than the records",
         CLegacyBlock().Add(CLegacyRecord::Real(5, 1)).Add(CLegacyRecord::Real(6, 1)).WithCount(1),
         {5}});
    aCases.push_back({"records run out into zeros",
                      CLegacyBlock().Add(CLegacyRecord::Real(5, 1)).WithCount(40),
                      {5}});
    aCases.push_back({"key count 129 stops",
                      CLegacyBlock()
                          .Add(CLegacyRecord::Real(5, 1))
                          .Add(CLegacyRecord::Real(6, 1).WithHeaderKeyCount(129)),
                      {5}});
    aCases.push_back({"value size 0 stops",
                      CLegacyBlock()
                          .Add(CLegacyRecord::Real(5, 1))
                          .Add(CLegacyRecord::Real(6, 1).WithHeaderValueSize(0)),
                      {5}});
    aCases.push_back(
        {"value size 1025 stops",
         CLegacyBlock().Add(CLegacyRecord::Real(5, 1)).Add(CLegacyRecord(6, 0, 1025).RawKey({})),
         {5}});
    aCases.push_back(
        {"value size 1024 is read as text",
         CLegacyBlock().Add(CLegacyRecord(6, 0, 1024).RawKey({})).Add(CLegacyRecord::Real(7, 1)),
         {6, 7}});
    aCases.push_back({"id 0 keeps its slot and reading goes on",
                      CLegacyBlock().Add(CLegacyRecord::Real(0, 1)).Add(CLegacyRecord::Real(7, 1)),
                      {0, 7}});
    {
        // 16 + 128 x 76 = 9,744 bytes: passes the reader, refused by the parameter.
        CLegacyRecord big(8, 0x7, 64);
        for (int i = 0; i < 128; ++i)
            big.Key(i, i / 128.0);
        aCases.push_back({"record over 8,192 bytes keeps its slot",
                          CLegacyBlock().Add(big).Add(CLegacyRecord::Real(9, 1)),
                          {0, 9}});
    }
    {
        // A 24-byte record whose last byte is byte 32,767 of the block: not read.
        CLegacyBlock block;
        const std::vector<unsigned int> aFill = FillTo(block, 32767 - 23);
        block.Add(CLegacyRecord::Real(77, 3));
        aCases.push_back({"record ending on byte 32,767 is not read", block, aFill});
    }
    {
        CLegacyBlock block;
        std::vector<unsigned int> aIds = FillTo(block, 32766 - 23);
        block.Add(CLegacyRecord::Real(77, 3));
        aIds.push_back(77);
        aCases.push_back({"record ending on byte 32,766 is read", block, aIds});
    }

    for (ReadCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const LegacyBytes abBlock = c.block.Padded();
        CFxData data;
        // abBlock stays alive for the whole loop body, so Read works on bytes that outlive the
        // call.
        data.Read(abBlock.data());
        std::vector<unsigned int> aIds;
        for (int i = 0; i < data.GetParamCount(); ++i)
            aIds.push_back(data.GetParamId(i));
        EXPECT_EQ(aIds, c.aIds);
    }
}

TEST(FxDataRead, LookupsById)
{
    CFxData data;
    data.Read(CLegacyBlock()
                  .Add(CLegacyRecord::AnimatedReal(5).Key(1, 0, 0x01020304).Key(2, 0.5, 0x05060708))
                  .Add(CLegacyRecord::Real(5, 9)) // same id again: never found
                  .Add(CLegacyRecord::Real(6, 3))
                  .Padded()
                  .data());
    ASSERT_EQ(data.GetParamCount(), 3);
    // With id 5 twice, FindParam returns the first slot. The second record keeps slot 1 but can
    // never be found by id.
    EXPECT_EQ(data.FindParam(5), data.GetParam(0));
    EXPECT_EQ(data.GetKeyCount(5), 2);
    EXPECT_EQ(data.GetKeyCountAt(4, 1), 2);
    EXPECT_EQ(data.IsAnimated(5), 1);
    EXPECT_EQ(data.IsAnimatedAt(5, 1), 0);
    EXPECT_EQ(data.GetKeyTime(5, 1), 0.5);
    EXPECT_EQ(data.GetKeyEase(5, 1), 0x05060708u);
    EXPECT_EQ(data.SetKeyEase(5, 1, 7), 1);
    EXPECT_EQ(data.GetKeyEase(5, 1), 7u);
    const double dValue = 1.5;
    // A key inserted at index 1 with time 0.25, value 1.5 and ease 0 brings id 5 to three keys.
    EXPECT_EQ(data.InsertKey(5, 1, 0.25, &dValue, 0), 1);
    EXPECT_EQ(data.GetKeyCount(5), 3);

    // Every lookup of an id that is not in the set fails.
    EXPECT_EQ(data.FindParam(7), nullptr);
    EXPECT_EQ(data.GetKeyCount(7), 0);
    EXPECT_EQ(data.GetKeyData(7, 0), nullptr);
    EXPECT_EQ(data.GetKeyTime(7, 0), 0.0);
    EXPECT_EQ(data.GetKeyEase(7, 0), 0u);
    EXPECT_EQ(data.SetKeyEase(7, 0, 1), 0);
    EXPECT_EQ(data.IsAnimated(7), 0);
    EXPECT_EQ(data.InsertKey(7, 1, 0.5, &dValue, 0), 0);
    // Index 3 equals the count, and -1, 256 and 1 << 30 are out of range as well. Each gives id 0
    // and a null parameter.
    for (int nIndex : {-1, 3, 256, 1 << 30})
    {
        SCOPED_TRACE(nIndex);
        EXPECT_EQ(data.GetParamId(nIndex), 0u);
        EXPECT_EQ(data.GetParam(nIndex), nullptr);
    }
    // Clear empties the set, so later lookups of ids that were read fail too.
    data.Clear();
    EXPECT_EQ(data.GetParamCount(), 0);
    EXPECT_EQ(data.FindParam(5), nullptr);
}
