// The parameter conversion: which legacy value lands in which template
// parameter, in which form, and what stays at its default. Expectations are
// the template text with the Data elements that must be added, byte for byte.
#include "generate/convert_parameters.h"
#include "generate/convert_tables.h"
#include "legacy/fx_defs.h"
#include "comma_locale.h"
#include "legacy_builder.h"
#include "platform/effect_template.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Sizes of the payload area and of the padded legacy block that the helpers pass to
// ConvertParameters unless a test gives its own.
constexpr size_t PAYLOAD_AREA = 65248;
constexpr size_t BLOCK_AREA = 65504;

// The template text starts at a fixed offset into the bytes LoadEffectTemplate gives and runs to
// the first zero byte. When loading fails, the test is marked failed and an empty string is
// returned.
std::string TemplateText()
{
    const unsigned char* pBytes = nullptr;
    unsigned int nSize = 0;
    EXPECT_TRUE(LoadEffectTemplate(&pBytes, &nSize));
    return pBytes ? std::string(reinterpret_cast<const char*>(pBytes) + 288) : std::string();
}

// Runs the conversion on the template text in a payload area of nArea bytes.
int Convert(const CLegacyBlock& block, std::vector<unsigned char>& payload,
            size_t nArea = PAYLOAD_AREA)
{
    // Zeroes the whole area beyond the text's terminator, so tests can check that bytes past the
    // text stay zero. The block is padded to BLOCK_AREA first. The result is ConvertParameters'
    // own: 1 on success, 0 when the text would not fit or the area has no end.
    const std::string strTemplate = TemplateText();
    payload.assign(nArea, 0);
    std::memcpy(payload.data(), strTemplate.c_str(), strTemplate.size() + 1);
    const LegacyBytes padded = block.Padded(BLOCK_AREA);
    return ConvertParameters(padded.data(), padded.size(), payload.data(), payload.size());
}

// Adds a failure unless the conversion returns 1, then reads the result up to its first zero byte.
std::string Converted(const CLegacyBlock& block)
{
    std::vector<unsigned char> payload;
    EXPECT_EQ(Convert(block, payload), 1);
    return std::string(reinterpret_cast<const char*>(payload.data()));
}

// One component of a Data element: a constant, or keys of six texts each.
struct CComponent
{
    // A constant holds one key with its single value text; keyed components hold six texts per
    // key, in the order V, T, KbX, KbY, KaX, KaY.
    std::vector<std::vector<std::string>> aKeys;
    // Written as the HaveKeys attribute of the component's element.
    bool bKeys;
};
// A single text, so DataXml writes only a V attribute for the constant's one key.
CComponent Const(const std::string& strValue)
{
    return {{{strValue}}, false};
}
CComponent Keys(const std::vector<std::vector<std::string>>& aKeys)
{
    return {aKeys, true};
}
// The ease texts a Key expectation has unless a case gives others; the cases use it for keys built
// without LegacyEase.
const std::vector<std::string> kNoEase = {"0.498", "0.498", "0.498", "0.498"};
std::vector<std::string> Key(const std::string& strV, const std::string& strT,
                             const std::vector<std::string>& aEase = kNoEase)
{
    return {strV, strT, aEase[0], aEase[1], aEase[2], aEase[3]};
}

// Builds the Data text with exactly the tabs and line breaks the conversion must write. Component
// c becomes element "v<c>", key k becomes "Key<k>", and each text gets the attribute name from
// kNames at its index. Const("0.250") gives <v0 HaveKeys="false"> holding <Key0 V="0.250" />.
std::string DataXml(const std::vector<CComponent>& aComponents)
{
    static const char* const kNames[] = {"V", "T", "KbX", "KbY", "KaX", "KaY"};
    std::string strXml = "\t\t\t\t<Data>\n";
    for (size_t c = 0; c < aComponents.size(); ++c)
    {
        const std::string strV = "v" + std::to_string(c);
        strXml += "\t\t\t\t\t<" + strV + " HaveKeys=\"" +
                  (aComponents[c].bKeys ? "true" : "false") + "\">\n";
        for (size_t k = 0; k < aComponents[c].aKeys.size(); ++k)
        {
            strXml += "\t\t\t\t\t\t<Key" + std::to_string(k);
            for (size_t a = 0; a < aComponents[c].aKeys[k].size(); ++a)
                strXml += std::string(" ") + kNames[a] + "=\"" + aComponents[c].aKeys[k][a] + "\"";
            strXml += " />\n";
        }
        strXml += "\t\t\t\t\t</" + strV + ">\n";
    }
    return strXml + "\t\t\t\t</Data>\n";
}

