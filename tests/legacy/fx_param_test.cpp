// One legacy parameter: loading a record, key addressing, snapshots and key insertion.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "legacy/fx_param.h"
#include "legacy_builder.h"

namespace
{
// The bytes live only in this local copy and are gone once it returns, so anything a test later
// reads through GetRecord or GetKeyData must come from the parameter itself.
int InitFrom(CFxParam& param, const CLegacyRecord& record, int nType)
{
    const LegacyBytes ab = record.Bytes();
    return param.Init(ab.data(), nType);
}

// Real, animated, eased keys at the given times with values 10 x time.
CLegacyRecord EasedKeys(std::initializer_list<double> aTimes, unsigned int nFlags = 0x7)
{
    // Id 30 with 8-byte values; under the default flags each key holds 8 value bytes, 8 time bytes
    // and a 4-byte ease word, so a time of 0.5 gives value 5 and the stride is 20.
    CLegacyRecord record(30, nFlags, 8);
    for (double t : aTimes)
        record.Key(10 * t, t, 0x11223344);
    return record;
}
} // namespace

TEST(FxParam, InitRefusesBadRecordsAndKeepsZeros)
{
    // All three records carry 128 keys, the most Init accepts, so only the stride decides the
    // length; the accepted limit lies from 7,696 up to but not including 8,208 bytes.
    CLegacyRecord big(8, 0x7, 64); // 16 + 128 x 76 = 9,744 bytes
    for (int i = 0; i < 128; ++i)
        big.Key(i, i / 128.0);
    CLegacyRecord fits(8, 0x7, 52); // 16 + 128 x 64 = 8,208 bytes: still too long
    for (int i = 0; i < 128; ++i)
        fits.Key(i, i / 128.0);
    // Clearing flag 0x1 drops the 4-byte ease word, which brings the stride from 64 down to 60.
    CLegacyRecord exact(8, 0x6, 52); // 16 + 128 x 60 = 7,696 bytes
    for (int i = 0; i < 128; ++i)
        exact.Key(i, i / 128.0);

    // Value size 1025 fails the first test and leaves type 0, while 0 and INT_MIN pass it and are
    // refused later, after type 1 is already stored.
    const struct
    {
        const char* pszName;
        CLegacyRecord record;
        int nResult;
        int nTypeAfter; // the type is stored once id and value size pass the first test
    } aCases[] = {
        {"plain real", CLegacyRecord::Real(5, 2.5), 1, 1},
        {"id 0", CLegacyRecord::Real(0, 2.5), 0, 0},
        {"value size 1025", CLegacyRecord::Real(5, 1).WithHeaderValueSize(1025), 0, 0},
        {"value size 0", CLegacyRecord::Real(5, 1).WithHeaderValueSize(0), 0, 1},
        {"value size negative", CLegacyRecord::Real(5, 1).WithHeaderValueSize(INT_MIN), 0, 1},
        {"key count 0", CLegacyRecord::Real(5, 1).WithHeaderKeyCount(0), 0, 1},
        {"key count 129", CLegacyRecord::Real(5, 1).WithHeaderKeyCount(129), 0, 1},
        {"9,744 bytes", big, 0, 1},
        {"8,208 bytes", fits, 0, 1},
        {"7,696 bytes", exact, 1, 1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CFxParam param;
        EXPECT_EQ(InitFrom(param, c.record, 1), c.nResult);
        EXPECT_EQ(param.GetType(), c.nTypeAfter);
        // A refused record leaves no half-loaded state: id, key count and key pointer all read as
        // empty.
        if (c.nResult == 0)
        {
            EXPECT_EQ(param.GetId(), 0u);
            EXPECT_EQ(param.GetKeyCount(), 0);
            EXPECT_EQ(param.GetKeyData(0), nullptr);
        }
    }
    CFxParam param;
    EXPECT_EQ(param.Init(nullptr, 1), 0);
}

TEST(FxParam, KeyAddressing)
{
    CFxParam param;
    ASSERT_EQ(InitFrom(param, EasedKeys({0.0, 0.5, 1.0}), 1), 1);
    const unsigned char* pFirst = param.GetKeyData(0);
    ASSERT_NE(pFirst, nullptr);
    // Key data begins right after the 16-byte record header.
    EXPECT_EQ(pFirst, param.GetRecord() + 16);
    const struct
    {
        int nKey;
        const unsigned char* pExpected;
    } aCases[] = {
        {-1, pFirst},     {INT_MIN, pFirst}, {1, pFirst + 20},
        {2, pFirst + 40}, {3, nullptr},      {INT_MAX, nullptr},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.nKey);
        EXPECT_EQ(param.GetKeyData(c.nKey), c.pExpected);
    }
    EXPECT_EQ(param.GetKeyTime(1), 0.5);
    // Past the last key the time reads as 0.0 rather than the last key's 1.0.
    EXPECT_EQ(param.GetKeyTime(3), 0.0);
    EXPECT_EQ(param.GetKeyTime(-5), 0.0); // the first key's time
}

