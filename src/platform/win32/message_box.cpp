/*
 * Builds message boxes, either with a given owner or titled with the program's name and owned by
 * the main dialog.
 */
#include "platform/win32/message_box.h"

#include "platform/win32/dialog.h"
#include "platform/win32/file_system.h"

int ShowMessageBox(HWND hOwner, const std::string& strText, const std::string& strCaption,
                   UINT nFlags)
{
    return MessageBoxA(hOwner, strText.c_str(), strCaption.c_str(), nFlags);
}

std::string GetAppName()
{
    std::string strModule;
    // Without the module name, the box gets an empty caption.
    if (!GetModuleFileNameString(strModule))
        return std::string();
    std::string::size_type nSlash = FindLastBackslash(strModule);
    std::string strName = nSlash == std::string::npos ? strModule : strModule.substr(nSlash + 1);
    // The dot is searched only in the file name, so dots in folder names are ignored:
    // "C:\Apps\prog.exe" gives "prog", and a name without a dot is kept whole.
    std::string::size_type nDot = strName.rfind('.');
    if (nDot != std::string::npos)
        strName.erase(nDot);
    return strName;
}

int ShowAppMessageBox(const std::string& strText, UINT nFlags)
{
    return ShowMessageBox(CDialog::GetMainWindowHandle(), strText, GetAppName(), nFlags);
}