// The template text with Data elements added to the named parameters.
std::string Expected(const std::map<std::string, std::vector<CComponent>>& data)
{
    // Each Data is inserted just before the first "\t\t\t</name>\n" line of its parameter. A name
    // the template lacks fails the test and is left out of the result.
    std::string strText = TemplateText();
    for (const auto& [strName, aComponents] : data)
    {
        const std::string strEnd = "\t\t\t</" + strName + ">\n";
        const size_t n = strText.find(strEnd);
        EXPECT_NE(n, std::string::npos) << strName;
        if (n != std::string::npos)
            strText.insert(n, DataXml(aComponents));
    }
    return strText;
}

// A raw gradient value of nSize bytes with up to three stops written from byte 8 on, each 8 bytes:
// a float position, then four colour bytes. A stop is written only when it fits whole. For nSize
// 20, stop 0 fills bytes 8 to 15 and stop 1 would need bytes 16 to 23, so the loop stops there.
LegacyBytes GradientValue(size_t nSize)
{
    LegacyBytes value(nSize, 0xEE);
    const float afPositions[] = {0.25f, 0.5f, 1.0f};
    const unsigned char abColors[3][4] = {{0, 64, 255, 128}, {255, 255, 255, 255}, {1, 2, 3, 4}};
    for (size_t s = 0; s < 3; ++s)
    {
        if (8 + 8 * s + 8 > nSize)
            break;
        std::memcpy(&value[8 + 8 * s], &afPositions[s], 4);
        std::memcpy(&value[12 + 8 * s], abColors[s], 4);
    }
    return value;
}

// Compares two documents and shows the first lines that differ.
void ExpectSameText(const std::string& strActual, const std::string& strExpected)
{
    // Finds the first differing byte n and shows up to 400 bytes of each text, starting at the
    // beginning of the line holding n in the expected text. When the last newline at or before n
    // is at 40, both excerpts start at 41.
    if (strActual == strExpected)
        return;
    size_t n = 0;
    while (n < strActual.size() && n < strExpected.size() && strActual[n] == strExpected[n])
        ++n;
    const size_t nLine =
        strExpected.rfind('\n', n) == std::string::npos ? 0 : strExpected.rfind('\n', n) + 1;
    ADD_FAILURE() << "texts differ at byte " << n << "\nactual:\n"
                  << strActual.substr(nLine, 400) << "\nexpected:\n"
                  << strExpected.substr(nLine, 400);
}

// "%.3f" of the C library, however many digits it takes.
std::string Printf3(double dValue)
{
    // Large enough for the values of "every digit of a large value": 2^250 alone has 76 integer
    // digits, and "%.3f" writes all of them.
    char szText[400];
    std::snprintf(szText, sizeof(szText), "%.3f", dValue);
    return szText;
}

// One table row: a name for the trace, the legacy block to convert, and the Data expected per
// parameter name. An empty map expects the template unchanged.
struct CCase
{
    const char* pszName;
    CLegacyBlock block;
    std::map<std::string, std::vector<CComponent>> expected;
};

