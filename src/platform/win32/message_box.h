#pragma once
// Message boxes of the program. Windows only.
//
// Usage: ShowMessageBox(m_hWnd, "Text", "Warning!", MB_OK) for a box owned by
// a dialog without an icon; MB_YESNO returns IDYES or IDNO.
// ShowAppMessageBox("Error opening x", MB_ICONEXCLAMATION) for a box titled
// with the application's name and owned by the main window.
#include <windows.h>

#include <string>

// Modal box owned by hOwner (may be null); the id of the button pressed
// (IDOK, IDYES, IDNO...), 0 when the box could not be shown.
int ShowMessageBox(HWND hOwner, const std::string& strText, const std::string& strCaption,
                   UINT nFlags);

// The application's name: the executable's file name without its extension.
std::string GetAppName();

// Box titled with GetAppName() and owned by the main window
// (CDialog::SetMainWindow); as ShowMessageBox otherwise.
int ShowAppMessageBox(const std::string& strText, UINT nFlags);
