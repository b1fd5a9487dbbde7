#pragma once
#include "platform/path_separator.h"

#include <memory>
#include <string>

// Lists the entries of one folder the way the Windows find-first/find-next
// calls do: "." and ".." included, in the order the file system keeps them.
class CFileFinder
{
public:
    CFileFinder();
    virtual ~CFileFinder();
    CFileFinder(const CFileFinder&) = delete;
    CFileFinder& operator=(const CFileFinder&) = delete;

    // Starts a search for "<folder><PATH_SEPARATOR>*.*" (every entry) and
    // moves to the first entry; false when the folder cannot be listed or is empty.
    bool FindFirst(const std::string& strPattern);
    // Moves to the next entry; false when there is none (the search then ends).
    bool FindNext();
    // Ends the search; FindFirst and the destructor call it too.
    void Close();

    // Name of the current entry, without folder.
    std::string GetFileName() const;
    // The pattern's folder made absolute, a separator and the entry name.
    std::string GetFilePath() const;
    // True when the current entry is a folder (a link to one is not followed).
    bool IsDirectory() const;
    // True for the "." and ".." entries.
    bool IsDots() const;

private:
    struct CState;
    std::unique_ptr<CState> m_pState;
    std::string
        m_strRoot; // absolute folder of the search, without trailing separator unless a root
};

// The folder part of a search pattern made absolute, as the finder reports it.
std::string MakeAbsoluteFolder(const std::string& strFolder);
