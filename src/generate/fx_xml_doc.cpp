/*
 * Keeps a settings document as a pugixml tree and caches handles to its Murko, Effect, Globals and
 * Parameters elements, which EnsureSkeleton finds or creates after construction and after every
 * Load. Reads walk Parameters by index or name. Writes go through find-or-append helpers, so each
 * parameter, Data, v<n> and Key<n> element exists once and repeated writes overwrite attributes in
 * place. SaveToString serialises the tree and then rewrites each ">" inside a double-quoted
 * attribute value as "&gt;".
 */
#include "generate/fx_xml_doc.h"

#include "generate/xml_string_writer.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace
{

// Name of the per-parameter element that holds the v<component> children; ClearParamData removes
// it to drop all values and keys at once.
const char* const DATA_ELEMENT = "Data";

bool IsEmptyName(const char* pszName)
{
    return pszName == nullptr || *pszName == '\0';
}

// Element children only: processing instructions carry names too.
pugi::xml_node FirstChildElement(pugi::xml_node parent, const char* pszName)
{
    // Linear scan; pszName must not be null, which the public callers ensure by checking
    // IsEmptyName first or by passing literals.
    for (pugi::xml_node child : parent.children())
    {
        if (child.type() == pugi::node_element && std::strcmp(child.name(), pszName) == 0)
        {
            return child;
        }
    }
    return pugi::xml_node();
}

// Reuses the first element of that name so repeated writes never duplicate.
pugi::xml_node FindOrAppendChild(pugi::xml_node parent, const char* pszName)
{
    pugi::xml_node child = FirstChildElement(parent, pszName);
    if (!child)
    {
        child = parent.append_child(pszName);
    }
    return child;
}

void SetAttribute(pugi::xml_node node, const char* pszName, const char* pszValue)
{
    // An existing attribute is overwritten rather than appended, so a key written twice keeps one
    // V, one T and so on, in their first order.
    pugi::xml_attribute attr = node.attribute(pszName);
    if (!attr)
    {
        attr = node.append_attribute(pszName);
    }
    attr.set_value(pszValue);
}

// The library escapes "&", "<" and the double quote in attribute values but
// leaves ">" as it is; the settings files carry it as "&gt;" there too, as in
// text. Markup that is not a tag (comments, CDATA, processing instructions,
// a document type) is copied untouched; text never holds a raw "<".
std::string EscapeGreaterInAttributes(const std::string& strXml)
{
    // Order matters: "<!--" and "<![CDATA[" must be tried before the bare "<!", which would
    // otherwise end a comment or CDATA section at its first ">".
    static const struct
    {
        const char* pszOpen;
        const char* pszClose;
    } kVerbatim[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};

    std::string strOut;
    strOut.reserve(strXml.size() + 64);
    size_t i = 0;
    while (i < strXml.size())
    {
        if (strXml[i] != '<')
        {
            strOut += strXml[i++];
            continue;
        }
        bool bVerbatim = false;
        for (const auto& v : kVerbatim)
        {
            if (strXml.compare(i, std::strlen(v.pszOpen), v.pszOpen) == 0)
            {
                size_t nEnd = strXml.find(v.pszClose, i + std::strlen(v.pszOpen));
                // An unclosed construct is copied through to the end of the text; for "<!-- a > b
                // -->" the whole comment is copied, its ">" included.
                nEnd = (nEnd == std::string::npos) ? strXml.size() : nEnd + std::strlen(v.pszClose);
                strOut.append(strXml, i, nEnd - i);
                i = nEnd;
                bVerbatim = true;
                break;
            }
        }
        if (bVerbatim)
        {
            continue;
        }
        // A tag: a ">" inside a quoted value is data, the first one outside
        // quotes ends the tag.
        bool bInValue = false;
        for (; i < strXml.size(); ++i)
        {
            const char c = strXml[i];
            // Attribute values are written in double quotes, so each quote switches between inside
            // and outside a value; <a b="x>y"> becomes <a b="x&gt;y">.
            if (c == '"')
            {
                bInValue = !bInValue;
            }
            else if (c == '>' && bInValue)
            {
                strOut += "&gt;";
                continue;
            }
            strOut += c;
            if (c == '>')
            {
                // Step past the closing ">" here, because the break skips the loop's own
                // increment.
                ++i;
                break;
            }
        }
    }
    return strOut;
}

} // namespace

CFxXmlDoc::CFxXmlDoc()
{
    EnsureSkeleton();
}

CFxXmlDoc::~CFxXmlDoc() = default;

bool CFxXmlDoc::Load(const char* pszText)
{
    if (pszText == nullptr)
    {
        return false;
    }
    // Loading replaces the whole tree, so the cached handles no longer point into it;
    // EnsureSkeleton finds them again, adding any skeleton element the text lacks, whether or not
    // the parse succeeded.
    pugi::xml_parse_result result = m_doc.load_string(pszText, pugi::parse_default);
    EnsureSkeleton();
    return static_cast<bool>(result);
}

void CFxXmlDoc::EnsureSkeleton()
{
    m_root = FindOrAppendChild(m_doc, "Murko");
    m_effect = FindOrAppendChild(m_root, "Effect");
    m_globals = FindOrAppendChild(m_effect, "Globals");
    m_params = FindOrAppendChild(m_effect, "Parameters");
}

