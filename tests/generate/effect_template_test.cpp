// The embedded effect template against the settings-file header and the
// parameter document the effect expects.
#include "platform/effect_template.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using Strings = std::vector<std::string>;

// The XML text starts right after the reserved run that ends at 288, and TEXT_LENGTH excludes the
// NUL that follows it. So 288 + 12224 + 1 = 12513 bytes in all, which matches the header's block
// size 12481 plus the 32 banner bytes.
const unsigned int TEXT_OFFSET = 288;
const unsigned int TEXT_LENGTH = 12224;

// Reads a little-endian 32-bit value: byte 0 is the least significant, so bytes 10 00 00 00 give
// 16. The caller must keep p+3 inside the buffer; the largest offset read here is 92, well below
// the 288-byte prefix.
uint32_t ReadU32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The fixture reloads the template before every TEST_F. A fatal assertion in SetUp skips the test
// body, so the raw indexing in the tests only runs on a buffer of the expected size.
class EffectTemplate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadEffectTemplate(&m_pBytes, &m_nSize));
        ASSERT_NE(m_pBytes, nullptr);
        // Every fixed offset used below, including m_nSize - 1 and the Text() range, is in bounds
        // only because the size equals EFFECT_TEMPLATE_SIZE.
        ASSERT_EQ(m_nSize, EFFECT_TEMPLATE_SIZE);
    }

    // Copies exactly TEXT_LENGTH bytes from TEXT_OFFSET and leaves out the trailing NUL. It is
    // only valid after SetUp has confirmed the size.
    std::string Text() const
    {
        return std::string(reinterpret_cast<const char*>(m_pBytes) + TEXT_OFFSET, TEXT_LENGTH);
    }

    // Both fields are filled by LoadEffectTemplate in SetUp; their initial values only show up if
    // the load fails.
    const unsigned char* m_pBytes = nullptr;
    unsigned int m_nSize = 0;
};

// Plain TEST, not the fixture: a null for either output must make the loader return false,
// whatever the template holds.
TEST(EffectTemplateLoad, RefusesNullOutputs)
{
    const unsigned char* pBytes = nullptr;
    unsigned int nSize = 0;
    EXPECT_FALSE(LoadEffectTemplate(nullptr, &nSize));
    EXPECT_FALSE(LoadEffectTemplate(&pBytes, nullptr));
}

// Compares the little-endian header words from offset 32 to 92. Offset 64 is left out of the table
// because EffectAndGlobals checks it against the checksum written in the XML.
TEST_F(EffectTemplate, HeaderFields)
{
    struct Field
    {
        const char* name;
        unsigned int offset;
        uint32_t value;
    };
    // Both payload lengths are TEXT_LENGTH + 1 = 12225, counting the text's terminating NUL.
    // Fields without a known meaning are named by their offset.
    const Field kFields[] = {
        {"magic", 32, 0x00584645},
        {"block size", 36, 12481},
        {"flags", 40, 0x11},
        {"44", 44, 0x40000000},
        {"48", 48, 16},
        {"52", 52, 3},
        {"56", 56, 0},
        {"60", 60, 26},
        {"68", 68, 0x85D38570},
        {"72", 72, 0x0004FCD7},
        {"payload length", 76, 12225},
        {"payload length again", 80, 12225},
        {"trailing block", 84, 45487},
        {"88", 88, 0},
        {"92", 92, 0x40000000},
    };
    for (const Field& f : kFields)
    {
        // SCOPED_TRACE adds the entry's name to any failure inside the loop, so a failing field
        // can be told apart from the others.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ReadU32(m_pBytes + f.offset), f.value);
    }
    // The block size covers everything behind the banner.
    EXPECT_EQ(ReadU32(m_pBytes + 36) + 32, m_nSize);
}

