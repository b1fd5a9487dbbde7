#pragma once
#include <cstdio>
#include <string>

// Opens a file with a C runtime mode ("rb", "wb"); null on failure.
std::FILE* OpenFile(const std::string& strPath, const char* pszMode);

// Deletes one file; false when it could not be deleted.
bool RemoveFile(const std::string& strPath);

// Moves a file onto a new name, replacing a file of that name in one step.
bool MoveFileReplace(const std::string& strFrom, const std::string& strTo);

// True when anything (file, folder, link) has that path.
bool PathExists(const std::string& strPath);

// True when the path names a folder.
bool IsFolder(const std::string& strPath);

// Creates one folder whose parent exists.
bool CreateFolder(const std::string& strPath);

// Creates a folder and every missing parent; true when the folder exists afterwards.
bool CreateFolderTree(const std::string& strPath);

// Creates a new empty file with a unique name inside strFolder and stores its
// path; false when none could be created.
bool CreateTempFile(const std::string& strFolder, std::string& strPath);
