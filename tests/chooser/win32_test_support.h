#pragma once
// Drives a modal dialog of the thread from a thread timer, which runs inside
// the dialog's own modal loop: once a visible dialog with the caption is up,
// the step is called with it. Windows only.
#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

// Calls fnStep(hDlg) once the dialog captioned strCaption is visible; the step
// must end or close the dialog (or return false to be called again).
void WhenDialogIsUp(const std::string& strCaption, std::function<bool(HWND)> fnStep);

// A fresh folder below the temporary folder, removed with the object.
class CTempFolder
{
public:
    explicit CTempFolder(const std::string& strName);
    ~CTempFolder();
    const std::filesystem::path& Path() const { return m_path; }
    // Creates a folder (and its parents) below the temporary folder.
    void AddFolder(const std::string& strRelative, DWORD nAttributes = 0) const;
    void AddFile(const std::string& strRelative) const;

private:
    std::filesystem::path m_path;
};