// Checks every byte in [0, 32) and [96, 288). The header words in between are left to HeaderFields
// and to the checksum comparison.
TEST_F(EffectTemplate, BannerPathAndPadding)
{
    struct Run
    {
        const char* name;
        unsigned int begin;
        unsigned int end;
        // A pattern of length 1 fills the whole range. A pattern as long as the range must match
        // it exactly: the path is 41 characters for [96, 137).
        std::string bytes; // repeated over [begin, end)
    };
    const Run kRuns[] = {
        {"banner", 0, 18, "Murko Setings V1.0"},
        {"banner NUL", 18, 19, std::string(1, '\0')},
        {"banner filler", 19, 32, "\xFE"},
        {"path", 96, 137, "[sys]\\Transitions\\TinctWeaver\\TinctWeaver"},
        {"path NUL", 137, 138, std::string(1, '\0')},
        {"path filler", 138, 223, "\xFE"},
        {"path end", 223, 224, std::string(1, '\0')},
        {"reserved", 224, 288, std::string(1, '\0')},
    };
    for (const Run& r : kRuns)
    {
        SCOPED_TRACE(r.name);
        for (unsigned int i = r.begin; i < r.end; ++i)
        {
            // The index wraps around the pattern. In the path run, offset 100 maps to pattern
            // index 4.
            unsigned char expected = r.bytes[(i - r.begin) % r.bytes.size()];
            // ASSERT_EQ ends the test at the first wrong byte, so a shifted region reports once
            // instead of hundreds of times.
            ASSERT_EQ(m_pBytes[i], expected) << "at offset " << i;
        }
    }
}

TEST_F(EffectTemplate, TextForm)
{
    // Offset m_nSize - 1 = 12512 is the NUL right after the text, which lets c_str-style parsing
    // stop there.
    ASSERT_EQ(m_pBytes[m_nSize - 1], 0);
    const std::string text = Text();
    // strlen stops at the first NUL, so a shorter result means a NUL inside the text.
    EXPECT_EQ(std::strlen(text.c_str()), TEXT_LENGTH) << "NUL inside the text";
    for (size_t i = 0; i < text.size(); ++i)
    {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Only 7-bit characters are allowed and carriage returns are rejected, so every line ends
        // with a bare LF.
        ASSERT_TRUE(c != 0 && c < 0x80 && c != '\r') << "byte " << int(c) << " at " << i;
    }
    // rfind with start position 0 can only match at index 0, which makes this a starts-with check;
    // otherwise it returns npos.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<Murko>\n\t<Effect ", 0), 0u);
    EXPECT_EQ(text.back(), '\n');
}

