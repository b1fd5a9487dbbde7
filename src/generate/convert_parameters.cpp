/*
 * Rewrites the parameter values of a settings file's XML payload from a legacy preset's data
 * block. ConvertParameters parses the payload with CFxXmlDoc and the block with CFxData. It then
 * runs CParamConverter::Convert for every parameter position of the document. Convert maps each
 * position to a legacy id through kLegacyIds and reads the type and UI attributes to pick one
 * Convert* method. That method reads texts from CFxData and writes constants or keys into the
 * document by parameter name. The edited document replaces the payload in place when it fits.
 */
#include "generate/convert_parameters.h"

#include "generate/convert_tables.h"
#include "generate/fx_xml_doc.h"
#include "legacy/fx_data.h"
#include "legacy/fx_defs.h"
#include "legacy/fx_param.h"
#include "legacy/value_text.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

// Caps how many vector components or Default attributes are converted.
constexpr int FX_MAX_COLUMNS = 4;
// Stop 2's colour takes bytes 28 to 31, the last ones read.
constexpr int FX_GRADIENT_VALUE_SIZE = 32; // three stops behind 8 unread bytes

// "%.3f" with every integer digit, however large the legacy value.
std::string Format(double dValue)
{
    return FormatReal(dValue);
}

// atof, whatever the C locale: the texts always carry a full stop. Under the
// "C" locale it is atof itself.
double ParseReal(const std::string& strText)
{
    // from_chars ignores the locale, so under a decimal comma "1.5" still gives 1.5, where atof
    // would stop at the full stop.
    if (std::strcmp(std::localeconv()->decimal_point, ".") == 0)
        return std::atof(strText.c_str());
    const char* p = strText.c_str();
    const char* const pEnd = p + strText.size();
    // Leading whitespace and a single '+' are skipped as atof skips them, because from_chars
    // accepts neither; in "+-1" the '+' stays, so the parse fails to 0, as atof also gives.
    while (p < pEnd && *p != '\0' && std::strchr(" \t\n\v\f\r", *p) != nullptr)
        ++p;
    if (p < pEnd && *p == '+' && (p + 1 == pEnd || p[1] != '-'))
        ++p;
    double dValue = 0.0;
    return std::from_chars(p, pEnd, dValue).ec == std::errc() ? dValue : 0.0;
}

int ClampKeys(int nKeys)
{
    return nKeys > FX_MAX_KEYS ? FX_MAX_KEYS : nKeys;
}

// The six texts of one key, in the order the XML layer stores them.
struct CKeyTexts
{
    std::string strV, strT, strKbX, strKbY, strKaX, strKaY;
};

// Convert stores the id, node and name of the current parameter in the members below for the
// helpers and Convert* methods, so these only make sense within one Convert call.
class CParamConverter
{
public:
    CParamConverter(CFxData& data, CFxXmlDoc& doc) : m_data(data), m_doc(doc) {}

    void Convert(int nPosition);

private:
    void WriteKey(int nComponent, int nKey, const CKeyTexts& k)
    {
        m_doc.SetParamKey(m_strName.c_str(), nComponent, nKey, k.strV.c_str(), k.strT.c_str(),
                          k.strKbX.c_str(), k.strKbY.c_str(), k.strKaX.c_str(), k.strKaY.c_str());
    }
    void WriteConstant(int nComponent, const std::string& strValue)
    {
        m_doc.SetParamValue(m_strName.c_str(), nComponent, strValue.c_str());
    }
    bool GetKeyText(int nOffset, int nKey, CKeyTexts& k) const
    {
        return m_data.GetKeyText(m_nId, nOffset, nKey, &k.strV, &k.strT, &k.strKbX, &k.strKbY,
                                 &k.strKaX, &k.strKaY) != 0;
    }
    std::string ChildText(const char* pszChild) const
    {
        std::string strText;
        m_doc.GetText(m_doc.GetChild(m_node, pszChild), &strText);
        return strText;
    }

    void ConvertPlain();
    void ConvertTinctPath();
    void ConvertGradient();
    void ConvertColor(int nColumns);
    void ConvertPoint();
    void ConvertNumeric(int nColumns, unsigned int nDivisor);

    CFxData& m_data;
    CFxXmlDoc& m_doc;
    unsigned int m_nId = 0;
    pugi::xml_node m_node;
    std::string m_strName;
};

