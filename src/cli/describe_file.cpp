/*
 * Prints a readable dump of one preset file to a stream. InspectFile reads at most
 * FX_FILE_BUFFER_SIZE bytes and tells the two formats apart by their first bytes. It hands the
 * data to InspectSettings when the file opens with the banner text, or to InspectLegacy when the
 * word 1 sits at the legacy block offset. The legacy path parses the block with CFxData and lists
 * every parameter and key. The settings path prints header words at fixed offsets, then parses the
 * XML payload with CFxXmlDoc. The remaining helpers only format single values.
 */
#include "cli/describe_file.h"

#include "batch/settings_file.h"
#include "generate/fx_xml_doc.h"
#include "legacy/fx_data.h"
#include "legacy/fx_defs.h"
#include "legacy/fx_param.h"
#include "platform/file_io.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// vsnprintf cuts output longer than 511 characters and always ends it with a NUL, so long lines
// come back shortened rather than unterminated.
std::string Printf(const char* pszFormat, ...)
{
    char szText[512];
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(szText, sizeof(szText), pszFormat, args);
    va_end(args);
    return szText;
}

const char* TypeName(int nType)
{
    switch (nType)
    {
    case FX_TYPE_REAL:
        return "real";
    case FX_TYPE_UINT:
        return "unsigned";
    case FX_TYPE_TEXT:
        return "text";
    }
    return "none";
}

// Joins the names of set bits in the fixed order ease, time, real: a value with both FXP_HAS_EASE
// and FXP_HAS_TIME gives "ease, time". Other bits are not named, and no named bit gives "none".
std::string FlagNames(unsigned int nFlags)
{
    std::string strNames;
    for (const auto& [nBit, pszName] :
         {std::pair{FXP_HAS_EASE, "ease"}, {FXP_HAS_TIME, "time"}, {FXP_REAL, "real"}})
        if (nFlags & nBit)
            strNames += std::string(strNames.empty() ? "" : ", ") + pszName;
    return strNames.empty() ? "none" : strNames;
}

std::string ValueText(const CFxParam& param, int nKey)
{
    // A key without data prints as "?"; otherwise the type picks the format, so an unsigned 255
    // prints as "255 (0x000000FF)".
    const unsigned char* pValue = param.GetKeyData(nKey);
    if (pValue == nullptr)
        return "?";
    switch (param.GetType())
    {
    case FX_TYPE_REAL:
        return Printf("%.6g", param.GetKeyReal(nKey));
    case FX_TYPE_UINT:
        return Printf("%u (0x%08X)", param.GetKeyUint(nKey), param.GetKeyUint(nKey));
    case FX_TYPE_TEXT:
    {
        // A text value need not end in a NUL inside its fixed size, so the string stops at the
        // first NUL or at the full size.
        const size_t nSize = static_cast<size_t>(param.GetValueSize());
        const void* pNul = std::memchr(pValue, 0, nSize);
        const size_t nLength =
            pNul ? static_cast<size_t>(static_cast<const unsigned char*>(pNul) - pValue) : nSize;
        return "\"" + std::string(reinterpret_cast<const char*>(pValue), nLength) + "\"";
    }
    }
    return "?";
}

void InspectLegacy(const std::vector<unsigned char>& data, std::ostream& out)
{
    CFxData legacy;
    // InspectFile has padded data to the full buffer, so the size passed is always the buffer size
    // minus the offset, however short the file was.
    legacy.Read(data.data() + FX_LEGACY_BLOCK_OFFSET, data.size() - FX_LEGACY_BLOCK_OFFSET);
    out << "TinctWeaver 2.5 preset, " << legacy.GetParamCount() << " parameters\n";
    for (int i = 0; i < legacy.GetParamCount(); ++i)
    {
        const CFxParam* pParam = legacy.GetParam(i);
        if (pParam == nullptr)
            continue;
        const unsigned int nFlags = pParam->GetFlags();
        out << Printf("  parameter %u: %s, flags 0x%X (%s), value size %d, %d keys\n",
                      pParam->GetId(), TypeName(pParam->GetType()), nFlags,
                      FlagNames(nFlags).c_str(), pParam->GetValueSize(), pParam->GetKeyCount());
        for (int k = 0; k < pParam->GetKeyCount(); ++k)
        {
            std::string strLine = Printf("    key %d: value %s", k, ValueText(*pParam, k).c_str());
            // Times are shown only for animated parameters, and ease only when a parameter is both
            // animated and has ease.
            if (pParam->IsAnimated())
                strLine += Printf(", time %.6g", pParam->GetKeyTime(k));
            if (pParam->IsAnimated() && pParam->HasEase())
            {
                // The ease bytes print lowest first: 0x04030201 prints as "1 2 3 4".
                const unsigned int nEase = pParam->GetKeyEase(k);
                strLine += Printf(", ease %u %u %u %u", nEase & 0xFF, (nEase >> 8) & 0xFF,
                                  (nEase >> 16) & 0xFF, nEase >> 24);
            }
            // Longer plain values (a gradient) are shown byte by byte as well.
            if (pParam->GetType() != FX_TYPE_TEXT && pParam->GetValueSize() > 8 &&
                pParam->GetKeyData(k) != nullptr)
            {
                strLine += ", bytes";
                for (int b = 0; b < pParam->GetValueSize(); ++b)
                    strLine += Printf(" %02X", pParam->GetKeyData(k)[b]);
            }
            out << strLine << '\n';
        }
    }
}

