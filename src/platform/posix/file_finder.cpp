/*
 * Lists the entries of a folder whose names match a file-name wildcard, on POSIX. FindFirst splits
 * the pattern at its last separator into a folder and a wildcard. It makes the folder absolute in
 * m_strRoot, opens it, and calls FindNext. FindNext reads entries until one matches and keeps its
 * name in CState, which GetFilePath joins to m_strRoot. A failed open, or reaching the end of the
 * listing, closes the folder, and after that FindNext returns false.
 */
#include "platform/file_finder.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

struct CFileFinder::CState
{
    // Open listing, or null before FindFirst and after the end.
    DIR* pDir = nullptr;
    std::string strWildcard;
    // Name of the current match, cleared by Close.
    std::string strName;
};

namespace
{

// "*.*" means every entry, as on Windows, also names without a dot.
bool MatchesWildcard(const std::string& strWildcard, const std::string& strName)
{
    if (strWildcard == "*.*" || strWildcard == "*")
        return true;
    // With flags 0, "*" also matches names that start with a dot, "." and ".." included, so
    // callers rely on IsDots to skip them.
    return fnmatch(strWildcard.c_str(), strName.c_str(), 0) == 0;
}

} // namespace

std::string MakeAbsoluteFolder(const std::string& strFolder)
{
    // An absolute folder is returned as given.
    if (!strFolder.empty() && strFolder[0] == PATH_SEPARATOR)
        return strFolder;
    std::vector<char> cwd(4096);
    // When the working folder cannot be read, the relative folder is returned unchanged.
    if (getcwd(cwd.data(), cwd.size()) == nullptr)
        return strFolder;
    std::string strAbsolute(cwd.data());
    if (strFolder.empty() || strFolder == ".")
        return strAbsolute;
    // With a working folder of "/home/u", "data" becomes "/home/u/data", while the root "/"
    // already ends in its separator and gets none added.
    if (strAbsolute.back() != PATH_SEPARATOR)
        strAbsolute += PATH_SEPARATOR;
    return strAbsolute + strFolder;
}

CFileFinder::CFileFinder() : m_pState(new CState) {}

CFileFinder::~CFileFinder()
{
    // Closes any listing still open when the finder goes away.
    Close();
}

void CFileFinder::Close()
{
    if (m_pState->pDir != nullptr)
        closedir(m_pState->pDir);
    m_pState->pDir = nullptr;
    m_pState->strName.clear();
}

bool CFileFinder::FindFirst(const std::string& strPattern)
{
    // Ends any earlier search, so one finder can run several searches one after another.
    Close();
    const size_t nSep = strPattern.rfind(PATH_SEPARATOR);
    std::string strFolder =
        nSep == std::string::npos ? std::string(".") : strPattern.substr(0, nSep + 1);
    m_pState->strWildcard = nSep == std::string::npos ? strPattern : strPattern.substr(nSep + 1);
    // Keep the separator of a root folder, drop any other trailing one.
    if (strFolder.size() > 1 && strFolder.back() == PATH_SEPARATOR)
        strFolder.pop_back();
    // Kept so that GetFilePath can rebuild full paths of matches.
    m_strRoot = MakeAbsoluteFolder(strFolder);
    m_pState->pDir = opendir(m_strRoot.c_str());
    if (m_pState->pDir == nullptr)
        return false;
    // The first match is read right away, so a folder without matches makes FindFirst return
    // false.
    return FindNext();
}

bool CFileFinder::FindNext()
{
    if (m_pState->pDir == nullptr)
        return false;
    while (dirent* pEntry = readdir(m_pState->pDir))
    {
        if (MatchesWildcard(m_pState->strWildcard, pEntry->d_name))
        {
            m_pState->strName = pEntry->d_name;
            return true;
        }
    }
    // No more matches: closing here makes later FindNext calls return false at once.
    Close();
    return false;
}

std::string CFileFinder::GetFileName() const
{
    return m_pState->strName;
}

std::string CFileFinder::GetFilePath() const
{
    if (!m_strRoot.empty() && m_strRoot.back() == PATH_SEPARATOR)
        return m_strRoot + m_pState->strName;
    return m_strRoot + PATH_SEPARATOR + m_pState->strName;
}

bool CFileFinder::IsDirectory() const
{
    struct stat st;
    // lstat does not follow links, so a symbolic link to a folder does not count as a directory.
    return lstat(GetFilePath().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CFileFinder::IsDots() const
{
    return m_pState->strName == "." || m_pState->strName == "..";
}