TEST(ConvertParameters, WritesEachRuleByteForByte)
{
    // Each case's numbers trace through the rules. 25 at id 55 becomes 0.250 (divided by 100) and
    // -90 at id 8 becomes -0.250 (divided by 360). Colour 0x80FF4000 gives 0.000, 0.251, 1.000:
    // low byte first, 0x40 is 64/255, and the 0x80 byte is dropped. In the long second point
    // component, only the first component's key count survives. Two keys without times give the
    // first key's 40, written 0.400.
    const CCase kCases[] = {
        {"no parameters keeps the template", CLegacyBlock(), {}},
        {"percentages and degrees are divided",
         CLegacyBlock()
             .Add(CLegacyRecord::Real(55, 25))
             .Add(CLegacyRecord::Real(3, 20))
             .Add(CLegacyRecord::Real(8, -90))
             .Add(CLegacyRecord::Real(35, 0.5))
             .Add(CLegacyRecord::Real(28, 3)),
         {{"g_fMixer", {Const("0.250")}},
          {"g_fSoftness", {Const("0.200")}},
          {"g_fSRot", {Const("-0.250")}},
          {"g_fNoise", {Const("0.005")}},
          {"g_fBWaves", {Const("3.000")}}}},
        // Powers of two times the divisor divide exactly.
        {"every digit of a large value",
         CLegacyBlock()
             .Add(CLegacyRecord::Real(55, std::ldexp(100.0, 240)))
             .Add(CLegacyRecord::Real(8, std::ldexp(-360.0, 250))),
         {{"g_fMixer", {Const(Printf3(std::ldexp(1.0, 240)))}},
          {"g_fSRot", {Const(Printf3(std::ldexp(-1.0, 250)))}}}},
        {"options and menus keep their first value",
         CLegacyBlock()
             .Add(CLegacyRecord::Uint(9, 1))
             .Add(CLegacyRecord::AnimatedUint(17, false).UintKey(2, 0.0).UintKey(1, 1.0)),
         {{"g_nSH", {Const("1")}}, {"g_nBorderType", {Const("2")}}}},
        {"tinct folder placeholder replaced",
         CLegacyBlock().Add(CLegacyRecord::Text(5, "<TWFolder>\\Waves\\Swirl.bmp")),
         {{"g_nTinct", {Const("&lt;TFFolder&gt;\\Waves\\Swirl.bmp")}}}},
        {"tinct placeholder twice",
         CLegacyBlock().Add(CLegacyRecord::Text(5, "<TWFolder>\\a<TWFolder>b")),
         {{"g_nTinct", {Const("&lt;TFFolder&gt;\\a&lt;TFFolder&gt;b")}}}},
        {"tinct path without placeholder",
         CLegacyBlock().Add(CLegacyRecord::Text(5, "C:\\Maps\\Ring.bmp")),
         {{"g_nTinct", {Const("C:\\Maps\\Ring.bmp")}}}},
        {"gradient stops",
         CLegacyBlock().Add(CLegacyRecord(16, 0, 32).RawKey(GradientValue(32))),
         {{"g_fBorderC1", {Const("0.000"), Const("0.251"), Const("1.000"), Const("0.502")}},
          {"g_fBorderP1", {Const("0.250")}},
          {"g_fBorderC2", {Const("1.000"), Const("1.000"), Const("1.000"), Const("1.000")}},
          {"g_fBorderP2", {Const("0.500")}},
          {"g_fBorderC3", {Const("0.004"), Const("0.008"), Const("0.012"), Const("0.016")}},
          {"g_fBorderP3", {Const("1.000")}}}},
        // A value of 20 bytes followed by the key's time and a second key:
        // nothing behind the value may be taken for a stop.
        {"gradient value shorter than three stops",
         CLegacyBlock().Add(CLegacyRecord(16, FXP_HAS_TIME, 20)
                                .RawKey(GradientValue(20), 0.75)
                                .RawKey(GradientValue(20), 1.0)),
         {}},
        {"shadow colour drops alpha",
         CLegacyBlock().Add(CLegacyRecord::Uint(34, 0x80FF4000)),
         {{"g_fShadowC", {Const("0.000"), Const("0.251"), Const("1.000")}}}},
        {"animated shadow colour",
         CLegacyBlock().Add(CLegacyRecord::AnimatedUint(34, false)
                                .UintKey(0x000000FF, 0.0)
                                .UintKey(0x0000FF00, 1.0)),
         {{"g_fShadowC",
           {Keys({Key("1.000", "0.000"), Key("0.000", "1.000")}),
            Keys({Key("0.000", "0.000"), Key("1.000", "1.000")}),
            Keys({Key("0.000", "0.000"), Key("0.000", "1.000")})}}}},
        {"point unscaled",
         CLegacyBlock().Add(CLegacyRecord::Real(6, 0.3)).Add(CLegacyRecord::Real(7, 0.7)),
         {{"g_fSCenter", {Const("0.300"), Const("0.700")}}}},
        {"animated point with a short second component",
         CLegacyBlock()
             .Add(CLegacyRecord::AnimatedReal(32, false).Key(0.1, 0.0).Key(0.2, 0.5).Key(0.3, 1.0))
             .Add(CLegacyRecord::AnimatedReal(33, false).Key(-0.4, 0.0).Key(-0.5, 1.0)),
         {{"g_fShadowO",
           {Keys({Key("0.100", "0.000"), Key("0.200", "0.500"), Key("0.300", "1.000")}),
            Keys({Key("-0.400", "0.000"), Key("-0.500", "1.000")})}}}},
        {"animated point with a long second component",
         CLegacyBlock()
             .Add(CLegacyRecord::AnimatedReal(41, false).Key(0.1, 0.0).Key(0.3, 1.0))
             .Add(CLegacyRecord::AnimatedReal(42, false).Key(0.4, 0.0).Key(0.5, 0.5).Key(0.6, 1.0)),
         {{"g_fImgOffset",
           {Keys({Key("0.100", "0.000"), Key("0.300", "1.000")}),
            Keys({Key("0.400", "0.000"), Key("0.500", "0.500")})}}}},
        {"keys without times are a constant",
         CLegacyBlock().Add(CLegacyRecord(3, FXP_REAL, 8).Key(40).Key(60)),
         {{"g_fSoftness", {Const("0.400")}}}},
        {"animated angle in turns",
         CLegacyBlock().Add(
             CLegacyRecord::AnimatedReal(8, false).Key(-90, 0.0).Key(0, 0.5).Key(90, 1.0)),
         {{"g_fSRot",
           {Keys({Key("-0.250", "0.000"), Key("0.000", "0.500"), Key("0.250", "1.000")})}}}},
        {"ease bytes carried as fractions",
         CLegacyBlock().Add(CLegacyRecord::AnimatedUint(34)
                                .UintKey(0x000000FF, 0.0, LegacyEase(0, 64, 128, 255))
                                .UintKey(0x00000000, 1.0, LegacyEase(255, 128, 64, 0))),
         {{"g_fShadowC",
           {Keys({Key("1.000", "0.000", {"0.000", "0.251", "0.502", "1.000"}),
                  Key("0.000", "1.000", {"1.000", "0.502", "0.251", "0.000"})}),
            Keys({Key("0.000", "0.000", {"0.000", "0.251", "0.502", "1.000"}),
                  Key("0.000", "1.000", {"1.000", "0.502", "0.251", "0.000"})}),
            Keys({Key("0.000", "0.000", {"0.000", "0.251", "0.502", "1.000"}),
                  Key("0.000", "1.000", {"1.000", "0.502", "0.251", "0.000"})})}}}},
    };
    // Each whole text is compared, so any extra or absent Data element also fails the case.
    for (const CCase& c : kCases)
    {
        // Adds the case name to any failure raised inside Converted, Expected or ExpectSameText.
        SCOPED_TRACE(c.pszName);
        ExpectSameText(Converted(c.block), Expected(c.expected));
    }
}

