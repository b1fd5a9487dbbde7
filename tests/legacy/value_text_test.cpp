// Texts that legacy values become, and their independence from the user's locale.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "legacy/fx_data.h"
#include "legacy/value_text.h"
#include "comma_locale.h"
#include "legacy_builder.h"

namespace
{
// Blocks are read padded to the full window and without a length.
void ReadInto(CFxData& data, const CLegacyBlock& block)
{
    data.Read(block.Padded().data());
}

// Ids of the set every text test reads.
enum : unsigned int
{
    // Ids 1 to 4 are consecutive, so REAL_HALF with offset 1 addresses UINT_127.
    REAL_HALF = 1,
    UINT_127 = 2,
    COLOUR = 3, // bytes 0, 127, 255, 128 from the lowest
    UINT_MAX_ID = 4,
    ANIMATED = 10,     // eased real, two keys
    EASE_NO_TIME = 11, // FXP_HAS_EASE without FXP_HAS_TIME
    TEXT_PATH = 20,
    TEXT_FULL = 21,   // fills its value size without a NUL
    ORPHAN = 31,      // its "base" 30 does not exist
    COLOUR_KEYS = 40, // animated colour
};

void ReadTextSet(CFxData& data)
{
    // TEXT_FULL is built 134 characters long in a 130-byte value, so only the x's fit and no NUL
    // follows them.
    ReadInto(
        data,
        CLegacyBlock()
            .Add(CLegacyRecord::Real(REAL_HALF, 0.5))
            .Add(CLegacyRecord::Uint(UINT_127, 127))
            .Add(CLegacyRecord::Uint(COLOUR, 0x80FF7F00))
            .Add(CLegacyRecord::Uint(UINT_MAX_ID, 0xFFFFFFFF))
            .Add(CLegacyRecord::AnimatedReal(ANIMATED)
                     .Key(-1.25, 0.0, LegacyEase(0, 127, 128, 255))
                     .Key(1.0005, 0.0625, 0x01020304))
            .Add(CLegacyRecord(EASE_NO_TIME, FXP_REAL | FXP_HAS_EASE, 8).Key(3.0, 0, 0xFFFFFFFF))
            .Add(CLegacyRecord::Text(TEXT_PATH, "C:\\tincts\\warm.png"))
            .Add(CLegacyRecord::Text(TEXT_FULL, std::string(130, 'x') + "tail", 130))
            .Add(CLegacyRecord::Real(ORPHAN, 9))
            .Add(CLegacyRecord::AnimatedUint(COLOUR_KEYS)
                     .UintKey(0x000000FF, 0.0, 0xFF000000)
                     .UintKey(0x00FF0000, 0.5, 0x0000FF00)));
}

struct KeyTexts
{
    // Each field starts as "-", so any text a call never writes shows as "-" in Joined.
    std::string value = "-", time = "-", e0 = "-", e1 = "-", e2 = "-", e3 = "-";
    std::string Joined() const
    {
        return value + " " + time + " " + e0 + " " + e1 + " " + e2 + " " + e3;
    }
};

// Every text operation on the set, one line each, to compare under different locales.
std::vector<std::string> AllTexts(const CFxData& data)
{
    // The order is fixed, so texts from two runs compare element by element.
    std::vector<std::string> a;
    std::string s;
    for (unsigned int nId : {REAL_HALF, UINT_127, UINT_MAX_ID, TEXT_PATH})
    {
        data.GetValueText(nId, 0, &s);
        a.push_back(s);
    }
    for (int k = 0; k < 2; ++k)
    {
        KeyTexts t;
        data.GetKeyText(ANIMATED, 0, k, &t.value, &t.time, &t.e0, &t.e1, &t.e2, &t.e3);
        a.push_back(t.Joined());
        KeyTexts c;
        data.GetChannelKeyText(COLOUR_KEYS, 2, k, &c.value, &c.time, &c.e0, &c.e1, &c.e2, &c.e3);
        a.push_back(c.Joined());
    }
    for (int c = 0; c < 4; ++c)
    {
        data.GetChannelText(COLOUR, c, &s);
        a.push_back(s);
    }
    return a;
}
} // namespace

