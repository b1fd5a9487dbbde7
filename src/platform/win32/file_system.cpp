/*
 * Thin wrappers over Windows calls for the module's file name, the drive roots, folder listing and
 * path lookups. Each returns false when its call fails or, for the first two, when the result does
 * not fit a fixed buffer.
 */
#include "platform/win32/file_system.h"

bool GetModuleFileNameString(std::string& strFileName)
{
    char szName[MAX_PATH + 1] = {};
    DWORD nLength = GetModuleFileNameA(nullptr, szName, MAX_PATH);
    // A length of MAX_PATH means the name was cut to fit the buffer.
    if (nLength == 0 || nLength >= MAX_PATH)
        return false; // failed or truncated
    strFileName.assign(szName, nLength);
    return true;
}

bool GetLogicalDriveRoots(std::vector<std::string>& aRoots)
{
    const DWORD DRIVE_BUFFER_SIZE = 128;
    char szRoots[DRIVE_BUFFER_SIZE] = {};
    // A return above the size passed is the size needed, so a longer list is rejected rather than
    // read in part.
    DWORD nLength = GetLogicalDriveStringsA(DRIVE_BUFFER_SIZE - 1, szRoots);
    if (nLength == 0 || nLength >= DRIVE_BUFFER_SIZE)
        return false;
    aRoots.clear();
    // The roots are zero-terminated strings in a row, ended by an empty one, which the zeroed
    // buffer guarantees.
    for (const char* p = szRoots; *p; p += lstrlenA(p) + 1)
        aRoots.emplace_back(p);
    return true;
}

bool EnumerateFolder(const std::string& strPattern,
                     const std::function<bool(const std::string&, bool)>& fnEntry)
{
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(strPattern.c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return false;
    // The destructor closes the search on every way out, including when fnEntry throws.
    struct CFindCloser
    {
        HANDLE m_hFind;
        ~CFindCloser() { FindClose(m_hFind); }
    } closer = {hFind};
    do
    {
        // When fnEntry returns false, the listing stops early and the result is still true.
        if (!fnEntry(fd.cFileName, (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0))
            break;
    } while (FindNextFileA(closer.m_hFind, &fd));
    return true;
}

bool PathFound(const std::string& strPath)
{
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(strPath.c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return false;
    FindClose(hFind);
    return true;
}