// Under a locale whose decimal separator is a comma, values are still read
// and written with a full stop.
TEST(ConvertParameters, LocaleWithDecimalComma)
{
    const CLegacyBlock block =
        CLegacyBlock()
            .Add(CLegacyRecord::Real(3, 20.5))
            .Add(CLegacyRecord::AnimatedReal(8, false).Key(-90, 0.0).Key(45, 1.0))
            .Add(CLegacyRecord::Real(6, 0.3))
            .Add(CLegacyRecord::Real(7, 0.7))
            .Add(CLegacyRecord::Uint(34, 0x80FF4000))
            .Add(CLegacyRecord(16, 0, 32).RawKey(GradientValue(32)));
    // Converted first, outside the comma locale, to give the reference text.
    const std::string strInC = Converted(block);

    std::string strInComma;
    {
        // The locale is in force only inside this block, so only the second conversion runs under
        // it. A null Name() means none was found, and the test is skipped.
        CCommaLocale comma;
        if (comma.Name() == nullptr)
            GTEST_SKIP() << "no locale with a decimal comma is installed";
        SCOPED_TRACE(comma.Name());
        strInComma = Converted(block);
    }
    ExpectSameText(strInComma, strInC);
    // Both texts could be wrong in the same way; this pins one value: 20.5 at id 3 must read
    // "0.205" with a full stop.
    EXPECT_NE(strInC.find("<Key0 V=\"0.205\" />"), std::string::npos);
}