// Texts of one value element: "v0=... v1=..." of Default, or the keys of Data.
std::string AttributeList(pugi::xml_node node)
{
    std::string strText;
    for (const pugi::xml_attribute attribute : node.attributes())
        strText +=
            std::string(strText.empty() ? "" : " ") + attribute.name() + "=" + attribute.value();
    return strText;
}

bool InspectSettings(const std::vector<unsigned char>& data, std::ostream& out)
{
    // The header words are all read before the payload is, so a file shorter than the header is
    // refused before any read.
    if (data.size() < FX_HEADER_END)
        return false;
    const unsigned char* p = data.data();
    // Header fields are little-endian 32-bit words; the words at unnamed offsets are printed only
    // as hex with their offset.
    const uint32_t nPayload = ReadLE32(p + FX_OFS_PAYLOAD_SIZE);
    out << "TinctWeaver 3 settings file\n";
    out << Printf("  magic: %s\n",
                  std::memcmp(p + FX_OFS_MAGIC, FX_MAGIC, 4) == 0 ? "EFX" : "(not EFX)");
    out << Printf("  block size: %u (file size %zu)\n", ReadLE32(p + FX_OFS_BLOCK_SIZE),
                  data.size());
    out << Printf("  flags: 0x%X\n", ReadLE32(p + FX_OFS_FLAGS));
    for (size_t nOffset : {44u, 48u, 52u, 56u, 60u})
        out << Printf("  field at %zu: 0x%X\n", nOffset, ReadLE32(p + nOffset));
    out << Printf("  effect checksum: %u\n", ReadLE32(p + FX_OFS_CHECKSUM));
    for (size_t nOffset : {68u, 72u})
        out << Printf("  field at %zu: 0x%X\n", nOffset, ReadLE32(p + nOffset));
    out << Printf("  payload length: %u and %u\n", nPayload, ReadLE32(p + FX_OFS_PAYLOAD_SIZE2));
    out << Printf("  trailing-block length: %u\n", ReadLE32(p + FX_OFS_TRAILER_SIZE));
    for (size_t nOffset : {88u, 92u})
        out << Printf("  field at %zu: 0x%X\n", nOffset, ReadLE32(p + nOffset));
    const char* pszPath = reinterpret_cast<const char*>(p + FX_OFS_EFFECT_PATH);
    // The path field has a fixed size and need not end in a NUL, so strnlen stops at
    // FX_EFFECT_PATH_SIZE.
    out << "  effect path: " << std::string(pszPath, strnlen(pszPath, FX_EFFECT_PATH_SIZE)) << '\n';

    // The payload is read only as far as the file and its length field both reach.
    if (nPayload == 0 || FX_HEADER_END + size_t(nPayload) > data.size())
    {
        out << "  payload: length field outside the file\n";
        return false;
    }
    // One byte less than the length field is taken: a length of 5 gives the 4 bytes after
    // FX_HEADER_END, and the zero check above keeps nPayload - 1 from wrapping.
    const std::string strXml(reinterpret_cast<const char*>(p + FX_HEADER_END), nPayload - 1);
    CFxXmlDoc doc;
    if (!doc.Load(strXml.c_str()))
    {
        out << "  payload: not a readable XML document\n";
        return false;
    }
    out << "  parameters: " << doc.GetParamCount() << '\n';
    for (int i = 0; i < doc.GetParamCount(); ++i)
    {
        const pugi::xml_node param = doc.GetParam(i);
        std::string strName;
        doc.GetName(param, &strName);
        // If GetChild gives a null node, pugixml lists no attributes or children for it, so such a
        // parameter prints an empty default and no components.
        out << "    " << strName << ": default " << AttributeList(doc.GetChild(param, "Default"))
            << '\n';
        for (const pugi::xml_node component : doc.GetChild(param, "Data").children())
        {
            // A component is marked "keys:" only when HaveKeys is exactly "true"; each child
            // element then prints on its own line with its attributes.
            out << "      " << component.name()
                << (std::strcmp(component.attribute("HaveKeys").value(), "true") == 0 ? " keys:"
                                                                                      : ":")
                << '\n';
            for (const pugi::xml_node key : component.children())
                out << "        " << key.name() << ' ' << AttributeList(key) << '\n';
        }
    }
    return true;
}

} // namespace

// The file is read once and closed before the format is decided. The path and a colon are printed
// first, so every result starts with the path, even "not a TinctWeaver settings file".
bool InspectFile(const std::string& strPath, std::ostream& out)
{
    // Both kinds fit in the 64 KB the converter reads; more is not looked at.
    std::vector<unsigned char> data(FX_FILE_BUFFER_SIZE);
    std::FILE* pFile = OpenFile(strPath, "rb");
    if (pFile == nullptr)
    {
        out << "Error opening " << strPath << '\n';
        return false;
    }
    // fread returns the count it read, so data shrinks to the file's length, or stays at the
    // buffer size for longer files.
    data.resize(std::fread(data.data(), 1, data.size(), pFile));
    std::fclose(pFile);

    out << strPath << ": ";
    if (data.size() >= 18 && std::memcmp(data.data(), FX_BANNER_TEXT, 18) == 0)
        return InspectSettings(data, out);
    if (data.size() >= FX_LEGACY_BLOCK_OFFSET + 4 &&
        ReadLE32(data.data() + FX_LEGACY_BLOCK_OFFSET) == 1)
    {
        data.resize(FX_FILE_BUFFER_SIZE, 0); // a short file reads as zeros behind its end
        InspectLegacy(data, out);
        return true;
    }
    out << "not a TinctWeaver settings file\n";
    return false;
}
