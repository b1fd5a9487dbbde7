/*
 * Wraps shell calls for small system icons and for the folder browser, each returning null or
 * false when the shell gives nothing.
 */
#include "platform/win32/shell.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

HIMAGELIST GetSystemSmallImageList(const std::string& strPath)
{
    SHFILEINFOA sfi = {};
    DWORD_PTR nList =
        SHGetFileInfoA(strPath.c_str(), 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    // With SHGFI_SYSICONINDEX, the call's return value is the handle of the system image list.
    return reinterpret_cast<HIMAGELIST>(nList);
}

bool GetSmallIconIndex(const std::string& strPath, bool bOpen, int& nIndex)
{
    SHFILEINFOA sfi = {};
    UINT nFlags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON | (bOpen ? SHGFI_OPENICON : 0);
    if (!SHGetFileInfoA(strPath.c_str(), 0, &sfi, sizeof(sfi), nFlags))
        return false;
    // The index refers to the list returned by GetSystemSmallImageList.
    nIndex = sfi.iIcon;
    return true;
}

bool BrowseForFolder(HWND hOwner, const std::string& strTitle, std::string& strPath)
{
    // The browser is a COM client; balance our own initialisation only.
    HRESULT hrInit = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    char szDisplayName[MAX_PATH] = {};
    BROWSEINFOA bi = {};
    bi.hwndOwner = hOwner;
    bi.pszDisplayName = szDisplayName;
    bi.lpszTitle = strTitle.c_str();
    bool bFound = false;
    if (LPITEMIDLIST pidl = SHBrowseForFolderA(&bi))
    {
        char szPath[MAX_PATH] = {};
        if (SHGetPathFromIDListA(pidl, szPath))
        {
            strPath = szPath;
            bFound = true;
        }
        // The item list belongs to the caller and is freed with the COM allocator.
        CoTaskMemFree(pidl);
    }
    // S_FALSE, for a thread that was already initialised, also counts as success and needs its own
    // CoUninitialize, while a failed call such as a different apartment mode must not be balanced.
    if (SUCCEEDED(hrInit))
        CoUninitialize();
    return bFound;
}
