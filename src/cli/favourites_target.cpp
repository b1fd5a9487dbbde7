/*
 * Works out the default TARGET: the documents folder the platform finds, its favourites root, and
 * the chosen subfolder below it, with error texts that say where the documents location is read
 * from.
 */
#include "cli/favourites_target.h"

#include "app/favourites.h"

const char* const DEFAULT_SUBFOLDER_NAME = "v_25_Converted";

namespace
{
// Chosen at compile time: Windows builds name the registry value, other builds the environment
// variable.
std::string WhereTheLocationComesFrom()
{
#ifdef _WIN32
    return std::string("the registry value \"") + DOCUMENTS_VALUE_NAME +
           "\" of HKEY_LOCAL_MACHINE\\" + DOCUMENTS_SUBKEY +
           " (32-bit view), written by the TinctWeaver 3 installer";
#else
    return std::string("the environment variable ") + DOCUMENTS_ENVIRONMENT +
           " (set it to the documents folder that holds the Korvane folder)";
#endif
}
} // namespace

bool FindFavouritesTarget(const std::string& strSubfolder, std::string& strTarget,
                          std::string& strError)
{
    if (strSubfolder.empty())
    {
        strError = "the --subfolder name is empty.";
        return false;
    }
    std::string strDocuments;
    if (!FindDocumentsFolder(strDocuments))
    {
        strError = "TARGET is missing and the TinctWeaver 3 documents folder was not found in " +
                   WhereTheLocationComesFrom() + ". Pass TARGET, or set that value.";
        return false;
    }
    const std::string strRoot = FavouritesRoot(strDocuments);
    // The root must already exist; only the subfolder below it is left for the run to create.
    if (!IsExistingDirectory(strRoot))
    {
        strError = "TARGET is missing and the TinctWeaver 3 favourites folder " + strRoot +
                   " does not exist (is TinctWeaver 3 installed?). Pass TARGET, or correct " +
                   WhereTheLocationComesFrom() + ".";
        return false;
    }
    strTarget = FavouritesTarget(strDocuments, strSubfolder);
    return true;
}
