/*
 * Basic file operations on Windows, as ANSI calls: opening, deleting, moving with replacement,
 * testing and creating paths, and making temporary files. CreateFolderTree walks the path one
 * level at a time and creates each level that is missing.
 */
#include "platform/file_io.h"

#include <windows.h>

std::FILE* OpenFile(const std::string& strPath, const char* pszMode)
{
    return std::fopen(strPath.c_str(), pszMode);
}

bool RemoveFile(const std::string& strPath)
{
    return DeleteFileA(strPath.c_str()) != FALSE;
}

bool MoveFileReplace(const std::string& strFrom, const std::string& strTo)
{
    // MOVEFILE_REPLACE_EXISTING lets the move overwrite an existing target file.
    return MoveFileExA(strFrom.c_str(), strTo.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

bool PathExists(const std::string& strPath)
{
    return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::string& strPath)
{
    const DWORD dwAttributes = GetFileAttributesA(strPath.c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES &&
           (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateFolder(const std::string& strPath)
{
    return CreateDirectoryA(strPath.c_str(), nullptr) != FALSE;
}

bool CreateFolderTree(const std::string& strPath)
{
    if (strPath.empty())
        return false;
    // Users type either separator; "C:" and the "\\server\share" prefix are never created.
    for (size_t i = 1; i <= strPath.size(); ++i)
    {
        if (i < strPath.size())
        {
            // When the previous byte is a lead byte, this one is its trail byte, and it may equal
            // a backslash without being a separator.
            if (IsDBCSLeadByte(static_cast<BYTE>(strPath[i - 1])))
                continue;
            if (strPath[i] != '\\' && strPath[i] != '/')
                continue;
        }
        const std::string strPart = strPath.substr(0, i);
        // A drive prefix such as "C:" is skipped, never created.
        if (strPart.back() == ':' || IsFolder(strPart))
            continue;
        if (!CreateDirectoryA(strPart.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        {
            // Failures at upper levels, such as "\\server", are ignored; only a failure on the
            // full path ends the walk early.
            if (i == strPath.size())
                return false;
        }
    }
    return IsFolder(strPath);
}

bool CreateTempFile(const std::string& strFolder, std::string& strPath)
{
    char szName[MAX_PATH];
    // With a unique value of 0, the call picks a "twc" name in strFolder and creates the empty
    // file itself.
    if (GetTempFileNameA(strFolder.c_str(), "twc", 0, szName) == 0)
        return false;
    strPath = szName;
    return true;
}
