#pragma once
// Shell services: the small system icons and the folder browser. Windows only.
#include <windows.h>
#include <commctrl.h>

#include <string>

// The shell's shared list of small system icons, asked for with strPath; null
// on failure. The list belongs to the shell and must never be destroyed.
HIMAGELIST GetSystemSmallImageList(const std::string& strPath);

// Index of the small system icon of strPath (its open state when bOpen) in
// that list; false when the shell gives none.
bool GetSmallIconIndex(const std::string& strPath, bool bOpen, int& nIndex);

// The shell's folder browser owned by hOwner, titled strTitle, from the top of
// the namespace, no flags; true with the file-system path of the chosen item,
// false when cancelled or when the item has no such path.
bool BrowseForFolder(HWND hOwner, const std::string& strTitle, std::string& strPath);
