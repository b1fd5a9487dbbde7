/*
 * Basic file operations on POSIX: opening, removing, renaming, testing and creating paths, and
 * making temporary files. CreateFolderTree builds each missing level of a path, and CreateTempFile
 * makes a uniquely named empty file that later writes can fill.
 */
#include "platform/file_io.h"

#include "platform/path_separator.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

std::FILE* OpenFile(const std::string& strPath, const char* pszMode)
{
    return std::fopen(strPath.c_str(), pszMode);
}

bool RemoveFile(const std::string& strPath)
{
    return unlink(strPath.c_str()) == 0;
}

bool MoveFileReplace(const std::string& strFrom, const std::string& strTo)
{
    // rename() would also replace an empty folder; a settings file never does.
    if (IsFolder(strTo))
        return false;
    return std::rename(strFrom.c_str(), strTo.c_str()) == 0;
}

bool PathExists(const std::string& strPath)
{
    struct stat st;
    // lstat also reports a dangling symbolic link as existing.
    return lstat(strPath.c_str(), &st) == 0;
}

bool IsFolder(const std::string& strPath)
{
    struct stat st;
    // stat follows links, so a link to a folder counts as a folder.
    return stat(strPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateFolder(const std::string& strPath)
{
    return mkdir(strPath.c_str(), 0777) == 0;
}

bool CreateFolderTree(const std::string& strPath)
{
    if (strPath.empty())
        return false;
    // For "a/b/c", the prefixes "a", "a/b" and "a/b/c" are made in that order.
    for (size_t i = 1; i <= strPath.size(); ++i)
    {
        if (i < strPath.size() && strPath[i] != PATH_SEPARATOR)
            continue;
        const std::string strPart = strPath.substr(0, i);
        // EEXIST is accepted in case another process creates a level in between.
        if (!IsFolder(strPart) && mkdir(strPart.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    // Success is judged only by the full path ending up as a folder.
    return IsFolder(strPath);
}

bool CreateTempFile(const std::string& strFolder, std::string& strPath)
{
    std::string strTemplate = strFolder;
    if (strTemplate.empty() || strTemplate.back() != PATH_SEPARATOR)
        strTemplate += PATH_SEPARATOR;
    // mkstemp replaces the six X characters with a unique suffix.
    strTemplate += ".twconvert-XXXXXX";
    std::vector<char> name(strTemplate.begin(), strTemplate.end());
    name.push_back('\0');
    // mkstemp writes into the buffer, so it needs a writable, zero-terminated copy of the
    // template.
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file private; a settings file gets the usual permissions.
    const mode_t nMask = umask(0);
    umask(nMask);
    fchmod(fd, 0666 & ~nMask);
    // Only the name is handed back; the empty file remains on disk.
    close(fd);
    strPath = name.data();
    return true;
}
