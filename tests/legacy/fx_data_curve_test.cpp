// Evaluating parameters, inserting keys at positions and refining eased segments.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "legacy/ease_curve.h"
#include "legacy/fx_data.h"
#include "legacy_builder.h"

namespace
{
// Ease word with every byte 0x7F. The ease tests use it for handles on the straight line, so a
// segment with it at both ends is linear.
constexpr unsigned int STRAIGHT = 0x7F7F7F7F;
// SLOW_OUT goes on a segment's start key and SLOW_IN on its end key to make a slow, fast, slow
// segment. Combined as SLOW_IN | SLOW_OUT, they fill an inner key's word for both of its segments.
constexpr unsigned int SLOW_OUT = LegacyEase(0, 0, 255, 0);
constexpr unsigned int SLOW_IN = LegacyEase(255, 0, 0, 0);

void ReadInto(CFxData& data, const CLegacyBlock& block)
{
    // Read gets a pointer to the padded bytes of the block, so the records are read as a whole
    // block, as in the read tests.
    data.Read(block.Padded().data());
}

double EvaluateReal(const CFxData& data, unsigned int nId, double dPos)
{
    // The sentinel makes a missing write visible as a value no case expects; the EXPECT also
    // requires Evaluate to report success with 1.
    double d = -1234.5;
    EXPECT_EQ(data.Evaluate(nId, dPos, &d), 1);
    return d;
}

std::vector<double> KeyTimes(const CFxData& data, unsigned int nId)
{
    std::vector<double> a;
    for (int k = 0; k < data.GetKeyCount(nId); ++k)
        a.push_back(data.GetKeyTime(nId, k));
    return a;
}
} // namespace

TEST(FxDataEvaluate, Positions)
{
    CFxData data;
    // Key takes the value first, then the time. Id 1 holds values 10, 20 and 40 at times 0.2, 0.6
    // and 0.8. Id 4 has 8-byte reals stored without times, and id 5 lists its times as 0, 0.6,
    // 0.2, 0.8.
    ReadInto(data,
             CLegacyBlock()
                 .Add(CLegacyRecord::AnimatedReal(1, false).Key(10, 0.2).Key(20, 0.6).Key(40, 0.8))
                 .Add(CLegacyRecord::AnimatedReal(2).Key(0, 0, SLOW_OUT).Key(1, 1, SLOW_IN))
                 .Add(CLegacyRecord::Real(3, 7.5))
                 .Add(CLegacyRecord(4, FXP_REAL, 8).Key(1).Key(2)) // keys without times
                 // Times out of order: the last matching segment counts.
                 .Add(CLegacyRecord::AnimatedReal(5, false).Key(0, 0).Key(10, 0.6).Key(20, 0.2).Key(
                     30, 0.8)));
    // Before the first key's time, id 1 gives the first value at positions 0 and below, but at 0.1
    // no segment matches and the last value, 40, comes out. At 0.4, halfway from 0.2 to 0.6, the
    // result is 15. For id 5 at 0.3, the segment 0 to 0.6 would give 5, but the later segment 0.2
    // to 0.8 also matches and gives 20 + 10 × (0.1 / 0.6).
    const struct
    {
        const char* pszName;
        unsigned int nId;
        double dPos;
        double dExpected;
    } aCases[] = {
        {"position 0 before a later first key", 1, 0.0, 10},
        {"negative position", 1, -1.0, 10},
        {"between 0 and the first key: no segment, the last key", 1, 0.1, 40},
        {"on the first key", 1, 0.2, 10},
        {"inside, straight", 1, 0.4, 15},
        {"on an inner key", 1, 0.6, 20},
        {"on the last key", 1, 0.8, 40},
        {"after the last key", 1, 0.9, 40},
        {"above 1", 1, 5.0, 40},
        {"eased middle", 2, 0.5, 0.5},
        {"eased quarter", 2, 0.25, BezierEase(0.25, 0, SLOW_OUT, 1, SLOW_IN)},
        {"single key", 3, 0.5, 7.5},
        {"no times, position 0", 4, 0.0, 1},
        {"no times, any other position", 4, 0.3, 2},
        {"unordered times", 5, 0.3, 20 + 10 * (0.1 / 0.6)},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_NEAR(EvaluateReal(data, c.nId, c.dPos), c.dExpected, 1e-12);
    }

    // The linear override makes the eased id 2 give the straight-line value 0.25 at 0.25. Setting
    // it back to 0 restores eased evaluation.
    data.SetLinearOverride(1);
    EXPECT_NEAR(EvaluateReal(data, 2, 0.25), 0.25, 1e-12);
    data.SetLinearOverride(0);

    double d = 0;
    // An unknown id and a null output area both make Evaluate return 0.
    EXPECT_EQ(data.Evaluate(99, 0.5, &d), 0);
    EXPECT_EQ(data.Evaluate(1, 0.5, nullptr), 0);
}

