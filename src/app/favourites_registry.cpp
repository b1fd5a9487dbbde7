#include "app/favourites_registry.h"

#include <windows.h>

#include <cstring>

#include "app/favourites.h"

namespace
{
const unsigned long MAX_VALUE_SIZE = 1024;

// Closes the key on every way out.
struct CKeyCloser
{
    HKEY m_hKey;
    ~CKeyCloser() { RegCloseKey(m_hKey); }
};

// The value's text must end within the nRead bytes read, or leave room for a
// terminating NUL after them; a value filling the whole buffer without one
// was cut short and is refused.
bool TerminateText(char* pszBuffer, DWORD nRead, unsigned long nSize)
{
    if (std::memchr(pszBuffer, '\0', nRead))
        return true;
    if (nRead >= nSize)
        return false;
    pszBuffer[nRead] = '\0';
    return true;
}
} // namespace

bool ReadRegistryString(const char* pszSubkey, const char* pszValueName, char* pszBuffer,
                        unsigned long nSize)
{
    if (!pszSubkey || !pszValueName || !pszBuffer || nSize > MAX_VALUE_SIZE)
        return false;
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, pszSubkey, 0, KEY_READ | KEY_WOW64_32KEY, &hKey) !=
        ERROR_SUCCESS)
        return false;
    CKeyCloser closer = {hKey};

    DWORD nType = REG_NONE;
    DWORD nRead = nSize;
    if (RegQueryValueExA(hKey, pszValueName, nullptr, &nType, reinterpret_cast<BYTE*>(pszBuffer),
                         &nRead) != ERROR_SUCCESS)
        return false;
    if (nType != REG_SZ && nType != REG_EXPAND_SZ)
        return false;
    if (!TerminateText(pszBuffer, nRead, nSize))
        return false;
    if (nType == REG_SZ)
        return true;

    char szStored[MAX_VALUE_SIZE] = {};
    std::memcpy(szStored, pszBuffer, std::strlen(pszBuffer) + 1); // nSize <= MAX_VALUE_SIZE
    DWORD nExpanded = ExpandEnvironmentStringsA(szStored, pszBuffer, nSize);
    return nExpanded != 0 && nExpanded <= nSize;
}

bool ReadDocumentsLocation(char* pszBuffer, unsigned long nSize)
{
    return ReadRegistryString(DOCUMENTS_SUBKEY, DOCUMENTS_VALUE_NAME, pszBuffer, nSize);
}
