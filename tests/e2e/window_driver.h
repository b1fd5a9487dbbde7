#pragma once
// Drives the converter program from outside, as a user would: finds its
// windows, types into them, presses buttons and reads message boxes. Every wait
// is bounded so a test never hangs.
#include <windows.h>

#include <string>
#include <vector>

// How long any single wait for the program lasts before the test gives up.
constexpr DWORD E2E_WAIT_MS = 30000;

// The program under test, started with CreateProcess and killed on destruction
// if it is still running.
class CProgram
{
public:
    CProgram() = default;
    ~CProgram();
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    // Starts strExe in strWorkDir; false when it could not be started.
    bool Launch(const std::string& strExe, const std::string& strWorkDir);
    // Waits for the process to end; true when it did within nMs.
    bool WaitForExit(DWORD nMs = E2E_WAIT_MS);
    // Ends the process at once when it is still running.
    void Kill();
    bool IsRunning() const;
    DWORD GetProcessId() const { return m_nPid; }

    // Visible top-level dialog windows (class #32770) of the process.
    std::vector<HWND> GetDialogs() const;
    // The first visible dialog of the process whose caption is strCaption and
    // that is not one of aExcluded; null after nMs.
    HWND WaitForDialog(const std::string& strCaption, DWORD nMs = E2E_WAIT_MS,
                       const std::vector<HWND>& aExcluded = {}) const;
    // Any top-level dialog of the process with that caption, visible or not;
    // null when none exists right now.
    HWND FindDialog(const std::string& strCaption, bool bVisibleOnly) const;
    // Captions and message texts of the visible dialogs, for failure messages.
    std::string DescribeDialogs() const;
    // Lets the program's thread handle a message, so that anything its current
    // handler was going to open is open when this returns.
    bool Sync(HWND hWnd) const;

private:
    HANDLE m_hProcess = nullptr;
    DWORD m_nPid = 0;
};

// A visible top-level window of any other process than nExceptPid with that
// caption (a shell window, say); null after nMs.
HWND WaitForForeignWindow(const std::string& strCaption, DWORD nExceptPid, DWORD nMs = E2E_WAIT_MS);
// Closes a window and makes sure the process that owns it ends.
bool CloseWindowAndProcess(HWND hWnd);

// The text of a window of another process (WM_GETTEXT, bounded wait).
std::string GetText(HWND hWnd);
// Sets the text of a control of another process (WM_SETTEXT, bounded wait).
bool SetText(HWND hWnd, const std::string& strText);
// The message text of a message box.
std::string GetMessageBoxText(HWND hBox);
// True when the message box shows an icon.
bool MessageBoxHasIcon(HWND hBox);
// The standard buttons a message box shows (IDOK, IDYES...), in id order.
std::vector<int> GetMessageBoxButtons(HWND hBox);
// The control that has the keyboard focus in the thread of hWnd.
HWND GetFocusOf(HWND hWnd);
// Presses button nID of dialog hDlg without waiting for what it starts.
bool PressButton(HWND hDlg, int nID);
// Gives control nID of hDlg the focus and presses the key nVirtualKey in it.
bool PressKeyIn(HWND hDlg, int nID, WPARAM nVirtualKey);
// True when button nID of a message box exists and is visible.
bool HasButton(HWND hBox, int nID);

// Registry value "Documents" of the converter's key, 32-bit view.
bool SetDocumentsValue(const std::string& strValue);
bool DeleteDocumentsValue();

// Files of the test.
bool MakeFolders(const std::string& strPath); // with all missing parents
bool RemoveTree(const std::string& strPath);
bool FolderExists(const std::string& strPath);
bool FileExists(const std::string& strPath);
bool WriteBytes(const std::string& strPath, const std::vector<unsigned char>& aBytes);
bool ReadBytes(const std::string& strPath, std::vector<unsigned char>& aBytes);
// Names of the entries directly inside a folder, sorted, without "." and "..".
std::vector<std::string> ListFolder(const std::string& strPath);
// A Linux path of the build as Wine sees it (on drive Z:).
std::string ToWinePath(const std::string& strPath);
// Runs a console program to its end; its exit code, or -1 on failure or timeout.
int RunAndWait(const std::string& strCommandLine, DWORD nMs = E2E_WAIT_MS);