int CFxXmlDoc::GetParamCount() const
{
    int nCount = 0;
    // Counts every child node, comments and text included, so this count and the indices of
    // GetParam can differ from the number of parameter elements.
    for (pugi::xml_node child = m_params.first_child(); child; child = child.next_sibling())
    {
        ++nCount;
    }
    return nCount;
}

pugi::xml_node CFxXmlDoc::GetParam(int nIndex) const
{
    if (nIndex < 0)
    {
        return pugi::xml_node();
    }
    pugi::xml_node child = m_params.first_child();
    for (int i = 0; i < nIndex && child; ++i)
    {
        child = child.next_sibling();
    }
    return child;
}

pugi::xml_node CFxXmlDoc::GetChild(pugi::xml_node node, const char* pszName) const
{
    if (!node || IsEmptyName(pszName))
    {
        return pugi::xml_node();
    }
    return FirstChildElement(node, pszName);
}

bool CFxXmlDoc::GetName(pugi::xml_node node, std::string* pOut) const
{
    if (!node || pOut == nullptr)
    {
        return false;
    }
    *pOut = node.name();
    return true;
}

bool CFxXmlDoc::GetText(pugi::xml_node node, std::string* pOut) const
{
    if (!node || pOut == nullptr)
    {
        return false;
    }
    *pOut = node.child_value();
    return true;
}

bool CFxXmlDoc::GetAttribute(pugi::xml_node node, const char* pszName, std::string* pOut) const
{
    if (!node || IsEmptyName(pszName) || pOut == nullptr)
    {
        return false;
    }
    pugi::xml_attribute attr = node.attribute(pszName);
    if (!attr)
    {
        return false;
    }
    *pOut = attr.value();
    return true;
}

int CFxXmlDoc::GetAttributeCount(pugi::xml_node node) const
{
    int nCount = 0;
    for (pugi::xml_attribute attr = node.first_attribute(); attr; attr = attr.next_attribute())
    {
        ++nCount;
    }
    return nCount;
}

pugi::xml_node CFxXmlDoc::FindParam(const char* pszName) const
{
    return FirstChildElement(m_params, pszName);
}

pugi::xml_node CFxXmlDoc::FindOrAppendParam(const char* pszName)
{
    return FindOrAppendChild(m_params, pszName);
}

pugi::xml_node CFxXmlDoc::FindOrAppendComponent(const char* pszName, int nComponent)
{
    char szComponent[16];
    // "v", a sign and at most 10 digits fit the 16 bytes; component 2 of "Size" ends up at
    // Parameters / Size / Data / v2.
    std::snprintf(szComponent, sizeof(szComponent), "v%d", nComponent);
    pugi::xml_node data = FindOrAppendChild(FindOrAppendParam(pszName), DATA_ELEMENT);
    return FindOrAppendChild(data, szComponent);
}

bool CFxXmlDoc::ClearParamData(const char* pszName)
{
    if (IsEmptyName(pszName))
    {
        return false;
    }
    pugi::xml_node param = FindParam(pszName);
    if (!param)
    {
        m_params.append_child(pszName);
        return true;
    }
    pugi::xml_node data = FirstChildElement(param, DATA_ELEMENT);
    if (data)
    {
        // Removing Data drops every component with its keys, so later SetParamValue or SetParamKey
        // calls start from an empty Data.
        param.remove_child(data);
    }
    return true;
}

void CFxXmlDoc::SetParamValue(const char* pszName, int nComponent, const char* pszValue)
{
    if (IsEmptyName(pszName) || pszValue == nullptr)
    {
        return;
    }
    pugi::xml_node component = FindOrAppendComponent(pszName, nComponent);
    // Only Key0 is written; Key1 and later keys already under this component stay, so a parameter
    // that had keys needs ClearParamData first to lose them.
    SetAttribute(component, "HaveKeys", "false");
    SetAttribute(FindOrAppendChild(component, "Key0"), "V", pszValue);
}

void CFxXmlDoc::SetParamKey(const char* pszName, int nComponent, int nKey, const char* pszV,
                            const char* pszT, const char* pszKbX, const char* pszKbY,
                            const char* pszKaX, const char* pszKaY)
{
    if (IsEmptyName(pszName) || pszV == nullptr || pszT == nullptr || pszKbX == nullptr ||
        pszKbY == nullptr || pszKaX == nullptr || pszKaY == nullptr)
    {
        return;
    }
    pugi::xml_node component = FindOrAppendComponent(pszName, nComponent);
    // HaveKeys is set again on every key; the key is found by its name, so writing the same nKey
    // twice overwrites its six attributes.
    SetAttribute(component, "HaveKeys", "true");
    char szKey[16];
    std::snprintf(szKey, sizeof(szKey), "Key%d", nKey);
    pugi::xml_node key = FindOrAppendChild(component, szKey);
    SetAttribute(key, "V", pszV);
    SetAttribute(key, "T", pszT);
    SetAttribute(key, "KbX", pszKbX);
    SetAttribute(key, "KbY", pszKbY);
    SetAttribute(key, "KaX", pszKaX);
    SetAttribute(key, "KaY", pszKaY);
}

size_t CFxXmlDoc::SaveToString(std::string* pOut) const
{
    if (pOut == nullptr)
    {
        return 0;
    }
    xml_string_writer writer;
    // Tab indentation and default flags; the escape pass then runs over the whole text, the
    // declaration included.
    m_doc.save(writer, "\t", pugi::format_default, pugi::encoding_auto);
    *pOut = EscapeGreaterInAttributes(writer.result);
    return pOut->size();
}
