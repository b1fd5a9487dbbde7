#pragma once
#include <pugixml.hpp>

#include <cstddef>
#include <string>

// The parameter document of a settings file (Murko / Effect / Globals,
// Parameters) with the reads and the find-or-create writes that the parameter
// conversion needs. Null handles and null or empty names count as absent;
// nothing throws.
class CFxXmlDoc
{
public:
    // An empty document with the skeleton Murko / Effect / Globals, Parameters.
    CFxXmlDoc();
    ~CFxXmlDoc();

    CFxXmlDoc(const CFxXmlDoc&) = delete;
    CFxXmlDoc& operator=(const CFxXmlDoc&) = delete;

    // Replaces the document by the parse of a NUL-terminated UTF-8 text and
    // ensures the skeleton. True when the parse succeeded; null text: false,
    // nothing changed.
    bool Load(const char* pszText);

    // Number of child nodes of Parameters, of any kind.
    int GetParamCount() const;
    // Child node of Parameters at a 0-based index; null when out of range.
    pugi::xml_node GetParam(int nIndex) const;
    // First child element of node with that name; null when absent.
    pugi::xml_node GetChild(pugi::xml_node node, const char* pszName) const;
    // Element name ("" for nameless nodes). False, out untouched, for null arguments.
    bool GetName(pugi::xml_node node, std::string* pOut) const;
    // Text of the element's first character-data or CDATA child ("" without one).
    // False, out untouched, for null arguments.
    bool GetText(pugi::xml_node node, std::string* pOut) const;
    // Value of the named attribute. False, out untouched, when it is missing or
    // an argument is null or empty.
    bool GetAttribute(pugi::xml_node node, const char* pszName, std::string* pOut) const;
    // Number of attributes of the element; 0 for a null node.
    int GetAttributeCount(pugi::xml_node node) const;

    // Removes the parameter's first Data child; appends an empty parameter
    // element when none has that name. False only for a null or empty name.
    bool ClearParamData(const char* pszName);
    // Writes one component as a constant: Data / v<component> with HaveKeys
    // "false" and Key0 V = value, each level found or created.
    void SetParamValue(const char* pszName, int nComponent, const char* pszValue);
    // Writes one animation key: Data / v<component> with HaveKeys "true" and
    // Key<key> with V, T, KbX, KbY, KaX, KaY, each level found or created.
    void SetParamKey(const char* pszName, int nComponent, int nKey, const char* pszV,
                     const char* pszT, const char* pszKbX, const char* pszKbY, const char* pszKaX,
                     const char* pszKaY);

    // The whole document as text (one-tab indent, LF line ends, declaration
    // first); returns its length in bytes, 0 when out is null.
    size_t SaveToString(std::string* pOut) const;

private:
    void EnsureSkeleton();
    pugi::xml_node FindParam(const char* pszName) const;
    pugi::xml_node FindOrAppendParam(const char* pszName);
    pugi::xml_node FindOrAppendComponent(const char* pszName, int nComponent);

    pugi::xml_document m_doc;
    pugi::xml_node m_root;
    pugi::xml_node m_effect;
    pugi::xml_node m_globals;
    pugi::xml_node m_params;
};