TEST(ValueText, NumberFormats)
{
    const struct
    {
        // FormatReal prints three decimals, rounding on the exact binary value, and a negative
        // value that rounds to zero keeps its minus sign.
        double d;
        const char* pszText;
    } aCases[] = {
        {0.0, "0.000"},
        {0.5, "0.500"},
        {-1.25, "-1.250"},
        {-0.0004, "-0.000"},
        {0.0005, "0.001"}, // the double lies just above 0.0005
        {1.0005, "1.000"}, // ... and this one just below 1.0005
        {0.0625, "0.062"}, // exact ties round to even, like the C library
        {0.1875, "0.188"},
        {127.0 / 255.0, "0.498"},
        {4294967295.0, "4294967295.000"},
        {1e20, "100000000000000000000.000"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(FormatReal(c.d), c.pszText);
    }
    EXPECT_EQ(FormatUnsigned(0), "0");
    EXPECT_EQ(FormatUnsigned(4294967295u), "4294967295");
    const struct
    {
        unsigned int nByte;
        const char* pszText;
    } aBytes[] = {{0, "0.000"}, {127, "0.498"}, {128, "0.502"}, {255, "1.000"}, {0x1FF, "1.000"}};
    for (const auto& c : aBytes)
    {
        SCOPED_TRACE(c.nByte);
        EXPECT_EQ(FormatByteFraction(c.nByte), c.pszText);
    }
}

TEST(ValueText, AgreesWithPrintfInTheCLocale)
{
    // Same digits as "%.3f" wherever the C library prints exact decimals (glibc always does).
    char acText[64];
    // 6,001 values mixing hundredths and sevenths; for i = 7, 0.0959 + 1 = 1.0959 prints as
    // "1.096".
    for (int i = -3000; i <= 3000; ++i)
    {
        const double d = i * 0.0137 + i / 7.0;
        std::snprintf(acText, sizeof acText, "%.3f", d);
        ASSERT_EQ(FormatReal(d), acText) << d;
    }
}

TEST(ValueText, ValueTexts)
{
    CFxData data;
    ReadTextSet(data);
    // A value text needs its base id to exist: ORPHAN - 1 with offset 1 names ORPHAN, yet the call
    // fails because id 30 is absent; a failed call leaves "0".
    const struct
    {
        const char* pszName;
        unsigned int nBase;
        int nOffset;
        int nResult;
        std::string strText;
    } aCases[] = {
        {"real", REAL_HALF, 0, 1, "0.500"},
        {"unsigned", UINT_127, 0, 1, "127"},
        {"largest unsigned", UINT_MAX_ID, 0, 1, "4294967295"},
        {"vector component", REAL_HALF, 1, 1, "127"},
        {"text up to its NUL", TEXT_PATH, 0, 1, "C:\\tincts\\warm.png"},
        {"text filling its value size", TEXT_FULL, 0, 1, std::string(130, 'x')},
        {"eased real gives its first key", ANIMATED, 0, 1, "-1.250"},
        {"missing base", ORPHAN - 1, 1, 0, "0"},
        {"missing component", REAL_HALF, 100, 0, "0"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        std::string s = "untouched";
        EXPECT_EQ(data.GetValueText(c.nBase, c.nOffset, &s), c.nResult);
        EXPECT_EQ(s, c.strText);
    }
    // A null output is refused.
    EXPECT_EQ(data.GetValueText(REAL_HALF, 0, nullptr), 0);
}

TEST(ValueText, KeyTexts)
{
    CFxData data;
    ReadTextSet(data);
    // Each ease byte, lowest first, prints as a fraction of 255: 0x01020304 gives 4/255 = 0.016,
    // then 0.012, 0.008 and 0.004.
    const struct
    {
        const char* pszName;
        unsigned int nBase;
        int nOffset;
        int nKey;
        int nResult;
        const char* pszTexts; // value time ease0..ease3
    } aCases[] = {
        {"first key", ANIMATED, 0, 0, 1, "-1.250 0.000 0.000 0.498 0.502 1.000"},
        {"second key", ANIMATED, 0, 1, 1, "1.000 0.062 0.016 0.012 0.008 0.004"},
        {"negative key is the first", ANIMATED, 0, -7, 1, "-1.250 0.000 0.000 0.498 0.502 1.000"},
        {"key past the end", ANIMATED, 0, 2, 0, "0 0 - - - -"},
        {"still real: no ease words", REAL_HALF, 0, 0, 1, "0.500 0.000 0.498 0.498 0.498 0.498"},
        {"largest unsigned", UINT_MAX_ID, 0, 0, 1, "4294967295.000 0.000 0.498 0.498 0.498 0.498"},
        {"ease without time", EASE_NO_TIME, 0, 0, 1, "3.000 0.000 0.000 0.000 0.000 0.000"},
        {"base need not exist", ORPHAN - 1, 1, 0, 1, "9.000 0.000 0.498 0.498 0.498 0.498"},
        {"text type", TEXT_PATH, 0, 0, 0, "0 0 - - - -"},
        {"missing", 77, 0, 0, 0, "0 0 - - - -"},
    };
    // Records without time or ease give time 0 and 127/255 = 0.498 per ease byte, and ease without
    // time gives ease 0; unlike GetValueText, only base plus offset must exist, as ORPHAN - 1
    // shows. Failures set value and time to "0" and leave ease texts alone.
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        KeyTexts t;
        EXPECT_EQ(data.GetKeyText(c.nBase, c.nOffset, c.nKey, &t.value, &t.time, &t.e0, &t.e1,
                                  &t.e2, &t.e3),
                  c.nResult);
        EXPECT_EQ(t.Joined(), c.pszTexts);
    }
}

TEST(ValueText, ChannelTexts)
{
    CFxData data;
    ReadTextSet(data);
    // Channels are the value's bytes from the lowest as fractions of 255; channels 7 and -1 still
    // succeed, with 0.000.
    const struct
    {
        int nChannel;
        const char* pszText;
    } aCases[] = {{0, "0.000"}, {1, "0.498"}, {2, "1.000"},
                  {3, "0.502"}, {7, "0.000"}, {-1, "0.000"}};
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.nChannel);
        std::string s;
        EXPECT_EQ(data.GetChannelText(COLOUR, c.nChannel, &s), 1);
        EXPECT_EQ(s, c.pszText);
    }
    std::string s = "x";
    EXPECT_EQ(data.GetChannelText(77, 0, &s), 0);
    // An absent id fails and sets the text to "0".
    EXPECT_EQ(s, "0");
    // The type is not looked at: a real's first 4 bytes (0.5 is 0x3FE0000000000000).
    EXPECT_EQ(data.GetChannelText(REAL_HALF, 0, &s), 1);
    EXPECT_EQ(s, "0.000");

    // The value comes from one byte of the key's value: key 0's 0x000000FF gives 1.000 on channel
    // 0, and its ease 0xFF000000 gives 1.000 only in the last ease text.
    const struct
    {
        const char* pszName;
        unsigned int nId;
        int nChannel, nKey, nResult;
        const char* pszTexts;
    } aKeys[] = {
        {"animated colour, key 0", COLOUR_KEYS, 0, 0, 1, "1.000 0.000 0.000 0.000 0.000 1.000"},
        {"animated colour, key 1", COLOUR_KEYS, 2, 1, 1, "1.000 0.500 0.000 1.000 0.000 0.000"},
        {"still colour", COLOUR, 1, 0, 1, "0.498 0.000 0.498 0.498 0.498 0.498"},
        {"ease without time", EASE_NO_TIME, 0, 0, 1, "0.000 0.000 0.000 0.000 0.000 0.000"},
        {"key past the end", COLOUR_KEYS, 0, 2, 0, "0 0 - - - -"},
        {"missing", 77, 0, 0, 0, "0 0 - - - -"},
    };
    for (const auto& c : aKeys)
    {
        SCOPED_TRACE(c.pszName);
        KeyTexts t;
        EXPECT_EQ(data.GetChannelKeyText(c.nId, c.nChannel, c.nKey, &t.value, &t.time, &t.e0, &t.e1,
                                         &t.e2, &t.e3),
                  c.nResult);
        EXPECT_EQ(t.Joined(), c.pszTexts);
    }
}

