/*
 * Lists the files matching a wildcard on Windows. FindFirstFileA does the matching on the whole
 * pattern, and the folder part is turned into an absolute m_strRoot only so that GetFilePath can
 * build full paths. CState holds the search handle and the data of the current entry. bValid says
 * whether that data belongs to a real match, and Close clears it at the end of the search.
 */
#include "platform/file_finder.h"

#include <windows.h>

#include <vector>

struct CFileFinder::CState
{
    HANDLE hFind = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAA data{};
    bool bValid = false;
};

std::string MakeAbsoluteFolder(const std::string& strFolder)
{
    std::vector<char> buffer(MAX_PATH * 4);
    const DWORD n = GetFullPathNameA(strFolder.empty() ? "." : strFolder.c_str(),
                                     static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    // A return of 0 means failure, and a value at or above the buffer size means the buffer was
    // too small; both give back the folder as passed.
    if (n == 0 || n >= buffer.size())
        return strFolder;
    return std::string(buffer.data(), n);
}

CFileFinder::CFileFinder() : m_pState(new CState) {}

CFileFinder::~CFileFinder()
{
    Close();
}

void CFileFinder::Close()
{
    if (m_pState->hFind != INVALID_HANDLE_VALUE)
        FindClose(m_pState->hFind);
    m_pState->hFind = INVALID_HANDLE_VALUE;
    m_pState->bValid = false;
}

bool CFileFinder::FindFirst(const std::string& strPattern)
{
    Close();
    // ':' counts as a separator, so "C:*.txt" gives folder "C:", which GetFullPathNameA resolves
    // to the current folder of that drive.
    const size_t nSep = strPattern.find_last_of("\\/:");
    std::string strFolder =
        nSep == std::string::npos ? std::string(".") : strPattern.substr(0, nSep + 1);
    // "C:\" and "\" keep their separator; any other trailing one is dropped.
    if (strFolder.size() > 1 && (strFolder.back() == '\\' || strFolder.back() == '/') &&
        strFolder[strFolder.size() - 2] != ':')
        strFolder.pop_back();
    m_strRoot = MakeAbsoluteFolder(strFolder);
    m_pState->hFind = FindFirstFileA(strPattern.c_str(), &m_pState->data);
    m_pState->bValid = m_pState->hFind != INVALID_HANDLE_VALUE;
    // The first match, when there is one, is already loaded into data.
    return m_pState->bValid;
}

bool CFileFinder::FindNext()
{
    if (m_pState->hFind == INVALID_HANDLE_VALUE)
        return false;
    if (!FindNextFileA(m_pState->hFind, &m_pState->data))
    {
        Close();
        return false;
    }
    return true;
}

std::string CFileFinder::GetFileName() const
{
    // Empty once the search has ended or failed.
    return m_pState->bValid ? std::string(m_pState->data.cFileName) : std::string();
}

std::string CFileFinder::GetFilePath() const
{
    if (!m_strRoot.empty() && (m_strRoot.back() == '\\' || m_strRoot.back() == '/'))
        return m_strRoot + GetFileName();
    return m_strRoot + PATH_SEPARATOR + GetFileName();
}

bool CFileFinder::IsDirectory() const
{
    // Read from the search data, without another query to the file system.
    return m_pState->bValid && (m_pState->data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CFileFinder::IsDots() const
{
    const std::string strName = GetFileName();
    return strName == "." || strName == "..";
}
