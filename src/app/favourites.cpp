/*
 * Builds the favourites paths below the documents location, tests whether a path is a directory
 * through a status query, and runs the start-up check. The documents location comes from
 * ReadDocumentsLocation, which is defined separately per platform. FindDocumentsFolder requires
 * that location to be a directory, and RunStartupCheck stores it and then also requires the
 * favourites root below it.
 */
#include "app/favourites.h"

#include <cstring>
#include <vector>

const char* const DOCUMENTS_SUBKEY = "SOFTWARE\\Korvane Software\\Weavers";
const char* const DOCUMENTS_VALUE_NAME = "Documents";
const char* const DOCUMENTS_ENVIRONMENT = "TWCONVERT_DOCUMENTS";
const char* const PRODUCT_NOT_FOUND_TEXT = "TinctWeaver 3 not found. Please make sure you have "
                                           "TinctWeaver 3 installed before to run conversion.";
const char* const WARNING_CAPTION = "Warning!";

namespace
{
#ifdef _WIN32
// The separator used in every path this file builds.
const char SEPARATOR = '\\';
#else
const char SEPARATOR = '/';
#endif
const char* const kFavouritesParts[] = {"Korvane", "Weavers", "Transitions", "TinctWeaver",
                                        "--My Favorites--"};
} // namespace

PathStatus::PathStatus() : status(), valid(0)
{
    std::memset(&status, 0, sizeof(status));
}

bool PathStatus::Query(const char* pszPath)
{
    if (!pszPath)
        return false;
    path.clear();
    std::memset(&status, 0, sizeof(status));
    valid = 0;
#ifdef _WIN32
    if (_stat64i32(pszPath, &status) != 0)
#else
    if (stat(pszPath, &status) != 0)
#endif
    {
        std::memset(&status, 0, sizeof(status)); // a failed call may leave it half written
        return false;
    }
    valid = 1;
    path = pszPath;
    return true;
}

bool IsExistingDirectory(const std::string& strPath)
{
    PathStatus ps;
    // valid is checked as well as the return value, so only a successful query counts; the mode
    // bit then rejects plain files.
    return ps.Query(strPath.c_str()) && ps.valid == 1 && (ps.status.st_mode & STAT_DIRECTORY_BIT);
}

std::string FavouritesSuffix()
{
    std::string strSuffix;
    for (const char* pszPart : kFavouritesParts)
    {
        // Each part gets a leading separator, so the suffix starts with one and has none at its
        // end: five parts give five separators.
        strSuffix += SEPARATOR;
        strSuffix += pszPart;
    }
    return strSuffix;
}

std::string FavouritesRoot(const std::string& strDocuments)
{
    return strDocuments + FavouritesSuffix();
}

std::string FavouritesTarget(const std::string& strDocuments, const std::string& strSubfolder)
{
    // Example on Windows: documents C:\D and name x give C:\D, then the suffix, then \x.
    return FavouritesRoot(strDocuments) + SEPARATOR + strSubfolder;
}

bool FindDocumentsFolder(std::string& strOut)
{
    char szDocuments[DOCUMENTS_BUFFER_SIZE] = {};
    if (!ReadDocumentsLocation(szDocuments, DOCUMENTS_BUFFER_SIZE))
        return false;
    if (!IsExistingDirectory(szDocuments))
    {
        strOut.clear();
        return false;
    }
    strOut = szDocuments;
    return true;
}

bool RunStartupCheck(std::string& strDocuments, const WarningCallback& fnWarn,
                     const DocumentsFinder& fnFind)
{
    std::string strFound;
    if (fnFind(strFound))
    {
        // The location is stored before the root test, so it is kept even when the warning
        // follows.
        strDocuments = strFound;
        if (IsExistingDirectory(FavouritesRoot(strDocuments)))
            return true;
    }
    fnWarn(PRODUCT_NOT_FOUND_TEXT, WARNING_CAPTION);
    return false;
}