TEST(FxDataEvaluate, ValuesThatAreNotInterpolated)
{
    CFxData data;
    CLegacyRecord text(7, FXP_REAL | FXP_HAS_TIME, 200); // "real" but too long: text type
    text.TextKey("first", 0).TextKey("second", 1);
    ReadInto(
        data,
        CLegacyBlock()
            .Add(
                CLegacyRecord::AnimatedUint(6, false).UintKey(0x01020304, 0).UintKey(0x0A0B0C0D, 1))
            .Add(text)
            .Add(CLegacyRecord(8, FXP_REAL | FXP_HAS_TIME, 4)
                     .RawKey({1, 2, 3, 4}, 0)
                     .RawKey({5, 6, 7, 8}, 1)));

    // An unsigned value holds its start key inside a segment, all of its bytes.
    unsigned char abOut[12];
    // The 0xEE fill shows which bytes Evaluate writes. For id 6 these are the start key's four
    // bytes, 04 03 02 01 as UintKey laid them out, with the fifth byte still 0xEE.
    std::memset(abOut, 0xEE, sizeof abOut);
    ASSERT_EQ(data.Evaluate(6, 0.5, abOut), 1);
    const unsigned char abStart[] = {4, 3, 2, 1, 0xEE};
    EXPECT_EQ(std::memcmp(abOut, abStart, sizeof abStart), 0);

    // A long real cannot be interpolated, but its ends can be copied.
    std::vector<unsigned char> abText(200);
    // Inside a segment the 200-byte value fails. At position 1.0 the last key, "second", is copied
    // whole.
    EXPECT_EQ(data.Evaluate(7, 0.5, abText.data()), 0);
    ASSERT_EQ(data.Evaluate(7, 1.0, abText.data()), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(abText.data()), "second");

    // A real of 4 bytes is interpolated from the double its bytes start, and only its own 4
    // bytes are written to the caller's area.
    std::memset(abOut, 0xEE, sizeof abOut);
    // The value is computed as a double, but only the record's 4-byte width is written to the
    // caller's area, so byte 4 keeps its fill.
    ASSERT_EQ(data.Evaluate(8, 0.5, abOut), 1);
    EXPECT_EQ(abOut[4], 0xEE);
}

// Keys sit at 0, 0.5 and 0.8. Position 0, a position on a key, or a negative position returns 0
// and adds nothing. A position past the last key appends a key there, and positions above 1 are
// clamped to 1.0.
TEST(FxDataSplitKeyAt, Positions)
{
    const struct
    {
        const char* pszName;
        double dPos;
        int nResult;
        std::vector<double> aTimes;
    } aCases[] = {
        {"position 0", 0.0, 0, {0.0, 0.5, 0.8}},
        {"on a key", 0.5, 0, {0.0, 0.5, 0.8}},
        {"inside the first segment", 0.25, 1, {0.0, 0.25, 0.5, 0.8}},
        {"inside the last segment", 0.7, 1, {0.0, 0.5, 0.7, 0.8}},
        {"behind the last key", 0.9, 1, {0.0, 0.5, 0.8, 0.9}},
        {"above 1 lands on 1", 3.0, 1, {0.0, 0.5, 0.8, 1.0}},
        {"negative", -1.0, 0, {0.0, 0.5, 0.8}},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CFxData data;
        ReadInto(data, CLegacyBlock().Add(CLegacyRecord::AnimatedReal(1)
                                              .Key(0, 0, SLOW_OUT)
                                              .Key(1, 0.5, SLOW_IN | SLOW_OUT)
                                              .Key(3, 0.8, SLOW_IN)));
        EXPECT_EQ(data.SplitKeyAt(1, c.dPos), c.nResult);
        EXPECT_EQ(KeyTimes(data, 1), c.aTimes);
    }
}

