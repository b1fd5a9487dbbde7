#include <cstdlib>
#include <cstring>

#include "app/favourites.h"

// Without a registry the documents location comes from the environment.
bool ReadDocumentsLocation(char* pszBuffer, unsigned long nSize)
{
    const char* pszValue = std::getenv(DOCUMENTS_ENVIRONMENT);
    if (!pszBuffer || !pszValue)
        return false;
    std::size_t nLength = std::strlen(pszValue);
    if (nLength + 1 > nSize)
        return false;
    std::memcpy(pszBuffer, pszValue, nLength + 1);
    return true;
}