// The Data of element "e" at position nPosition of a small template, as
// "v0=text v1=text" for constants ("" when it has none).
std::string ConvertedData(int nPosition, const std::string& strElement, const CLegacyBlock& block)
{
    // Puts nPosition empty <f/> elements before strElement, so the conversion sees the element at
    // that position. For position 2 and "<e/>" the Parameters read <f/><f/><e/>. The element must
    // be named "e" for the Data lookup below.
    std::string strText = "<Murko><Effect><Globals/><Parameters>";
    for (int p = 0; p < nPosition; ++p)
        strText += "<f/>";
    strText += strElement + "</Parameters></Effect></Murko>";
    std::vector<unsigned char> payload(PAYLOAD_AREA, 0);
    std::memcpy(payload.data(), strText.c_str(), strText.size() + 1);
    const LegacyBytes padded = block.Padded(BLOCK_AREA);
    EXPECT_EQ(ConvertParameters(padded.data(), padded.size(), payload.data(), payload.size()), 1);
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(reinterpret_cast<const char*>(payload.data())));
    std::string strData;
    // Each v element gives "name=V" of its Key0. pugixml returns empty text for an absent child or
    // attribute.
    for (const pugi::xml_node v : doc.first_element_by_path("Murko/Effect/Parameters/e/Data"))
        strData += std::string(strData.empty() ? "" : " ") + v.name() + "=" +
                   v.child("Key0").attribute("V").value();
    return strData;
}

// The rule follows the template's own description of a parameter, its texts
// compared exactly.
TEST(ConvertParameters, RuleFollowsTheTemplatesDescription)
{
    // The same colour as in the table test, so a three-column result reads 0.000, 0.251, 1.000.
    const CLegacyBlock colour = CLegacyBlock().Add(CLegacyRecord::Uint(34, 0x80FF4000));
    // Five ids with five values: divided rules give 0.250 upward, the point rule keeps 25 and 50,
    // and four columns take the first four.
    const CLegacyBlock mixer = CLegacyBlock()
                                   .Add(CLegacyRecord::Real(55, 25))
                                   .Add(CLegacyRecord::Real(56, 50))
                                   .Add(CLegacyRecord::Real(57, 75))
                                   .Add(CLegacyRecord::Real(58, 100))
                                   .Add(CLegacyRecord::Real(59, 125));
    const std::string strColor4 = "<e Type=\"float\" Class=\"vector\" Columns=\"4\">"
                                  "<UIType>color</UIType>";
    const std::string strSlider2 = "<e Type=\"float\" Class=\"vector\" Columns=\"2\">"
                                   "<UIType>slider</UIType>";
    // The cases show that "RGB" in UIControl matches without regard to case, while "point", the
    // UIType and the Type must match exactly: "Point", "Slider" and "Float" fall to another rule
    // or to none.
    const struct
    {
        const char* pszName;
        int nPosition;
        std::string strElement;
        CLegacyBlock block;
        std::string strData;
    } kCases[] = {
        {"upper-case RGB control", 30, strColor4 + "<UIControl>RGB</UIControl></e>", colour,
         "v0=0.000 v1=0.251 v2=1.000"},
        {"mixed-case RGB control", 30, strColor4 + "<UIControl>rGb</UIControl></e>", colour,
         "v0=0.000 v1=0.251 v2=1.000"},
        {"four-column colour", 30, strColor4 + "</e>", colour,
         "v0=0.000 v1=0.251 v2=1.000 v3=0.502"},
        {"three-column colour", 30,
         "<e Type=\"float\" Class=\"vector\" Columns=\"3\"><UIType>color</UIType></e>", colour,
         "v0=0.000 v1=0.251 v2=1.000"},
        {"two-column colour left alone", 30,
         "<e Type=\"float\" Class=\"vector\" Columns=\"2\"><UIType>color</UIType></e>", colour, ""},
        {"columns of a scalar ignored", 30,
         "<e Type=\"float\" Class=\"scalar\" Columns=\"4\"><UIType>color</UIType></e>", colour, ""},
        {"UIType compared with case", 9, "<e Type=\"float\"><UIType>Slider</UIType></e>", mixer,
         ""},
        {"Type compared with case", 9, "<e Type=\"Float\"><UIType>slider</UIType></e>", mixer, ""},
        {"point control: two legacy ids, unscaled", 9,
         strSlider2 + "<UIControl>point</UIControl></e>", mixer, "v0=25.000 v1=50.000"},
        {"other control: numeric, divided", 9, strSlider2 + "<UIControl>Point</UIControl></e>",
         mixer, "v0=0.250 v1=0.500"},
        {"more than four columns become four", 9,
         "<e Type=\"float\" Class=\"vector\" Columns=\"9\"><UIType>angle</UIType></e>", mixer,
         "v0=0.250 v1=0.500 v2=0.750 v3=1.000"},
        {"tinct path per Default value", 1,
         "<e Type=\"int\"><UIType>ctinct</UIType><Default v0=\"0\" v1=\"0\"/></e>",
         CLegacyBlock()
             .Add(CLegacyRecord::Text(5, "<TWFolder>a"))
             .Add(CLegacyRecord::Text(6, "b<TWFolder>")),
         "v0=<TFFolder>a v1=b<TFFolder>"},
        {"missing tinct path written as 0", 1,
         "<e Type=\"int\"><UIType>ctinct</UIType><Default v0=\"0\" v1=\"0\"/></e>",
         CLegacyBlock().Add(CLegacyRecord::Text(5, "a")), "v0=a v1=0"},
        {"gradient whatever the type", 21, "<e Type=\"int\"><UIType>menu</UIType></e>",
         CLegacyBlock().Add(CLegacyRecord(16, 0, 32).RawKey(GradientValue(32))), "v0=0.250"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        // An empty expected string means the element got no Data.
        EXPECT_EQ(ConvertedData(c.nPosition, c.strElement, c.block), c.strData);
    }
}

// Ease (0,0,255,0) on the first key and (255,0,0,0) on the last. The test checks the key times and
// the end values; the values of the added keys are not pinned.
TEST(ConvertParameters, RefinesEasedAnimationBeforeWritingIt)
{
    // Slow, fast, slow: keys are added at a quarter and three quarters.
    const std::string strText =
        Converted(CLegacyBlock().Add(CLegacyRecord::AnimatedReal(55)
                                         .Key(0, 0.0, LegacyEase(0, 0, 255, 0))
                                         .Key(100, 1.0, LegacyEase(255, 0, 0, 0))));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(strText.c_str()));
    // The value 0 to 100 at id 55 lands in g_fMixer divided by 100, hence the end values 0.000 and
    // 1.000.
    const pugi::xml_node v0 = doc.first_element_by_path("Murko/Effect/Parameters/g_fMixer/Data/v0");
    std::vector<std::string> aTimes, aValues;
    for (const pugi::xml_node key : v0.children())
    {
        aTimes.push_back(key.attribute("T").value());
        aValues.push_back(key.attribute("V").value());
    }
    EXPECT_EQ(aTimes, (std::vector<std::string>{"0.000", "0.250", "0.750", "1.000"}));
    EXPECT_EQ(aValues.front(), "0.000");
    EXPECT_EQ(aValues.back(), "1.000");
}