void CParamConverter::Convert(int nPosition)
{
    // Positions outside the tables, and those whose legacy id is 0 or past the table, are left as
    // the document has them.
    if (nPosition < 0 || nPosition >= FX_CONVERT_POSITIONS)
        return;
    m_nId = kLegacyIds[nPosition];
    if (m_nId == 0 || m_nId >= FX_CONVERT_POSITIONS)
        return;
    m_node = m_doc.GetParam(nPosition);
    m_strName.clear();
    m_doc.GetName(m_node, &m_strName);
    // Every write addresses the parameter by name, so a parameter without one cannot be written.
    if (m_strName.empty())
        return;

    std::string strType, strClass, strColumns;
    m_doc.GetAttribute(m_node, "Type", &strType);
    m_doc.GetAttribute(m_node, "Class", &strClass);

    // A legacy parameter missing from the preset clears the new one's data. Gradient ids are
    // exempt, because ConvertGradient reads them all from the one FX_LEGACY_GRADIENT_ID parameter.
    if (m_nId < FX_GRADIENT_COLOR1 && m_data.FindParam(m_nId) == nullptr)
    {
        m_doc.ClearParamData(m_strName.c_str());
        return;
    }

    int nColumns = 1;
    if (strClass == "vector" && m_doc.GetAttribute(m_node, "Columns", &strColumns) &&
        !strColumns.empty())
    {
        // A Columns text that is not a number gives 0; ConvertNumeric then writes nothing and
        // ConvertColor returns.
        nColumns = std::atoi(strColumns.c_str());
        if (nColumns > FX_MAX_COLUMNS)
            nColumns = FX_MAX_COLUMNS;
    }
    const std::string strUiType = ChildText("UIType");

    // Type, UIType and UIControl pick the method; any other combination, such as an int slider,
    // leaves the parameter unchanged.
    if (m_nId >= FX_GRADIENT_COLOR1 && m_nId <= FX_GRADIENT_POSITION3)
        ConvertGradient();
    else if (strType == "int")
    {
        if (strUiType == "option" || strUiType == "menu")
            ConvertPlain();
        else if (strUiType == "ctinct")
            ConvertTinctPath();
    }
    else if (strType == "float")
    {
        if (strUiType == "color")
            ConvertColor(nColumns);
        else if (strUiType == "slider" || strUiType == "angle")
        {
            const pugi::xml_node control = m_doc.GetChild(m_node, "UIControl");
            const std::string strControl = ChildText("UIControl");
            // Two-column sliders shown as a point or an offset keep their raw values; every other
            // slider or angle is divided by the divisor for its position.
            if (nColumns == 2 && control && (strControl == "point" || strControl == "offset"))
                ConvertPoint();
            else
                ConvertNumeric(nColumns, kValueDivisors[nPosition]);
        }
    }
}

void CParamConverter::ConvertPlain()
{
    // Options and menu indexes go over unchanged; their animation does not.
    std::string strText;
    if (m_data.GetValueText(m_nId, 0, &strText))
        WriteConstant(0, strText);
}

void CParamConverter::ConvertTinctPath()
{
    static const std::string kOldFolder = "<TWFolder>";
    static const std::string kNewFolder = "<TFFolder>";
    // The number of Default attributes gives the number of components, at most four.
    int nCount = m_doc.GetAttributeCount(m_doc.GetChild(m_node, "Default"));
    if (nCount > FX_MAX_COLUMNS)
        nCount = FX_MAX_COLUMNS;
    for (int c = 0; c < nCount; ++c)
    {
        // A failed read leaves "0", which is written all the same.
        std::string strText;
        m_data.GetValueText(m_nId, c, &strText);
        // n steps past each inserted marker so the new text is not searched again:
        // "a<TWFolder>b<TWFolder>" becomes "a<TFFolder>b<TFFolder>".
        for (size_t n = 0; (n = strText.find(kOldFolder, n)) != std::string::npos;
             n += kNewFolder.size())
            strText.replace(n, kOldFolder.size(), kNewFolder);
        WriteConstant(c, strText);
    }
}

void CParamConverter::ConvertGradient()
{
    const CFxParam* pGradient = m_data.FindParam(FX_LEGACY_GRADIENT_ID);
    const unsigned char* pValue = pGradient != nullptr ? pGradient->GetKeyData(0) : nullptr;
    // A value too short for three stops leaves all six at their defaults
    // rather than reading past it.
    if (pValue == nullptr || pGradient->GetValueSize() < FX_GRADIENT_VALUE_SIZE)
    {
        m_doc.ClearParamData(m_strName.c_str());
        return;
    }
    // Even offsets from FX_GRADIENT_COLOR1 are a stop's colour and odd offsets its position:
    // offset 3 is stop 1's position, at bytes 16 to 19.
    const unsigned int nStop = (m_nId - FX_GRADIENT_COLOR1) / 2;
    if ((m_nId - FX_GRADIENT_COLOR1) % 2 == 0)
    {
        const unsigned char* pColor = pValue + 12 + 8 * nStop;
        for (int c = 0; c < 4; ++c)
            WriteConstant(c, Format(pColor[c] / 255.0));
    }
    else
    {
        const unsigned char* pPosition = pValue + 8 + 8 * nStop;
        // The float is assembled little-endian byte by byte and copied with memcpy, so the result
        // depends neither on host byte order nor on alignment.
        const uint32_t nBits = uint32_t(pPosition[0]) | uint32_t(pPosition[1]) << 8 |
                               uint32_t(pPosition[2]) << 16 | uint32_t(pPosition[3]) << 24;
        float fPosition;
        static_assert(sizeof(fPosition) == sizeof(nBits), "IEEE single");
        std::memcpy(&fPosition, &nBits, sizeof(fPosition));
        WriteConstant(0, Format(fPosition));
    }
}