// Checks the fixed outer shape of the document: a single root element with no attributes, a single
// Effect element, and exactly two attributes in a fixed order.
TEST_F(EffectTemplate, EffectAndGlobals)
{
    pugi::xml_document doc;
    const std::string text = Text();
    ASSERT_TRUE(doc.load_string(text.c_str()));
    pugi::xml_node murko = doc.first_child();
    EXPECT_STREQ(murko.name(), "Murko");
    // A default-constructed pugi handle is the null handle, so comparing against it checks that
    // nothing follows.
    EXPECT_EQ(murko.next_sibling(), pugi::xml_node());
    EXPECT_EQ(murko.first_attribute(), pugi::xml_attribute());

    pugi::xml_node effect = murko.first_child();
    ASSERT_STREQ(effect.name(), "Effect");
    EXPECT_EQ(effect.next_sibling(), pugi::xml_node());
    pugi::xml_attribute file = effect.first_attribute();
    EXPECT_STREQ(file.name(), "FxFile");
    EXPECT_STREQ(file.value(), "TinctWeaver");
    pugi::xml_attribute sum = file.next_attribute();
    EXPECT_STREQ(sum.name(), "FxCheckSum");
    EXPECT_EQ(sum.next_attribute(), pugi::xml_attribute());
    const std::string digits = sum.value();
    // The checksum is always exactly ten digits, so smaller values need leading zeros: 5 would be
    // written 0000000005.
    ASSERT_EQ(digits.size(), 10u);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    // This rejects ten-digit values above 4294967295 before they are compared with a 32-bit header
    // read, where a wrapped value could otherwise look equal.
    ASSERT_LE(std::stoull(digits), 0xFFFFFFFFull);
    EXPECT_EQ(std::stoull(digits), ReadU32(m_pBytes + 64)) << "checksum in the header";

    // The order matters: the loop below walks Globals' children in step with this table.
    const char* const kGlobals[][2] = {
        {"TilingCaps", "none"},
        {"HostVersion", "1073741824"},
        {"Type", "transition"},
        {"MediaCaps", "any"},
        {"EffectFolder", "[sys]\\Transitions\\TinctWeaver"},
        {"PresetsFolder", "TinctWeaver"},
        {"TinctsFolder", "Tincts Pro"},
        {"EffectHelp", "[fxhelp]\\tinctweaver.htm"},
        {"EffectName", "TinctWeaver 3"},
        {"EffectID", "1073741824"},
        {"SasEffectSource", "Korvane Software Weavers Pack"},
        {"SasEffectDescription", "TinctWeaver 3"},
    };
    pugi::xml_node globals = effect.first_child();
    ASSERT_STREQ(globals.name(), "Globals");
    EXPECT_STREQ(globals.next_sibling().name(), "Parameters");
    EXPECT_EQ(globals.next_sibling().next_sibling(), pugi::xml_node());
    // Each global must be an element with no attributes whose text equals the table value.
    pugi::xml_node node = globals.first_child();
    for (const auto& g : kGlobals)
    {
        SCOPED_TRACE(g[0]);
        // A fatal check here stops the walk when the document has fewer globals than the table.
        ASSERT_TRUE(node);
        EXPECT_STREQ(node.name(), g[0]);
        EXPECT_STREQ(node.child_value(), g[1]);
        EXPECT_EQ(node.first_attribute(), pugi::xml_attribute());
        node = node.next_sibling();
    }
    // After the table is used up, any remaining sibling is an unexpected extra global.
    EXPECT_FALSE(node) << "extra global " << node.name();
}

// One parameter as the effect expects it. Empty texts and lists mean the
// element is absent; topic holds title, twirl kind and folder.
struct ParamRow
{
    const char* element;
    const char* type;
    // Either "scalar" or "vector" here. Vectors also carry columns, and the test requires columns
    // to equal the number of defaults.
    const char* cls;
    // An empty string means the element has no Columns attribute.
    const char* columns;
    const char* name;
    Strings defaults;
    const char* uiType;
    const char* uiControl;
    const char* uiSubType;
    // UIRange, Bounds and UIItems each become an element with attributes v0, v1, and so on, or are
    // absent when the list is empty.
    Strings uiRange;
    Strings bounds;
    Strings uiItems;
    const char* interpolation;
    // When present, these three strings are matched against fields 1, 3 and 4 of the
    // semicolon-separated UITopic text.
    Strings topic;
};

const Strings F0 = {"0.000"};
const Strings I0 = {"0"};
const Strings WHITE = {"1.000", "1.000", "1.000", "1.000"};
const Strings ZERO2 = {"0.000", "0.000"};
const Strings UNIT = {"-1.000", "1.000"};
// These are used as UIItems labels for the two-column point sliders.
const Strings XY = {"X Offset", "Y Offset"};