TEST(ConvertParameters, TablesFollowTheTemplatePositions)
{
    // Checks chosen entries of both tables by template position; 0 marks a position with no legacy
    // id, as at 16 and at every position from 46 up to FX_CONVERT_POSITIONS.
    EXPECT_EQ(kLegacyIds[0], 1u);
    EXPECT_EQ(kLegacyIds[16], 0u);
    EXPECT_EQ(kLegacyIds[20], 100u);
    EXPECT_EQ(kLegacyIds[25], 105u);
    EXPECT_EQ(kLegacyIds[45], 22u);
    for (int p = 46; p < FX_CONVERT_POSITIONS; ++p)
        EXPECT_EQ(kLegacyIds[p], 0u) << p;
    EXPECT_EQ(kValueDivisors[8], 360u);
    EXPECT_EQ(kValueDivisors[35], 360u);
    EXPECT_EQ(kValueDivisors[37], 1u);
    EXPECT_EQ(kValueDivisors[43], 100u);
}

// Many long key lists: far more text than a settings file can hold.
CLegacyBlock HugeAnimation(int nParams)
{
    // nParams takes the first ids of kIds, each becoming an animated real with FX_MAX_KEYS keys.
    CLegacyBlock block;
    const unsigned int kIds[] = {3, 4, 35, 36, 37, 38, 39, 15, 14};
    for (int p = 0; p < nParams; ++p)
    {
        CLegacyRecord record = CLegacyRecord::AnimatedReal(kIds[p], false);
        for (int k = 0; k < FX_MAX_KEYS; ++k)
            record.Key(k, k / double(FX_MAX_KEYS - 1));
        block.Add(record);
    }
    return block;
}

