/*
 * Walks a folder for CFxFileEnum. It lists the folder's entries, recurses into subfolders up to
 * the given depth while tracking the relative path in m_strSubfolder, and hands every file whose
 * name ends with a registered extension to ConvertFile. Subfolders are processed before the
 * folder's own files. The summary text and its delivery to the report are here too.
 */
#include "batch/fx_file_enum.h"

#include "batch/settings_file.h"
#include "platform/file_finder.h"
#include "platform/path_separator.h"
#include "platform/text_compare.h"

#include <cstdio>

namespace
{

// The search cannot start for a pattern this long (the Windows path limit),
// on every platform alike.
constexpr size_t FX_MAX_PATTERN = 260;

// True when the last character (not a trail byte) of the text is the separator.
bool EndsWithSeparator(const std::string& strPath)
{
    bool bLast = false;
    for (size_t i = 0; i < strPath.size(); ++i)
    {
        // A lead byte is taken together with its trail byte, so a trail byte equal to the
        // separator does not count.
        bLast = strPath[i] == PATH_SEPARATOR;
        if (IsLeadByte(strPath[i]))
            ++i;
    }
    return bLast;
}

std::string LastComponent(const std::string& strPath)
{
    const size_t nSep = strPath.rfind(PATH_SEPARATOR);
    return nSep == std::string::npos ? strPath : strPath.substr(nSep + 1);
}

} // namespace

CFxFileEnum::CFxFileEnum(const unsigned char* pTemplate, unsigned int nTemplateSize)
    : m_nTemplateSize(nTemplateSize)
{
    // A null pointer or a zero size leaves no template, and ConvertFile then skips every file.
    if (pTemplate != nullptr && nTemplateSize != 0)
        m_pTemplate = pTemplate;
}

CFxFileEnum::~CFxFileEnum() = default;

void CFxFileEnum::SetTargetFolder(const std::string& strFolder)
{
    m_strTargetFolder = strFolder;
}

void CFxFileEnum::AddExtension(const std::string& strExtension)
{
    m_aExtensions.Add(strExtension);
}

std::string CFxFileEnum::MakeSearchPattern(const std::string& strFolder)
{
    std::string strPattern = strFolder;
    if (!EndsWithSeparator(strPattern))
        strPattern += PATH_SEPARATOR;
    return strPattern + "*.*";
}

void CFxFileEnum::EnumFolder(const std::string& strFolder, int nDepth, bool bSort)
{
    CSortStringArray aFolders;
    CSortStringArray aFiles;
    const std::string strPattern = MakeSearchPattern(strFolder);
    // A pattern at or over the limit lists nothing, but the recursion step and the file step still
    // run on the empty lists.
    if (strPattern.size() < FX_MAX_PATTERN)
    {
        CFileFinder finder;
        for (bool bMore = finder.FindFirst(strPattern); bMore; bMore = finder.FindNext())
        {
            if (finder.IsDots())
                continue;
            if (finder.IsDirectory())
            {
                // At depth 0 subfolders are ignored, so the walk stops there.
                if (nDepth > 0)
                    aFolders.Add(finder.GetFilePath());
            }
            else
                aFiles.Add(finder.GetFilePath());
        }
    }
    if (bSort)
    {
        aFolders.Sort();
        aFiles.Sort();
    }

    for (const std::string& strSubfolder : aFolders)
    {
        const size_t nKeep = m_strSubfolder.size();
        // The subfolder's name and a separator are appended for the recursion and trimmed back
        // afterwards, so each sibling starts from the same prefix.
        m_strSubfolder += LastComponent(strSubfolder) + PATH_SEPARATOR;
        EnumFolder(strSubfolder, nDepth - 1, bSort);
        m_strSubfolder.resize(nKeep);
    }

    for (const std::string& strFile : aFiles)
    {
        // Only the end of the path counts: "c.twf.bak" and "ctwf" are no presets.
        const std::string strUpper = UpperCase(strFile);
        bool bMatch = false;
        for (const std::string& strExtension : m_aExtensions)
        {
            // Case is ignored by comparing upper-cased copies of both sides.
            const std::string strUpperExt = UpperCase(strExtension);
            if (strUpper.size() >= strUpperExt.size() &&
                strUpper.compare(strUpper.size() - strUpperExt.size(), strUpperExt.size(),
                                 strUpperExt) == 0)
                bMatch = true;
        }
        if (bMatch)
            ConvertFile(strFile);
    }
}

std::string CFxFileEnum::FormatSummary(int nFound, int nConverted)
{
    char szText[128];
    // snprintf cuts the text to fit the 128-byte buffer.
    std::snprintf(szText, sizeof(szText), "%d TinctWeaver 2.5 files found, %d converted.", nFound,
                  nConverted);
    return szText;
}

void CFxFileEnum::ShowSummary()
{
    if (m_pReport != nullptr)
        m_pReport->OnSummary(FormatSummary(m_nFound, m_nConverted), m_nFound, m_nConverted);
}