// The rows are in document order. A row's position also fixes its ID as 32768 + 16 * (pos + 1), so
// the first row is 32784. Only position 0 carries a UISection.
const std::vector<ParamRow> kParams = {
    {"g_fProgress",
     "float",
     "scalar",
     "",
     "Progress",
     F0,
     "slider",
     "progress",
     "",
     {},
     {},
     {},
     "",
     {}},
    {"g_nTinct",
     "int",
     "scalar",
     "",
     "Tinct",
     {"127"},
     "ctinct",
     "ctinct",
     "",
     {},
     {},
     {},
     "",
     {"Tinct", "TWIRL", "[BASE]\\Tinct"}},
    {"g_nSH", "int", "scalar", "", "H Flip", I0, "option", "", "ctinct", {}, {}, {}, "", {}},
    {"g_nSV", "int", "scalar", "", "V Flip", I0, "option", "", "ctinct", {}, {}, {}, "", {}},
    {"g_nSI", "int", "scalar", "", "Invert", I0, "option", "", "ctinct", {}, {}, {}, "", {}},
    {"g_nSA", "int", "scalar", "", "Auto-Adjust", I0, "option", "", "ctinct", {}, {}, {}, "", {}},
    {"g_nSO",
     "int",
     "scalar",
     "",
     "Oversize to Spin",
     I0,
     "option",
     "",
     "ctinct",
     {},
     {},
     {},
     "",
     {}},
    {"g_fSCenter",
     "float",
     "vector",
     "2",
     "Center",
     {"0.500", "0.500"},
     "slider",
     "point",
     "ctinct",
     {},
     {},
     XY,
     "",
     {}},
    {"g_fSRot",
     "float",
     "scalar",
     "",
     "Rotate",
     F0,
     "angle",
     "",
     "ctinct",
     UNIT,
     {"-20.000", "20.000"},
     {},
     "",
     {}},
    {"g_fMixer", "float", "scalar", "", "Mixer", F0, "slider", "", "", UNIT, {}, {}, "", {}},
    {"g_fSoftness",
     "float",
     "scalar",
     "",
     "Standard",
     {"0.200"},
     "slider",
     "",
     "",
     {},
     {},
     {},
     "",
     {"Softness", "TWIRL", "[BASE]\\Softness"}},
    {"g_fSoftnessB", "float", "scalar", "", "All Edges", F0, "slider", "", "", {}, {}, {}, "", {}},
    {"g_fNoise",
     "float",
     "scalar",
     "",
     "Amount",
     F0,
     "slider",
     "",
     "",
     {},
     {},
     {},
     "",
     {"Texture", "TWIRLC", "[BASE]\\Texture"}},
    {"g_fNoiseX", "float", "scalar", "", "X Size", F0, "slider", "", "", {}, {}, {}, "", {}},
    {"g_fNoiseY", "float", "scalar", "", "Y Size", F0, "slider", "", "", {}, {}, {}, "", {}},
    {"g_fNoiseS", "float", "scalar", "", "Scatter", F0, "slider", "", "", {}, {}, {}, "", {}},
    {"g_fNoiseP", "float", "scalar", "", "Spectrum", F0, "slider", "", "", {}, {}, {}, "", {}},
    {"g_fNoiseM",
     "float",
     "scalar",
     "",
     "Motion",
     F0,
     "slider",
     "",
     "",
     {},
     {},
     {},
     "integrate",
     {}},
    {"g_fBorder2",
     "float",
     "scalar",
     "",
     "Type 1",
     F0,
     "slider",
     "",
     "",
     {},
     {},
     {},
     "",
     {"Border", "TWIRLC", "[BASE]\\Border"}},
    {"g_fBorder1", "float", "scalar", "", "Type 2", F0, "slider", "", "", {}, {}, {}, "", {}},
    {"g_fBorderC1",
     "float",
     "vector",
     "4",
     "Color1",
     WHITE,
     "color",
     "",
     "cgb3",
     {},
     {},
     {},
     "",
     {}},
    {"g_fBorderP1",
     "float",
     "scalar",
     "",
     "Position1",
     {"0.500"},
     "slider",
     "",
     "colorGradient",
     {},
     {},
     {},
     "",
     {}},
    {"g_fBorderC2",
     "float",
     "vector",
     "4",
     "Color2",
     WHITE,
     "color",
     "",
     "colorGradient",
     {},
     {},
     {},
     "",
     {}},
    {"g_fBorderP2",
     "float",
     "scalar",
     "",
     "Position2",
     {"0.500"},
     "slider",
     "",
     "colorGradient",
     {},
     {},
     {},
     "",
     {}},
    {"g_fBorderC3",
     "float",
     "vector",
     "4",
     "Color3",
     WHITE,
     "color",
     "",
     "colorGradient",
     {},
     {},
     {},
     "",
     {}},
    {"g_fBorderP3",
     "float",
     "scalar",
     "",
     "Position3",
     {"0.500"},
     "slider",
     "",
     "colorGradient",
     {},
     {},
     {},
     "",
     {}},
    {"g_nBorderType",
     "int",
     "scalar",
     "",
     "Position",
     I0,
     "menu",
     "",
     "",
     {},
     {},
     {"On Edge", "Inside Edge", "Outside Edge"},
     "",
     {}},
    {"g_nShadowType",
     "int",
     "scalar",
     "",
     "Style",
     I0,
     "menu",
     "",
     "",
     {},
     {},
     {"None", "Under 1st Clip", "Under 2nd Clip", "Border Only"},
     "",
     {"Shadow/Glow", "TWIRLC", "[BASE]\\Shadow"}},
    {"g_fShadowA",
     "float",
     "scalar",
     "",
     "Opacity",
     {"0.800"},
     "slider",
     "",
     "",
     {},
     {},
     {},
     "",
     {}},
    {"g_fShadowS",
     "float",
     "scalar",
     "",
     "Softness",
     {"0.200"},
     "slider",
     "",
     "",
     {},
     {},
     {},
     "",
     {}},
    {"g_fShadowC",
     "float",
     "vector",
     "4",
     "Color",
     {"0.000", "0.000", "0.000", "1.000"},
     "color",
     "rgb",
     "",
     {},
     {},
     {},
     "",
     {}},
    {"g_fShadowO",
     "float",
     "vector",
     "2",
     "Offset",
     {"0.150", "0.150"},
     "slider",
     "point",
     "",
     UNIT,
     {},
     XY,
     "",
     {}},
    {"g_nBevelType",
     "int",
     "scalar",
     "",
     "Style",
     I0,
     "menu",
     "",
     "",
     {},
     {},
     {"None", "In", "Out", "Both", "Both Inverted"},
     "",
     {"Bevel/Ripple", "TWIRLC", "[BASE]\\Bevel"}},
    {"g_fBevel",
     "float",
     "scalar",
     "",
     "Displace",
     {"1.000"},
     "slider",
     "",
     "",
     UNIT,
     {"-5.000", "5.000"},
     {},
     "",
     {}},
    {"g_fLight", "float", "scalar", "", "Light", {"0.500"}, "slider", "", "", {}, {}, {}, "", {}},
    {"g_fBAngle",
     "float",
     "scalar",
     "",
     "Angle",
     {"0.625"},
     "angle",
     "",
     "",
     {},
     {"-10.000", "10.000"},
     {},
     "",
     {}},
    {"g_fBSoftness",
     "float",
     "scalar",
     "",
     "Softness",
     {"0.500"},
     "slider",
     "",
     "",
     {},
     {},
     {},
     "",
     {}},
    {"g_fBWaves",
     "float",
     "scalar",
     "",
     "Waves",
     F0,
     "slider",
     "",
     "",
     {"0.000", "4.000"},
     {},
     {},
     "",
     {}},
    {"g_nPipType",
     "int",
     "scalar",
     "",
     "Choose",
     I0,
     "menu",
     "",
     "",
     {},
     {},
     {"Off", "PIP", "Move Matte", "Title/Alpha", "Title/Alpha On Black", "Title/Alpha On White"},
     "",
     {"PIP, Title/Graphic && Matte Effects", "TWIRLC", "[BASE]\\PIP"}},
    {"g_fPipSize",
     "float",
     "scalar",
     "",
     "Matte Scale",
     {"1.000"},
     "slider",
     "",
     "",
     {"0.000", "5.000"},
     {},
     {},
     "",
     {}},
    {"g_fPipOffset",
     "float",
     "vector",
     "2",
     "Matte",
     ZERO2,
     "slider",
     "offset",
     "",
     UNIT,
     {},
     {"Matte X", "Matte Y"},
     "",
     {}},
    {"g_fImgSize",
     "float",
     "scalar",
     "",
     "Image Scale",
     {"1.000"},
     "slider",
     "",
     "",
     {"0.000", "5.000"},
     {},
     {},
     "",
     {}},
    {"g_fImgOffset",
     "float",
     "vector",
     "2",
     "Image",
     ZERO2,
     "slider",
     "offset",
     "",
     UNIT,
     {},
     {"Image X", "Image Y"},
     "",
     {}},
    {"g_fPipA", "float", "scalar", "", "Opacity", {"1.000"}, "slider", "", "", {}, {}, {}, "", {}},
    {"g_nPipIA", "int", "scalar", "", "Invert Alpha", I0, "option", "", "", {}, {}, {}, "", {}},
    {"g_nPipClip", "int", "scalar", "", "Switch Clips", I0, "option", "", "", {}, {}, {}, "", {}},
    {"g_nSafeC", "int", "scalar", "", "Safe Colors", I0, "option", "", "", {}, {}, {}, "", {}},
};