TEST(ConvertParameters, TextThatDoesNotFitLeavesTheAreaUntouched)
{
    // Find the exact length, then offer one byte less than it needs.
    std::vector<unsigned char> payload;
    const CLegacyBlock block = HugeAnimation(3);
    // A 200000-byte area is taken as large enough to learn the length the text needs.
    ASSERT_EQ(Convert(block, payload, 200000), 1);
    // The length needed counts the terminator.
    const size_t nNeeded = std::strlen(reinterpret_cast<const char*>(payload.data())) + 1;
    // Makes sure the conversion actually grew the text, so the area size below matters.
    ASSERT_GT(nNeeded, TemplateText().size() + 1);

    // With exactly enough room the conversion succeeds, and the last byte of the area is the
    // terminator.
    EXPECT_EQ(Convert(block, payload, nNeeded), 1);
    EXPECT_EQ(payload[nNeeded - 1], 0);

    // One byte short: it returns 0 and leaves the template and the zero fill as they were, so
    // nothing is written in part.
    ASSERT_EQ(Convert(block, payload, nNeeded - 1), 0);
    const std::string strTemplate = TemplateText();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(payload.data())), strTemplate);
    EXPECT_TRUE(std::all_of(payload.begin() + strTemplate.size(), payload.end(),
                            [](unsigned char b) { return b == 0; }));

    // Nine such parameters are too much even for the default PAYLOAD_AREA.
    EXPECT_EQ(Convert(HugeAnimation(9), payload), 0);
}

TEST(ConvertParameters, EveryTruncationOfABlockConverts)
{
    // Each cut ends exactly at the end of its own allocation, so a read past
    // the bytes given shows under the address sanitizer.
    const LegacyBytes full =
        CLegacyBlock()
            .Add(CLegacyRecord(16, 0, 32).RawKey(GradientValue(32)))
            .Add(CLegacyRecord::Text(5, "<TWFolder>\\a.bmp", 140))
            .Add(CLegacyRecord::AnimatedReal(55)
                     .Key(0, 0.0, LegacyEase(0, 0, 255, 0))
                     .Key(100, 1.0, LegacyEase(255, 0, 0, 0)))
            .Add(CLegacyRecord::AnimatedUint(34).UintKey(0x11223344, 0.0).UintKey(0x55667788, 1.0))
            .Add(CLegacyRecord::AnimatedReal(6).Key(0.1, 0.0).Key(0.9, 1.0))
            .Add(CLegacyRecord::AnimatedReal(7).Key(0.2, 0.0).Key(0.8, 1.0))
            .Bytes();
    const std::string strTemplate = TemplateText();
    std::vector<unsigned char> payload(PAYLOAD_AREA);
    // Every length from 0 to the full size, so cuts fall inside each record, key and value.
    for (size_t nLength = 0; nLength <= full.size(); ++nLength)
    {
        SCOPED_TRACE(nLength);
        // An allocation of length 0 is replaced by one byte so the pointer is valid; the length
        // passed stays 0.
        const std::unique_ptr<unsigned char[]> pCut(new unsigned char[nLength ? nLength : 1]);
        std::copy(full.begin(), full.begin() + nLength, pCut.get());
        // Reset on each pass because the conversion writes into the area; the zero fill also
        // supplies the template's terminator.
        std::fill(payload.begin(), payload.end(), 0);
        std::copy(strTemplate.begin(), strTemplate.end(), payload.begin());
        // Every cut must still return 1 and leave a document pugixml can parse.
        ASSERT_EQ(ConvertParameters(pCut.get(), nLength, payload.data(), payload.size()), 1);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(reinterpret_cast<const char*>(payload.data())));
    }
}

TEST(ConvertParameters, AreaWithoutEndIsRefused)
{
    // 100 bytes without a zero byte, so the template text has no end inside the area. The call
    // must return 0 and leave every byte as it was.
    std::vector<unsigned char> payload(100, 'x');
    const LegacyBytes block = CLegacyBlock().Padded(BLOCK_AREA);
    EXPECT_EQ(ConvertParameters(block.data(), block.size(), payload.data(), payload.size()), 0);
    EXPECT_EQ(payload, std::vector<unsigned char>(100, 'x'));
}

} // namespace
