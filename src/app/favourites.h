#pragma once
// Where TinctWeaver 3 keeps user favourites: the documents location recorded
// by its installer, the favourites root below it, and the directory test.
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <string>

// Registry key and value of the documents location (HKEY_LOCAL_MACHINE,
// 32-bit view).
extern const char* const DOCUMENTS_SUBKEY;     // "SOFTWARE\Korvane Software\Weavers"
extern const char* const DOCUMENTS_VALUE_NAME; // "Documents"
// Where the documents location comes from on a system without a registry.
extern const char* const DOCUMENTS_ENVIRONMENT; // "TWCONVERT_DOCUMENTS"
// Buffer the documents location is read into, terminating NUL included.
const unsigned long DOCUMENTS_BUFFER_SIZE = 260;

// Status bit of a directory in the C runtime's file mode.
const unsigned STAT_DIRECTORY_BIT = 0x4000;

// The outcome of one status query on a path.
struct PathStatus
{
    PathStatus();
    // Runs the status query; true and valid 1 with the path recorded when it
    // succeeds, otherwise everything cleared. A null path changes nothing.
    bool Query(const char* pszPath);

    std::string path; // the last path queried successfully, else empty
#ifdef _WIN32
    struct _stat64i32 status; // 64-bit times, 32-bit size
#else
    struct stat status;
#endif
    int valid; // 1 when the last query succeeded
};

// The directory test: true when the path names an existing directory (a
// plain file fails).
bool IsExistingDirectory(const std::string& strPath);

// "\Korvane\Weavers\Transitions\TinctWeaver\--My Favorites--" (57 characters
// on Windows; slashes elsewhere).
std::string FavouritesSuffix();
// The documents location followed by the favourites suffix.
std::string FavouritesRoot(const std::string& strDocuments);
// The favourites root, a separator and the subfolder name exactly as given.
std::string FavouritesTarget(const std::string& strDocuments, const std::string& strSubfolder);

// Reads the documents location as recorded for this system (the registry on
// Windows, DOCUMENTS_ENVIRONMENT elsewhere) into a buffer of nSize bytes;
// false when it is missing or does not fit with its terminating NUL.
bool ReadDocumentsLocation(char* pszBuffer, unsigned long nSize);

// True when the documents location was read and names an existing directory;
// strOut then holds it. A location that is not a directory clears strOut; a
// missing one leaves it unchanged.
bool FindDocumentsFolder(std::string& strOut);

// Shows one warning: text and caption.
using WarningCallback = std::function<void(const std::string&, const std::string&)>;
// Looks for a documents location; true when one was found.
using DocumentsFinder = std::function<bool(std::string&)>;

// The start-up check of the main dialog: stores the documents location in
// strDocuments when found and warns (once) through fnWarn when it is missing
// or has no favourites root. True when no warning was shown.
bool RunStartupCheck(std::string& strDocuments, const WarningCallback& fnWarn,
                     const DocumentsFinder& fnFind = FindDocumentsFolder);

extern const char* const PRODUCT_NOT_FOUND_TEXT; // the start-up warning
extern const char* const WARNING_CAPTION;        // "Warning!"