void CParamConverter::ConvertColor(int nColumns)
{
    int nChannels = 0;
    if (nColumns == 3)
        nChannels = 3;
    else if (nColumns == 4)
    {
        // An RGB control shows no alpha: the fourth channel is dropped.
        std::string strControl = ChildText("UIControl");
        // The check ignores case, so "rgb" and "RGB" both give three channels; a missing UIControl
        // gives four.
        for (char& ch : strControl)
            if (ch >= 'a' && ch <= 'z')
                ch = static_cast<char>(ch - 'a' + 'A');
        nChannels = m_doc.GetChild(m_node, "UIControl") && strControl == "RGB" ? 3 : 4;
    }
    else
        return;

    m_doc.ClearParamData(m_strName.c_str());
    // Animation and the key count come from the first channel alone; a channel key that fails to
    // read is skipped while the others are still written.
    if (m_data.IsAnimatedAt(m_nId, 0))
    {
        const int nKeys = ClampKeys(m_data.GetKeyCountAt(m_nId, 0));
        for (int k = 0; k < nKeys; ++k)
            for (int c = 0; c < nChannels; ++c)
            {
                CKeyTexts t;
                if (m_data.GetChannelKeyText(m_nId, c, k, &t.strV, &t.strT, &t.strKbX, &t.strKbY,
                                             &t.strKaX, &t.strKaY))
                    WriteKey(c, k, t);
            }
        return;
    }
    for (int c = 0; c < nChannels; ++c)
    {
        std::string strText;
        if (m_data.GetChannelText(m_nId, c, &strText))
            WriteConstant(c, strText);
    }
}

void CParamConverter::ConvertPoint()
{
    // Runs on both components before the data is cleared and before any key is read.
    m_data.RefineEasedKeys(m_nId, 2);
    m_doc.ClearParamData(m_strName.c_str());
    if (m_data.IsAnimatedAt(m_nId, 0))
    {
        // The first component's keys set the count for both.
        const int nKeys = ClampKeys(m_data.GetKeyCountAt(m_nId, 0));
        for (int k = 0; k < nKeys; ++k)
            for (int c = 0; c < 2; ++c)
            {
                CKeyTexts t;
                if (GetKeyText(c, k, t))
                    WriteKey(c, k, t);
            }
        return;
    }
    for (int c = 0; c < 2; ++c)
    {
        std::string strText;
        if (m_data.GetValueText(m_nId, c, &strText))
            WriteConstant(c, strText);
    }
}

void CParamConverter::ConvertNumeric(int nColumns, unsigned int nDivisor)
{
    // A divisor of 0 counts as 1, so values pass unchanged instead of dividing by zero; with a
    // divisor of 100, "50" becomes "0.500".
    const double dDivisor = nDivisor != 0 ? double(nDivisor) : 1.0;
    m_data.RefineEasedKeys(m_nId, nColumns);
    for (int c = 0; c < nColumns; ++c)
    {
        // Whether a column is animated is read from column 0 for every column, while each column
        // uses its own key count.
        if (m_data.IsAnimatedAt(m_nId, 0))
        {
            const int nKeys = ClampKeys(m_data.GetKeyCountAt(m_nId, c));
            for (int k = 0; k < nKeys; ++k)
            {
                CKeyTexts t;
                if (!GetKeyText(c, k, t))
                    continue;
                t.strV = Format(ParseReal(t.strV) / dDivisor);
                WriteKey(c, k, t);
            }
        }
        else
        {
            std::string strText;
            if (m_data.GetValueText(m_nId, c, &strText))
                WriteConstant(c, Format(ParseReal(strText) / dDivisor));
        }
    }
}

} // namespace

int ConvertParameters(const unsigned char* pBlock, size_t nBlockSize, unsigned char* pPayload,
                      size_t nPayloadSize)
{
    // The payload must hold a NUL within its size before it is parsed as a C string; otherwise it
    // is left untouched.
    if (pPayload == nullptr || std::memchr(pPayload, 0, nPayloadSize) == nullptr)
        return 0;
    CFxXmlDoc doc;
    doc.Load(reinterpret_cast<const char*>(pPayload));
    CFxData data;
    if (pBlock != nullptr)
        data.Read(pBlock, nBlockSize);

    CParamConverter converter(data, doc);
    const int nParams = doc.GetParamCount();
    for (int p = 0; p < nParams; ++p)
        converter.Convert(p);

    std::string strText;
    doc.SaveToString(&strText);
    // The text and its terminator must fit the original buffer, so a 1000-byte buffer takes at
    // most 999 characters; a longer result leaves the payload as it was and returns 0.
    if (strText.size() + 1 > nPayloadSize)
        return 0;
    std::memcpy(pPayload, strText.c_str(), strText.size() + 1);
    return 1;
}