TEST(FxParam, TimeAndEaseFollowTheFlags)
{
    // With 0x5 the ease bit is set but time is not, and then GetKeyTime, GetKeyEase and the
    // snapshot all report 0; 0x7F7F7F7F appears only where the ease bit is clear, and SetKeyEase
    // succeeds only with both bits set.
    const struct
    {
        const char* pszName;
        unsigned int nFlags;
        double dTime;           // GetKeyTime and the snapshot's time of key 1
        unsigned int nEase;     // GetKeyEase of key 1
        unsigned int nSnapEase; // the snapshot's ease word
        int nSetEase;
    } aCases[] = {
        {"time and ease", 0x7, 0.5, 0x11223344, 0x11223344, 1},
        {"time only", 0x6, 0.5, 0, 0x7F7F7F7F, 0},
        {"ease only", 0x5, 0.0, 0, 0, 0},
        {"neither", 0x4, 0.0, 0, 0x7F7F7F7F, 0},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CFxParam param;
        ASSERT_EQ(InitFrom(param, EasedKeys({0.0, 0.5, 1.0}, c.nFlags), 1), 1);
        EXPECT_EQ(param.GetKeyTime(1), c.dTime);
        EXPECT_EQ(param.GetKeyEase(1), c.nEase);
        CFxKeyPoint key;
        ASSERT_EQ(param.GetKey(1, &key), 1);
        // Key 1's value is 10 x 0.5 under every flag set, so the value is found at the right
        // stride whether or not time and ease words are present.
        EXPECT_EQ(key.value, 5.0);
        EXPECT_EQ(key.time, c.dTime);
        EXPECT_EQ(key.ease, c.nSnapEase);
        EXPECT_EQ(param.SetKeyEase(1, 0xA0B0C0D0), c.nSetEase);
        EXPECT_EQ(param.GetKeyEase(1), c.nSetEase ? 0xA0B0C0D0 : c.nEase);
        EXPECT_EQ(param.SetKeyEase(3, 1), 0);
        // Key 0 sits directly before key 1, so a write that strayed outside key 1's ease word
        // would show here.
        EXPECT_EQ(param.GetKeyEase(0), c.nEase ? 0x11223344u : 0u); // neighbour untouched
    }
}

TEST(FxParam, SnapshotByType)
{
    // Type 1 reads a real, type 5 widens an unsigned 32-bit value to double exactly up to
    // 4,294,967,295, and type 11 has no numeric snapshot, so the call returns 0.
    const struct
    {
        const char* pszName;
        CLegacyRecord record;
        int nType;
        int nResult;
        double dValue;
    } aCases[] = {
        {"real", CLegacyRecord::Real(5, -2.25), 1, 1, -2.25},
        {"unsigned", CLegacyRecord::Uint(5, 127), 5, 1, 127.0},
        {"largest unsigned", CLegacyRecord::Uint(5, 0xFFFFFFFFu), 5, 1, 4294967295.0},
        {"text", CLegacyRecord::Text(5, "abc"), 11, 0, 0.0},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CFxParam param;
        ASSERT_EQ(InitFrom(param, c.record, c.nType), 1);
        CFxKeyPoint key;
        key.value = -99.0;
        EXPECT_EQ(param.GetKey(0, &key), c.nResult);
        EXPECT_EQ(key.value, c.nResult ? c.dValue : -99.0);
        // Each record has one key, so index 1 is out of range; after the refused call the output
        // still holds ease 0x7F7F7F7F and value 0.
        CFxKeyPoint untouched;
        EXPECT_EQ(param.GetKey(1, &untouched), 0);
        EXPECT_EQ(untouched.ease, 0x7F7F7F7Fu);
        EXPECT_EQ(untouched.value, 0.0);
        EXPECT_EQ(param.GetKey(0, nullptr), 0);
    }
}