TEST(FxDataSplitKeyAt, KeepsTheCurve)
{
    CFxData data;
    ReadInto(data, CLegacyBlock()
                       .Add(CLegacyRecord::AnimatedReal(1)
                                .Key(2, 0.2, LegacyEase(1, 2, 85, 0))
                                .Key(6, 0.6, LegacyEase(85, 0, 3, 4)))
                       .Add(CLegacyRecord::AnimatedReal(2, false).Key(2, 0.2).Key(6, 0.6)));
    // On id 1, 0.3 lies a quarter of the way from 0.2 to 0.6, since (0.3 - 0.2) / 0.4 = 0.25. That
    // is why the expected eases come from SplitEase(0.25, ...), and why the curve's value there
    // must survive the split exactly.
    const double dBefore = EvaluateReal(data, 1, 0.3);
    ASSERT_EQ(data.SplitKeyAt(1, 0.3), 1);
    ASSERT_EQ(data.SplitKeyAt(2, 0.3), 1);

    // The new key holds the curve's value and the ease words are those SplitEase gives.
    unsigned int L = LegacyEase(1, 2, 85, 0);
    unsigned int R = LegacyEase(85, 0, 3, 4);
    const unsigned int M = SplitEase(0.25, &L, &R);
    EXPECT_EQ(EvaluateReal(data, 1, 0.3), dBefore);
    EXPECT_EQ(data.GetKeyEase(1, 0), L);
    EXPECT_EQ(data.GetKeyEase(1, 1), M);
    EXPECT_EQ(data.GetKeyEase(1, 2), R);
    // Over the whole segment, the three-key curve stays within 0.04 of the original two-key
    // Bezier. Keys 2 and 6 map x to the fraction (x - 0.2) / 0.4.
    for (double x = 0.2; x <= 0.6; x += 0.02)
        EXPECT_NEAR(
            EvaluateReal(data, 1, x),
            BezierEase((x - 0.2) / 0.4, 2, LegacyEase(1, 2, 85, 0), 6, LegacyEase(85, 0, 3, 4)),
            0.04)
            << x;

    // Without ease words the new key lies on the line and no ease word is written.
    CFxKeyPoint key;
    // For id 2 without ease words, the new key is 2 + (6 - 2) × 0.25 = 3.0, and its ease word is
    // the straight 0x7F7F7F7F.
    ASSERT_EQ(data.FindParam(2)->GetKey(1, &key), 1);
    EXPECT_NEAR(key.value, 3.0, 1e-12);
    EXPECT_EQ(key.ease, 0x7F7F7F7Fu);
}

TEST(FxDataSplitKeyAt, NewKeyValues)
{
    CFxData data;
    // 16-byte reals: the bytes behind the first double come from the segment's start key.
    LegacyBytes abStart(16, 0xA1), abEnd(16, 0xB2);
    const double d0 = 0.0, d1 = 8.0;
    std::memcpy(abStart.data(), &d0, 8);
    std::memcpy(abEnd.data(), &d1, 8);
    ReadInto(
        data,
        CLegacyBlock()
            .Add(
                CLegacyRecord(1, FXP_REAL | FXP_HAS_TIME, 16).RawKey(abStart, 0).RawKey(abEnd, 0.5))
            .Add(CLegacyRecord::AnimatedReal(2).Key(4, 0.0).Key(5, 0.5, SLOW_IN))
            .Add(CLegacyRecord::Real(3, 1)));
    // The new key is halfway through 0 to 0.5. Its leading double is 0 + (8 - 0) × 0.5 = 4.0, and
    // its bytes 8 to 15 are copied from the segment's start key (0xA1).
    ASSERT_EQ(data.SplitKeyAt(1, 0.25), 1);
    const unsigned char* pKey = data.GetKeyData(1, 1);
    ASSERT_NE(pKey, nullptr);
    double dValue;
    std::memcpy(&dValue, pKey, 8);
    EXPECT_EQ(dValue, 4.0);
    EXPECT_EQ(std::vector<unsigned char>(pKey + 8, pKey + 16), std::vector<unsigned char>(8, 0xA1));

    // Behind the last key: a copy of the last value with the ease word 0x3F3F3F3F.
    ASSERT_EQ(data.SplitKeyAt(2, 0.75), 1);
    EXPECT_EQ(data.GetKeyCount(2), 3);
    CFxKeyPoint key;
    ASSERT_EQ(data.FindParam(2)->GetKey(2, &key), 1);
    EXPECT_EQ(key.value, 5.0);
    EXPECT_EQ(key.time, 0.75);
    EXPECT_EQ(key.ease, 0x3F3F3F3Fu);

    // A single unanimated real and an unknown id both refuse the split with 0.
    EXPECT_EQ(data.SplitKeyAt(3, 0.5), 0); // not animated
    EXPECT_EQ(data.SplitKeyAt(99, 0.5), 0);
}

TEST(FxDataSplitKeyAt, FullParameterStaysAsItWas)
{
    CLegacyRecord full = CLegacyRecord::AnimatedReal(1);
    // 128 keys is the most a record holds; the reader stops at a key count of 129. So no key can
    // be inserted here.
    for (int i = 0; i < 128; ++i)
        full.Key(i, i / 200.0, SLOW_IN | SLOW_OUT);
    CFxData data;
    ReadInto(data, CLegacyBlock().Add(full));
    const std::vector<unsigned char> abBefore(data.FindParam(1)->GetRecord(),
                                              data.FindParam(1)->GetRecord() + FX_RECORD_AREA);
    // Both splits are refused, and the record area is compared byte for byte to show that a
    // refused split changes nothing.
    EXPECT_EQ(data.SplitKeyAt(1, 0.0125), 0);
    EXPECT_EQ(data.SplitKeyAt(1, 0.9), 0);
    EXPECT_EQ(std::vector<unsigned char>(data.FindParam(1)->GetRecord(),
                                         data.FindParam(1)->GetRecord() + FX_RECORD_AREA),
              abBefore);
    // Refining still reports 1 when it cannot add keys; the count stays at 128.
    EXPECT_EQ(data.RefineEasedKeys(1, 1), 1);
    EXPECT_EQ(data.GetKeyCount(1), 128);
}

