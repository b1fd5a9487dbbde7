// The XML layer over the parameter document: loading, reads, find-or-create
// writes and the exact text it saves.
#include "generate/fx_xml_doc.h"
#include "platform/effect_template.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace
{

// Every saved text in these tests starts with this declaration line, and Load drops any
// declaration in its input (see the "declaration, comments and blanks dropped" case), so the saver
// always writes this one itself.
const char* const DECLARATION = "<?xml version=\"1.0\"?>\n";

// The document text around a Parameters body given with one-tab steps from its
// children on.
std::string DocumentText(const std::string& params)
{
    // In the default skeleton Globals comes before Parameters. Cases where Load appends Globals
    // after an existing Parameters build their expected text by hand instead of using this helper.
    std::string text = std::string(DECLARATION) + "<Murko>\n\t<Effect>\n\t\t<Globals />\n";
    if (params.empty())
    {
        // An empty body stands for a Parameters element with no children. It saves in the
        // self-closing form with a space before the slash, like every empty element in these
        // expectations.
        return text + "\t\t<Parameters />\n\t</Effect>\n</Murko>\n";
    }
    // The body must already carry three tabs per child line. For example, "\t\t\t<q />\n" gives
    // the open tag at two tabs, that line, then the close tag at two tabs.
    return text + "\t\t<Parameters>\n" + params + "\t\t</Parameters>\n\t</Effect>\n</Murko>\n";
}

std::string Saved(const CFxXmlDoc& doc)
{
    std::string text;
    // Each use of Saved also checks that the size SaveToString returns equals the length of the
    // text it wrote.
    const size_t nSize = doc.SaveToString(&text);
    EXPECT_EQ(nSize, text.size());
    return text;
}

TEST(FxXmlDoc, TemplateSavesBackByteForByte)
{
    const unsigned char* pBytes = nullptr;
    unsigned int nSize = 0;
    ASSERT_TRUE(LoadEffectTemplate(&pBytes, &nSize));
    const char* pszText = reinterpret_cast<const char*>(pBytes) + 288;

    CFxXmlDoc doc;
    ASSERT_TRUE(doc.Load(pszText));
    std::string text;
    // A byte-for-byte match means the template text is already in exactly the form the saver
    // writes: same indentation, declaration and empty-element style.
    EXPECT_EQ(doc.SaveToString(&text), 12224u);
    EXPECT_EQ(text, pszText);

    // Valid parameter indices run from 0 to 46. Index 47 and index -1 both give a null
    // pugi::xml_node, which tests false.
    EXPECT_EQ(doc.GetParamCount(), 47);
    std::string name;
    EXPECT_TRUE(doc.GetName(doc.GetParam(0), &name));
    EXPECT_EQ(name, "g_fProgress");
    EXPECT_TRUE(doc.GetName(doc.GetParam(46), &name));
    EXPECT_EQ(name, "g_nSafeC");
    EXPECT_FALSE(doc.GetParam(47));
    EXPECT_FALSE(doc.GetParam(-1));
}

// "&", "<" and ">" are references in text and in attribute values, where the
// double quote is one too; a CDATA section keeps its bytes as they are.
TEST(FxXmlDoc, SavedTextEscapesMarkupCharacters)
{
    struct Case
    {
        const char* name;
        const char* input;
        const char* saved;
    };
    // Only the first strlen(saved) bytes after the declaration are compared. The rest of the
    // output holds the Effect, Globals and Parameters levels that Load adds under Murko. A raw
    // quote stays raw in text but is written as &quot; in a value, and a raw ">" inside an
    // attribute value is saved as &gt;.
    const Case kCases[] = {
        {"attribute value", "<Murko a=\"&lt;TFFolder&gt;\\x &amp; &quot;y&quot;\" />",
         "<Murko a=\"&lt;TFFolder&gt;\\x &amp; &quot;y&quot;\">\n"},
        {"text", "<Murko><t>a &gt; b &lt; c &amp; \"d\"</t></Murko>",
         "<Murko>\n\t<t>a &gt; b &lt; c &amp; \"d\"</t>\n"},
        {"CDATA untouched", "<Murko><t><![CDATA[\"a>b\" <c>]]></t></Murko>",
         "<Murko>\n\t<t><![CDATA[\"a>b\" <c>]]></t>\n"},
        {"greater-than after a quoted value", "<Murko b=\"1\"><t c=\">\">x</t></Murko>",
         "<Murko b=\"1\">\n\t<t c=\"&gt;\">x</t>\n"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CFxXmlDoc doc;
        ASSERT_TRUE(doc.Load(c.input));
        std::string text;
        doc.SaveToString(&text);
        const std::string strDecl = "<?xml version=\"1.0\"?>\n";
        // An ASSERT rather than an EXPECT, so the substr on the next line only runs when the text
        // begins with the declaration.
        ASSERT_EQ(text.compare(0, strDecl.size(), strDecl), 0);
        EXPECT_EQ(text.substr(strDecl.size(), std::strlen(c.saved)), c.saved);
    }
}

TEST(FxXmlDoc, LoadEnsuresTheSkeleton)
{
    struct Case
    {
        const char* name;
        const char* text;
        bool parsed;
        std::string saved;
    };
    // A failed parse still yields the full default skeleton. When levels are missing, Load appends
    // them after the children that are already there, so Globals can end up after Parameters. A
    // foreign root is kept, and Murko is added as a second top-level element.
    const Case kCases[] = {
        {"empty text", "", false, DocumentText("")},
        {"unclosed elements", "<Murko><Effect>", false, DocumentText("")},
        {"declaration, comments and blanks dropped",
         "<?xml version=\"1.0\"?>\r\n<!-- x --><Murko>\r\n <Effect><Globals/>\r\n"
         "<Parameters> <p a=\"1\">t</p> </Parameters></Effect></Murko>",
         true, DocumentText("\t\t\t<p a=\"1\">t</p>\n")},
        {"missing levels appended in order",
         "<Murko><Effect FxFile=\"x\"><Parameters/></Effect></Murko>", true,
         std::string(DECLARATION) +
             "<Murko>\n\t<Effect FxFile=\"x\">\n\t\t<Parameters />\n\t\t<Globals />\n\t</Effect>\n"
             "</Murko>\n"},
        {"foreign root kept, Murko appended", "<Other><Effect/></Other>", true,
         std::string(DECLARATION) + "<Other>\n\t<Effect />\n</Other>\n<Murko>\n\t<Effect>\n"
                                    "\t\t<Globals />\n\t\t<Parameters />\n\t</Effect>\n</Murko>\n"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CFxXmlDoc doc;
        // This write goes into the document that Load replaces. No expected text contains "old",
        // so Load discards earlier content even when parsing fails.
        doc.SetParamValue("old", 0, "1");
        EXPECT_EQ(doc.Load(c.text), c.parsed);
        EXPECT_EQ(Saved(doc), c.saved);
        // The handles point into the new document: writes land in its Parameters.
        doc.SetParamValue("p", 0, "2");
        // The find-or-create write after Load creates p, Data, v0 and Key0 in the new Parameters,
        // in the form WritesFindOrCreate spells out.
        EXPECT_NE(Saved(doc).find("<Key0 V=\"2\" />"), std::string::npos);
    }

    CFxXmlDoc doc;
    EXPECT_EQ(Saved(doc), DocumentText("")) << "constructor";
    doc.SetParamValue("p", 0, "1");
    const std::string before = Saved(doc);
    // Unlike empty or broken text, a null pointer returns false without rebuilding the document,
    // so the earlier write to "p" survives.
    EXPECT_FALSE(doc.Load(nullptr));
    EXPECT_EQ(Saved(doc), before) << "null text changes nothing";
    // With no output string, SaveToString writes nothing and reports a size of 0.
    EXPECT_EQ(doc.SaveToString(nullptr), 0u);
}

TEST(FxXmlDoc, Reads)
{
    CFxXmlDoc doc;
    ASSERT_TRUE(
        doc.Load("<Murko><Effect><Parameters>loose<g_fA Type=\"float\" Class=\"vector\" "
                 "Columns=\"2\"><Name>A &amp; B</Name><UIType><![CDATA[sl<der]]></UIType>"
                 "<Default v0=\"1.000\" v1=\"2.000\"/></g_fA></Parameters></Effect></Murko>"));
    // Any node kind counts as a parameter position.
    ASSERT_EQ(doc.GetParamCount(), 2);
    // Position 0 is the text node "loose"; GetName on it succeeds and gives an empty name.
    pugi::xml_node loose = doc.GetParam(0);
    pugi::xml_node param = doc.GetParam(1);
    EXPECT_FALSE(doc.GetParam(2));
    // A default-constructed pugi::xml_node is the null node used in the failure cases below.
    pugi::xml_node none;

    std::string out;
    EXPECT_TRUE(doc.GetName(loose, &out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(doc.GetName(param, &out));
    EXPECT_EQ(out, "g_fA");

    struct TextCase
    {
        const char* name;
        pugi::xml_node node;
        bool found;
        std::string text;
    };
    // GetText decodes references, returns a CDATA section's bytes unchanged, and succeeds with ""
    // on an element that has no text. On a null node it returns false.
    const TextCase kTexts[] = {
        {"references decoded", doc.GetChild(param, "Name"), true, "A & B"},
        {"CDATA", doc.GetChild(param, "UIType"), true, "sl<der"},
        {"empty element", doc.GetChild(param, "Default"), true, ""},
        {"null node", none, false, "keep"},
    };
    for (const TextCase& c : kTexts)
    {
        SCOPED_TRACE(c.name);
        // out is reset to "keep" before each read, so a failed read can be seen to leave the
        // caller's string unchanged.
        out = "keep";
        EXPECT_EQ(doc.GetText(c.node, &out), c.found);
        EXPECT_EQ(out, c.text);
    }
    EXPECT_FALSE(doc.GetText(param, nullptr));
    EXPECT_FALSE(doc.GetName(none, &out));
    EXPECT_FALSE(doc.GetName(param, nullptr));

    struct ChildCase
    {
        const char* name;
        pugi::xml_node node;
        const char* child;
    };
    // GetChild returns element children only. Even with an empty name, the unnamed text child of
    // Name is not returned.
    const ChildCase kMissingChildren[] = {
        {"null node", none, "Name"},
        {"null name", param, nullptr},
        {"empty name", param, ""},
        {"no such child", param, "UIRange"},
        {"text is not an element", doc.GetChild(param, "Name"), ""},
    };
    for (const ChildCase& c : kMissingChildren)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(doc.GetChild(c.node, c.child));
    }

    struct AttributeCase
    {
        const char* name;
        pugi::xml_node node;
        const char* attribute;
        bool found;
        std::string value;
    };
    // A failed attribute read (missing attribute, null or empty name, or null node) returns false
    // and leaves out as it was.
    const AttributeCase kAttributes[] = {
        {"present", param, "Columns", true, "2"},     {"missing", param, "Rows", false, "keep"},
        {"null name", param, nullptr, false, "keep"}, {"empty name", param, "", false, "keep"},
        {"null node", none, "Type", false, "keep"},
    };
    for (const AttributeCase& c : kAttributes)
    {
        SCOPED_TRACE(c.name);
        out = "keep";
        EXPECT_EQ(doc.GetAttribute(c.node, c.attribute, &out), c.found);
        EXPECT_EQ(out, c.value);
    }
    EXPECT_FALSE(doc.GetAttribute(param, "Type", nullptr));

    // g_fA has Type, Class and Columns, giving 3. Default has v0 and v1, giving 2. A text node and
    // a null node both count 0.
    EXPECT_EQ(doc.GetAttributeCount(param), 3);
    EXPECT_EQ(doc.GetAttributeCount(doc.GetChild(param, "Default")), 2);
    EXPECT_EQ(doc.GetAttributeCount(loose), 0);
    EXPECT_EQ(doc.GetAttributeCount(none), 0);
}

// Writes against one parameter "p" with a Default, checked as saved text.
TEST(FxXmlDoc, WritesFindOrCreate)
{
    // This is the loaded parameter p as saved. A Data element created by a write is appended after
    // Default, between P_OPEN and P_CLOSE.
    const std::string P_OPEN = "\t\t\t<p>\n\t\t\t\t<Default v0=\"0\" />\n";
    const std::string P_CLOSE = "\t\t\t</p>\n";
    const std::string PLAIN_P = P_OPEN + P_CLOSE;
    // The expected line for a key whose six attributes are all derived from v. For example, Key(1,
    // "5") gives <Key1 V="5" T="t5" KbX="a5" KbY="b5" KaX="c5" KaY="d5" />.
    auto Key = [](int n, const char* v)
    {
        return "\t\t\t\t\t\t<Key" + std::to_string(n) + " V=\"" + v + "\" T=\"t" + v +
               "\" KbX=\"a" + v + "\" KbY=\"b" + v + "\" KaX=\"c" + v + "\" KaY=\"d" + v +
               "\" />\n";
    };
    // The same prefixes as Key, so a key written here matches Key(nKey, v). The temporary strings
    // behind the c_str pointers live until the call returns.
    auto SetKey = [](CFxXmlDoc& doc, int nComponent, int nKey, const std::string& v)
    {
        doc.SetParamKey("p", nComponent, nKey, v.c_str(), ("t" + v).c_str(), ("a" + v).c_str(),
                        ("b" + v).c_str(), ("c" + v).c_str(), ("d" + v).c_str());
    };

    struct Case
    {
        const char* name;
        std::function<void(CFxXmlDoc&)> write;
        std::string params;
    };
    // SetParamValue writes only V on Key0 and sets HaveKeys="false". A SetParamKey for an existing
    // index replaces that key in place (Key1 stays between Key0 and Key2), and a new component's
    // element is appended after existing ones. Creating v3 creates no v0 to v2. ClearParamData
    // removes Data, or appends the parameter as an empty element if it is missing.
    const Case kCases[] = {
        {"value written twice",
         [](CFxXmlDoc& doc)
         {
             doc.SetParamValue("p", 0, "0.100");
             doc.SetParamValue("p", 0, "0.250");
         },
         P_OPEN +
             "\t\t\t\t<Data>\n\t\t\t\t\t<v0 HaveKeys=\"false\">\n\t\t\t\t\t\t<Key0 V=\"0.250\" />\n"
             "\t\t\t\t\t</v0>\n\t\t\t\t</Data>\n" +
             P_CLOSE},
        {"keys in order, one replaced in place",
         [&](CFxXmlDoc& doc)
         {
             SetKey(doc, 0, 0, "1");
             SetKey(doc, 0, 1, "2");
             SetKey(doc, 0, 2, "3");
             SetKey(doc, 1, 0, "4");
             SetKey(doc, 0, 1, "5");
         },
         P_OPEN + "\t\t\t\t<Data>\n\t\t\t\t\t<v0 HaveKeys=\"true\">\n" + Key(0, "1") + Key(1, "5") +
             Key(2, "3") + "\t\t\t\t\t</v0>\n\t\t\t\t\t<v1 HaveKeys=\"true\">\n" + Key(0, "4") +
             "\t\t\t\t\t</v1>\n\t\t\t\t</Data>\n" + P_CLOSE},
        {"value over keys keeps the other attributes and keys",
         [&](CFxXmlDoc& doc)
         {
             SetKey(doc, 0, 0, "1");
             SetKey(doc, 0, 1, "2");
             doc.SetParamValue("p", 0, "9");
         },
         P_OPEN + "\t\t\t\t<Data>\n\t\t\t\t\t<v0 HaveKeys=\"false\">\n" +
             "\t\t\t\t\t\t<Key0 V=\"9\" T=\"t1\" KbX=\"a1\" KbY=\"b1\" KaX=\"c1\" KaY=\"d1\" />\n" +
             Key(1, "2") + "\t\t\t\t\t</v0>\n\t\t\t\t</Data>\n" + P_CLOSE},
        {"clear removes the values",
         [&](CFxXmlDoc& doc)
         {
             SetKey(doc, 0, 0, "1");
             EXPECT_TRUE(doc.ClearParamData("p"));
         },
         PLAIN_P},
        {"clear without values changes nothing",
         [](CFxXmlDoc& doc) { EXPECT_TRUE(doc.ClearParamData("p")); }, PLAIN_P},
        {"clear of an unknown parameter appends it",
         [](CFxXmlDoc& doc) { EXPECT_TRUE(doc.ClearParamData("q")); }, PLAIN_P + "\t\t\t<q />\n"},
        {"value of an unknown parameter creates every level",
         [](CFxXmlDoc& doc) { doc.SetParamValue("q", 3, "x\"<&>"); },
         PLAIN_P +
             "\t\t\t<q>\n\t\t\t\t<Data>\n\t\t\t\t\t<v3 HaveKeys=\"false\">\n"
             "\t\t\t\t\t\t<Key0 V=\"x&quot;&lt;&amp;&gt;\" />\n\t\t\t\t\t</v3>\n\t\t\t\t</Data>\n"
             "\t\t\t</q>\n"},
        {"null and empty arguments write nothing",
         [](CFxXmlDoc& doc)
         {
             EXPECT_FALSE(doc.ClearParamData(nullptr));
             EXPECT_FALSE(doc.ClearParamData(""));
             doc.SetParamValue(nullptr, 0, "1");
             doc.SetParamValue("", 0, "1");
             doc.SetParamValue("p", 0, nullptr);
             doc.SetParamKey(nullptr, 0, 0, "v", "t", "a", "b", "c", "d");
             doc.SetParamKey("", 0, 0, "v", "t", "a", "b", "c", "d");
             // Each pass nulls exactly one of the six key strings; the expected text shows that
             // none of these calls writes anything.
             for (int nNull = 0; nNull < 6; ++nNull)
             {
                 const char* psz[6] = {"v", "t", "a", "b", "c", "d"};
                 psz[nNull] = nullptr;
                 doc.SetParamKey("p", 0, 0, psz[0], psz[1], psz[2], psz[3], psz[4], psz[5]);
             }
         },
         PLAIN_P},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CFxXmlDoc doc;
        // Every case starts from this document, which already has Globals before Parameters, so
        // DocumentText gives the expected surroundings.
        ASSERT_TRUE(doc.Load("<Murko><Effect><Globals/><Parameters><p><Default v0=\"0\"/></p>"
                             "</Parameters></Effect></Murko>"));
        c.write(doc);
        EXPECT_EQ(Saved(doc), DocumentText(c.params));
    }
}

} // namespace