// Names come back in document order, so comparing the vector checks order, duplicates and extras
// all at once.
Strings AttributeNames(pugi::xml_node node)
{
    Strings names;
    for (pugi::xml_attribute a : node.attributes())
    {
        names.push_back(a.name());
    }
    return names;
}

// An empty element whose attributes are exactly v0, v1, ... with these values.
void ExpectValueList(pugi::xml_node node, const Strings& values)
{
    SCOPED_TRACE(node.name());
    EXPECT_EQ(node.first_child(), pugi::xml_node()) << "not empty";
    Strings names;
    Strings actual;
    for (pugi::xml_attribute a : node.attributes())
    {
        names.push_back(a.name());
        actual.push_back(a.value());
    }
    // For example, {"-1.000", "1.000"} expects v0="-1.000" and v1="1.000". An empty list expects
    // no attributes at all. Names and values are compared separately so a failure shows which one
    // differs.
    Strings expectedNames;
    for (size_t i = 0; i < values.size(); ++i)
    {
        expectedNames.push_back("v" + std::to_string(i));
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(actual, values);
}

// A text-only element.
void ExpectText(pugi::xml_node node, const std::string& text)
{
    SCOPED_TRACE(node.name());
    // A text-only element must have no attributes and exactly one PCDATA child holding the whole
    // text.
    EXPECT_EQ(node.first_attribute(), pugi::xml_attribute());
    EXPECT_EQ(node.first_child().type(), pugi::node_pcdata);
    EXPECT_EQ(node.first_child().next_sibling(), pugi::xml_node());
    EXPECT_EQ(node.child_value(), text);
}

// Splits on ';' with no escaping and keeps empty fields. "a;;b" gives {"a", "", "b"} and "" gives
// {""}. A semicolon inside the help paragraph would therefore change the field count.
Strings SplitFields(const std::string& text)
{
    Strings fields(1);
    for (char c : text)
    {
        if (c == ';')
        {
            fields.emplace_back();
        }
        else
        {
            fields.back() += c;
        }
    }
    return fields;
}

// Walks Parameters' children in step with kParams and pins each parameter's attributes, child set,
// child order and values.
TEST_F(EffectTemplate, Parameters)
{
    pugi::xml_document doc;
    const std::string text = Text();
    ASSERT_TRUE(doc.load_string(text.c_str()));
    pugi::xml_node params = doc.child("Murko").child("Effect").child("Parameters");
    ASSERT_TRUE(params);
    EXPECT_EQ(params.first_attribute(), pugi::xml_attribute());

    pugi::xml_node param = params.first_child();
    for (size_t pos = 0; pos < kParams.size(); ++pos)
    {
        const ParamRow& row = kParams[pos];
        SCOPED_TRACE(std::to_string(pos) + " " + row.element);
        ASSERT_TRUE(param);
        ASSERT_EQ(param.type(), pugi::node_element);
        EXPECT_STREQ(param.name(), row.element);
        // The element name's prefix follows the type: float gives g_f, and anything else gives
        // g_n.
        EXPECT_EQ(std::string(row.element).substr(0, 3),
                  std::string(row.type) == "float" ? "g_f" : "g_n");

        // Attribute order is fixed: Type, Class, then Columns only when the row has columns.
        Strings attrNames = {"Type", "Class"};
        if (*row.columns)
        {
            attrNames.push_back("Columns");
            EXPECT_STREQ(param.attribute("Columns").value(), row.columns);
            // For example, g_fBorderC1 has columns "4" and four WHITE defaults.
            EXPECT_EQ(std::to_string(row.defaults.size()), row.columns);
        }
        EXPECT_EQ(AttributeNames(param), attrNames);
        EXPECT_STREQ(param.attribute("Type").value(), row.type);
        EXPECT_STREQ(param.attribute("Class").value(), row.cls);

        // Which children, in the one order every parameter keeps.
        Strings children = {"Name", "ID", "UIType"};
        if (*row.uiControl)
            children.push_back("UIControl");
        // The first parameter alone carries UISection, placed between UIControl and UITopic.
        if (pos == 0)
            children.push_back("UISection");
        if (!row.topic.empty())
            children.push_back("UITopic");
        if (*row.uiSubType)
            children.push_back("UISubType");
        if (!row.uiRange.empty())
            children.push_back("UIRange");
        if (!row.bounds.empty())
            children.push_back("Bounds");
        if (*row.interpolation)
            children.push_back("Interpolation");
        if (!row.uiItems.empty())
            children.push_back("UIItems");
        // Default is always present and always last, even when no optional children exist.
        children.push_back("Default");
        Strings actualChildren;
        for (pugi::xml_node child : param.children())
        {
            // Comments or text between the children fail here, not only wrong names.
            EXPECT_EQ(child.type(), pugi::node_element);
            actualChildren.push_back(child.name());
        }
        EXPECT_EQ(actualChildren, children);

        ExpectText(param.child("Name"), row.name);
        // For example, position 2 (g_nSH) must have ID 32768 + 48 = 32816.
        ExpectText(param.child("ID"), std::to_string(32768 + 16 * (pos + 1)));
        ExpectText(param.child("UIType"), row.uiType);
        if (*row.uiControl)
            ExpectText(param.child("UIControl"), row.uiControl);
        if (*row.uiSubType)
            ExpectText(param.child("UISubType"), row.uiSubType);
        if (*row.interpolation)
            ExpectText(param.child("Interpolation"), row.interpolation);
        if (pos == 0)
            ExpectText(param.child("UISection"),
                       "_SECTION;Progress presets >>;BUTTONM;[BASE]\\Progress");
        if (!row.topic.empty())
        {
            // The expected fields are _TOPIC, the title, a help paragraph whose wording is not
            // pinned beyond being at least 40 characters, the twirl kind, and the folder. For
            // g_nTinct these are Tinct, TWIRL and [BASE]\Tinct.
            Strings fields = SplitFields(param.child_value("UITopic"));
            ASSERT_EQ(fields.size(), 5u);
            EXPECT_EQ(fields[0], "_TOPIC");
            EXPECT_EQ(fields[1], row.topic[0]);
            EXPECT_GE(fields[2].size(), 40u) << "help paragraph";
            EXPECT_EQ(fields[3], row.topic[1]);
            EXPECT_EQ(fields[4], row.topic[2]);
        }
        if (!row.uiRange.empty())
            ExpectValueList(param.child("UIRange"), row.uiRange);
        if (!row.bounds.empty())
            ExpectValueList(param.child("Bounds"), row.bounds);
        if (!row.uiItems.empty())
            ExpectValueList(param.child("UIItems"), row.uiItems);
        // Unlike the optional lists, Default is always checked. Its attribute count must match the
        // row's defaults, and the Columns check above also ties that count to the column count for
        // vectors.
        ExpectValueList(param.child("Default"), row.defaults);

        // Advancing after the checks keeps param aligned with pos. An out-of-order or missing
        // element shifts every later row and shows up as name mismatches.
        param = param.next_sibling();
    }
    // Any parameter beyond the table's rows is reported by name.
    EXPECT_FALSE(param) << "extra parameter " << param.name();
    // find_node searches the whole tree depth-first, so a Data element anywhere fails the test,
    // not just one directly under Parameters.
    EXPECT_FALSE(doc.find_node([](pugi::xml_node n) { return std::strcmp(n.name(), "Data") == 0; }))
        << "the template carries no values";
}

} // namespace