TEST(FxDataRefine, NewKeyTimes)
{
    const struct
    {
        const char* pszName;
        CLegacyBlock block;
        int nComponents;
        int nResult;
        std::vector<double> aTimes; // of every component
    } aCases[] = {
        {"straight eases",
         CLegacyBlock().Add(CLegacyRecord::AnimatedReal(1).Key(0, 0).Key(1, 1)),
         1,
         1,
         {0, 1}},
        {"mild ease stays within a tenth",
         CLegacyBlock().Add(CLegacyRecord::AnimatedReal(1)
                                .Key(0, 0, LegacyEase(0, 0, 100, 80))
                                .Key(1, 1, LegacyEase(100, 80, 0, 0))),
         1,
         1,
         {0, 1}},
        {"slow fast slow: quarter and three quarters",
         CLegacyBlock().Add(CLegacyRecord::AnimatedReal(1).Key(0, 0, SLOW_OUT).Key(1, 1, SLOW_IN)),
         1,
         1,
         {0, 0.25, 0.75, 1}},
        {"handles at the end time and the start value: all three",
         CLegacyBlock().Add(CLegacyRecord::AnimatedReal(1)
                                .Key(0, 0, SLOW_OUT)
                                .Key(1, 1, LegacyEase(0, 255, 0, 0))),
         1,
         1,
         {0, 0.25, 0.5, 0.75, 1}},
        {"two segments, last to first",
         CLegacyBlock().Add(CLegacyRecord::AnimatedReal(1)
                                .Key(0, 0, SLOW_OUT)
                                .Key(1, 0.5, SLOW_IN | SLOW_OUT)
                                .Key(0, 1, SLOW_IN)),
         1,
         1,
         {0, 0.125, 0.375, 0.5, 0.625, 0.875, 1}},
        {"only the second component eased",
         CLegacyBlock()
             .Add(CLegacyRecord::AnimatedReal(1).Key(0, 0).Key(1, 1))
             .Add(CLegacyRecord::AnimatedReal(2).Key(0, 0, SLOW_OUT).Key(1, 1, SLOW_IN)),
         2,
         1,
         {0, 0.25, 0.75, 1}},
        {"unsigned values set no flag",
         CLegacyBlock().Add(
             CLegacyRecord::AnimatedUint(1).UintKey(0, 0, SLOW_OUT).UintKey(100, 1, SLOW_IN)),
         1,
         1,
         {0, 1}},
        {"segment of equal times is passed over",
         CLegacyBlock().Add(
             CLegacyRecord::AnimatedReal(1).Key(0, 0.5, SLOW_OUT).Key(1, 0.5, SLOW_IN)),
         1,
         1,
         {0.5, 0.5}},
        {"not animated",
         CLegacyBlock().Add(CLegacyRecord(1, FXP_REAL | FXP_HAS_EASE, 8).Key(0).Key(1)),
         1,
         0,
         {0, 0}},
        {"one key", CLegacyBlock().Add(CLegacyRecord::AnimatedReal(1).Key(0, 0.5)), 1, 0, {0.5}},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CFxData data;
        ReadInto(data, c.block);
        EXPECT_EQ(data.RefineEasedKeys(1, c.nComponents), c.nResult);
        // Refining leaves the linear override at 0 in every case.
        EXPECT_EQ(data.GetLinearOverride(), 0);
        for (int i = 0; i < c.nComponents; ++i)
            EXPECT_EQ(KeyTimes(data, 1 + i), c.aTimes) << "component " << i;
    }
}

TEST(FxDataRefine, MissingComponentIsPassedOver)
{
    CFxData data;
    ReadInto(data, CLegacyBlock().Add(
                       CLegacyRecord::AnimatedReal(1).Key(0, 0, SLOW_OUT).Key(1, 1, SLOW_IN)));
    // With components 1 to 3 and only id 1 present, the missing ids are passed over and the result
    // is still 1. Ids 2 and 3 alone, with none present, give 0.
    EXPECT_EQ(data.RefineEasedKeys(1, 3), 1);
    EXPECT_EQ(KeyTimes(data, 1), (std::vector<double>{0, 0.25, 0.75, 1}));
    EXPECT_EQ(data.RefineEasedKeys(2, 2), 0);
}