TEST(ValueText, NullOutputs)
{
    CFxData data;
    ReadTextSet(data);
    // Texts before the null one hold "0"; ease texts are never touched on failure.
    const struct
    {
        const char* pszName;
        int nNull; // 0 value, 1 time, 2..5 ease 0..3
        const char* pszTexts;
    } aCases[] = {
        {"value", 0, "- - - - - -"},
        {"time", 1, "0 - - - - -"},
        {"ease 0", 2, "0 0 - - - -"},
        {"ease 3", 5, "0 0 - - - -"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        for (int nChannelOp = 0; nChannelOp < 2; ++nChannelOp)
        {
            KeyTexts t;
            std::string* ap[6] = {&t.value, &t.time, &t.e0, &t.e1, &t.e2, &t.e3};
            // One output is nulled in turn, and both key text calls must fail whichever it is.
            ap[c.nNull] = nullptr;
            const int nResult = nChannelOp ? data.GetChannelKeyText(COLOUR_KEYS, 0, 0, ap[0], ap[1],
                                                                    ap[2], ap[3], ap[4], ap[5])
                                           : data.GetKeyText(ANIMATED, 0, 0, ap[0], ap[1], ap[2],
                                                             ap[3], ap[4], ap[5]);
            EXPECT_EQ(nResult, 0);
            EXPECT_EQ(t.Joined(), c.pszTexts);
        }
    }
}

// Under a locale whose decimal separator is a comma, every text still uses a full stop.
TEST(ValueText, LocaleWithDecimalComma)
{
    CFxData data;
    ReadTextSet(data);
    // Texts taken under the default locale serve as the reference.
    const std::vector<std::string> aInC = AllTexts(data);

    std::vector<std::string> aInComma;
    {
        CCommaLocale comma;
        // Without a comma locale installed the test is skipped rather than failed.
        if (comma.Name() == nullptr)
            GTEST_SKIP() << "no locale with a decimal comma is installed";
        SCOPED_TRACE(comma.Name());
        char acProbe[32];
        std::snprintf(acProbe, sizeof acProbe, "%.3f", 0.5);
        EXPECT_STREQ(acProbe, "0,500"); // the C library itself now writes a comma
        aInComma = AllTexts(data);
    }
    // Every text must match its default-locale counterpart exactly; the first is REAL_HALF's
    // value, 0.500.
    EXPECT_EQ(aInComma, aInC);
    EXPECT_EQ(aInComma[0], "0.500");
}