TEST(FxParam, InsertKeyRefusals)
{
    const double dValue = 42.0;
    // Times run from 1/256 to 128/256, all inside the accepted range, so only the key count can
    // refuse the first case.
    CLegacyRecord full(30, 0x7, 8);
    for (int i = 0; i < 128; ++i)
        full.Key(i, (i + 1) / 256.0);
    // 1,024-byte values with time and ease: 16 + 8 x 1,036 > 8,192, so six keys take no more
    // although a seventh would still fit.
    CLegacyRecord wide(31, 0x7, 1024);
    for (int i = 0; i < 6; ++i)
        wide.Key(i, i / 10.0);
    // With five keys, room for two more means seven: 16 + 7 x 1,036 = 7,268 bytes, which fits.
    CLegacyRecord wideFive(31, 0x7, 1024);
    for (int i = 0; i < 5; ++i)
        wideFive.Key(i, i / 10.0);

    // Together the cases require a time above 0 and at most 1, strictly above the previous key's
    // and strictly below the next key's, an index from 1 to the key count, a value pointer and the
    // time flag 0x2.
    const struct
    {
        const char* pszName;
        CLegacyRecord record;
        int nIndex;
        double dTime;
        const void* pValue;
        int nResult;
    } aCases[] = {
        {"128 keys", full, 128, 0.9, &dValue, 0},
        {"not animated", EasedKeys({0.0, 0.5}, 0x5), 1, 0.25, &dValue, 0},
        {"time 0", EasedKeys({0.0, 0.5}), 1, 0.0, &dValue, 0},
        {"time negative", EasedKeys({0.0, 0.5}), 1, -0.1, &dValue, 0},
        {"time above 1", EasedKeys({0.0, 0.5}), 2, 1.0000001, &dValue, 0},
        {"time 1 behind 0.9", EasedKeys({0.0, 0.9}), 2, 1.0, &dValue, 1},
        {"index 0", EasedKeys({0.2, 0.5}), 0, 0.1, &dValue, 0},
        {"index above count", EasedKeys({0.0, 0.5}), 3, 0.7, &dValue, 0},
        {"index INT_MIN", EasedKeys({0.0, 0.5}), INT_MIN, 0.7, &dValue, 0},
        {"null value", EasedKeys({0.0, 0.5}), 1, 0.25, nullptr, 0},
        {"equal to previous", EasedKeys({0.0, 0.5}), 2, 0.5, &dValue, 0},
        {"before previous", EasedKeys({0.0, 0.5}), 2, 0.4, &dValue, 0},
        {"equal to next", EasedKeys({0.0, 0.5}), 1, 0.5, &dValue, 0},
        {"behind next", EasedKeys({0.0, 0.5}), 1, 0.6, &dValue, 0},
        {"inside", EasedKeys({0.0, 0.5}), 1, 0.25, &dValue, 1},
        {"no room for two more", wide, 6, 0.9, &dValue, 0},
        {"room for two more", wideFive, 5, 0.9, &dValue, 1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CFxParam param;
        ASSERT_EQ(InitFrom(param, c.record, 1), 1);
        // The whole record area is copied so a refused insertion can be shown to change no byte of
        // it.
        unsigned char abBefore[FX_RECORD_AREA];
        std::memcpy(abBefore, param.GetRecord(), sizeof abBefore);
        // 1,024 bytes because the wide records read a full 1,024-byte value from here; only the
        // first 8 carry 42.0.
        unsigned char abValue[1024] = {};
        if (c.pValue)
            std::memcpy(abValue, c.pValue, 8);
        EXPECT_EQ(param.InsertKey(c.nIndex, c.dTime, c.pValue ? abValue : nullptr, 0x01020304),
                  c.nResult);
        if (c.nResult == 0)
        {
            EXPECT_EQ(std::memcmp(abBefore, param.GetRecord(), sizeof abBefore), 0);
        }
    }
}

TEST(FxParam, InsertKeyMovesLaterKeysUp)
{
    CFxParam param;
    ASSERT_EQ(InitFrom(param, EasedKeys({0.0, 0.5, 1.0}), 1), 1);
    // The value may come from the parameter's own keys.
    ASSERT_EQ(param.InsertKey(1, 0.25, param.GetKeyData(2), 0x01020304), 1);
    const struct
    {
        double dTime;
        double dValue;
        unsigned int nEase;
    } aExpected[] = {{0.0, 0.0, 0x11223344},
                     {0.25, 10.0, 0x01020304},
                     {0.5, 5.0, 0x11223344},
                     {1.0, 10.0, 0x11223344}};
    // The count grows from 3 to 4, and each old key from index 1 on moves up one place with its
    // time, value and ease intact.
    ASSERT_EQ(param.GetKeyCount(), 4);
    for (int k = 0; k < 4; ++k)
    {
        SCOPED_TRACE(k);
        CFxKeyPoint key;
        ASSERT_EQ(param.GetKey(k, &key), 1);
        EXPECT_EQ(key.time, aExpected[k].dTime);
        EXPECT_EQ(key.value, aExpected[k].dValue);
        EXPECT_EQ(key.ease, aExpected[k].nEase);
    }
    // Without ease words the stride has no room for one, and none is written.
    CFxParam plain;
    ASSERT_EQ(InitFrom(plain, EasedKeys({0.0, 1.0}, 0x6), 1), 1);
    const double dValue = 3.0;
    ASSERT_EQ(plain.InsertKey(1, 0.5, &dValue, 0xFFFFFFFF), 1);
    // The old key 1 (time 1.0) is now key 2, and key 1 holds the inserted 3.0 at the 16-byte
    // stride.
    EXPECT_EQ(plain.GetKeyTime(2), 1.0);
    EXPECT_EQ(plain.GetKeyReal(1), 3.0);
}
