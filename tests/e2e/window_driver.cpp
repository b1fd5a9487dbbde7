/*
 * Drives another process's windows from outside through Win32 calls. CProgram starts the process
 * and keeps its handle and id. Its dialog lookups enumerate the top-level windows, keep those of
 * that process id with the dialog class "#32770", and match captions read with a WM_GETTEXT whose
 * wait is bounded. Waits poll every POLL_MS until a match, the end of the process or a timeout.
 * Message-box helpers find controls by fixed ids inside a dialog already found. Button and key
 * presses are posted, so a modal loop they start never blocks the caller. The remaining functions
 * prepare and inspect files, folders and one registry value, and run console programs with a time
 * limit.
 */
#include "window_driver.h"

#include <algorithm>

namespace
{

// Opened under HKEY_LOCAL_MACHINE in the 32-bit registry view by both SetDocumentsValue and
// DeleteDocumentsValue.
const char kConverterKey[] = "SOFTWARE\\Korvane Software\\Weavers";
const int MSGBOX_TEXT_ID = 0xFFFF; // the static that holds a message box's text
const int MSGBOX_ICON_ID = 0x0440; // the static that holds its icon
// Pause between enumeration passes in WaitForDialog and WaitForForeignWindow; a shorter one finds
// windows sooner but enumerates more often.
const DWORD POLL_MS = 50;
// Upper bound for each cross-process message in GetText, SetText and MessageBoxHasIcon, so a hung
// target makes these calls fail instead of blocking the test.
const UINT SEND_TIMEOUT_MS = 5000;

// Filter and result of one EnumWindows pass, handed to CollectDialog through its LPARAM.
struct CFindData
{
    // Windows of every other process are skipped; 0 after Kill, so no window matches.
    DWORD nPid;
    bool bVisibleOnly;
    std::vector<HWND> aFound;
};

// Keeps a window only when it belongs to nPid, has class "#32770" and, if asked, is visible. It
// returns TRUE in every case, so the enumeration always covers all top-level windows.
BOOL CALLBACK CollectDialog(HWND hWnd, LPARAM lParam)
{
    auto* pData = reinterpret_cast<CFindData*>(lParam);
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    if (nPid != pData->nPid)
        return TRUE;
    // A class name longer than the buffer is cut short and then cannot compare equal to "#32770".
    char szClass[64] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (lstrcmpA(szClass, "#32770") != 0)
        return TRUE;
    if (pData->bVisibleOnly && !IsWindowVisible(hWnd))
        return TRUE;
    pData->aFound.push_back(hWnd);
    return TRUE;
}

// Collects the dialogs afresh on each call, so callers see windows opened or closed since the last
// call. Only top-level windows are enumerated, so a dialog created as a child window is never
// found.
std::vector<HWND> EnumDialogs(DWORD nPid, bool bVisibleOnly)
{
    CFindData data{nPid, bVisibleOnly, {}};
    EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&data));
    return data.aFound;
}

} // namespace

// Ends a process that is still running, so a failed test does not leave it open.
CProgram::~CProgram()
{
    Kill();
}

bool CProgram::Launch(const std::string& strExe, const std::string& strWorkDir)
{
    // Ends and releases any process launched before, so one CProgram holds at most one process
    // handle.
    Kill();
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    // CreateProcessA may write into the command line, so a mutable copy is passed; the quotes keep
    // a path with spaces as one argument.
    std::string strCommand = "\"" + strExe + "\"";
    if (!CreateProcessA(strExe.c_str(), &strCommand[0], nullptr, nullptr, FALSE, 0, nullptr,
                        strWorkDir.empty() ? nullptr : strWorkDir.c_str(), &si, &pi))
        return false;
    // Only the process handle is needed; the thread handle would otherwise stay open.
    CloseHandle(pi.hThread);
    m_hProcess = pi.hProcess;
    m_nPid = pi.dwProcessId;
    return true;
}

// False at once when nothing was launched; a process that has already ended returns true at once
// because its handle stays signalled.
bool CProgram::WaitForExit(DWORD nMs)
{
    return m_hProcess && WaitForSingleObject(m_hProcess, nMs) == WAIT_OBJECT_0;
}

void CProgram::Kill()
{
    if (!m_hProcess)
        return;
    // Terminates only a process that has not ended yet, then waits up to five seconds for it to go
    // before the handle is closed.
    if (WaitForSingleObject(m_hProcess, 0) == WAIT_TIMEOUT)
    {
        TerminateProcess(m_hProcess, 1);
        WaitForSingleObject(m_hProcess, 5000);
    }
    CloseHandle(m_hProcess);
    // Reset so that IsRunning, the dialog lookups and the destructor see no process.
    m_hProcess = nullptr;
    m_nPid = 0;
}

bool CProgram::IsRunning() const
{
    return m_hProcess && WaitForSingleObject(m_hProcess, 0) == WAIT_TIMEOUT;
}

std::vector<HWND> CProgram::GetDialogs() const
{
    return EnumDialogs(m_nPid, true);
}

// Unlike WaitForDialog it looks once and does not wait; with bVisibleOnly false it also finds
// hidden dialogs. The first match in enumeration order wins.
HWND CProgram::FindDialog(const std::string& strCaption, bool bVisibleOnly) const
{
    for (HWND hWnd : EnumDialogs(m_nPid, bVisibleOnly))
        if (GetText(hWnd) == strCaption)
            return hWnd;
    return nullptr;
}

// Each pass enumerates the visible dialogs, skips the handles in aExcluded and compares captions
// exactly. aExcluded lets a caller wait for a second dialog with the same caption as one already
// open.
HWND CProgram::WaitForDialog(const std::string& strCaption, DWORD nMs,
                             const std::vector<HWND>& aExcluded) const
{
    const DWORD nStart = GetTickCount();
    for (;;)
    {
        for (HWND hWnd : EnumDialogs(m_nPid, true))
            if (std::find(aExcluded.begin(), aExcluded.end(), hWnd) == aExcluded.end() &&
                GetText(hWnd) == strCaption)
                return hWnd;
        // The search comes before this check, so a dialog found in the last pass is still
        // returned. The unsigned difference of tick counts stays correct when GetTickCount wraps
        // around.
        if (!IsRunning() || GetTickCount() - nStart > nMs)
            return nullptr;
        Sleep(POLL_MS);
    }
}

// For each visible dialog adds "[caption: message text]"; the message text is empty for a dialog
// without the message-box text control.
std::string CProgram::DescribeDialogs() const
{
    if (!IsRunning())
        return "the program has ended";
    std::string strResult = "open dialogs:";
    for (HWND hWnd : GetDialogs())
        strResult += " [" + GetText(hWnd) + ": " + GetMessageBoxText(hWnd) + "]";
    return strResult;
}

// Returns false when the window's thread does not take the message within E2E_WAIT_MS, or when the
// window is gone.
bool CProgram::Sync(HWND hWnd) const
{
    DWORD_PTR nResult = 0;
    return SendMessageTimeoutA(hWnd, WM_NULL, 0, 0, SMTO_NORMAL, E2E_WAIT_MS, &nResult) != 0;
}

namespace
{

// The search of one EnumWindows pass for WaitForForeignWindow; hFound stays null when nothing
// matches.
struct CForeignFind
{
    std::string strCaption;
    DWORD nExceptPid;
    HWND hFound;
};

// Skips windows of nExceptPid and of the test process itself. Invisible windows are skipped before
// their caption is read, so GetText runs only for visible windows of other processes. Returning
// FALSE at the first match stops the enumeration.
BOOL CALLBACK FindForeign(HWND hWnd, LPARAM lParam)
{
    auto* pFind = reinterpret_cast<CForeignFind*>(lParam);
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    if (nPid == pFind->nExceptPid || nPid == GetCurrentProcessId() || !IsWindowVisible(hWnd) ||
        GetText(hWnd) != pFind->strCaption)
        return TRUE;
    pFind->hFound = hWnd;
    return FALSE;
}

} // namespace

// Polls like WaitForDialog, but with no process to watch, so only the timeout ends an unsuccessful
// wait. The result is checked before the time, so a window found in the last pass is returned.
HWND WaitForForeignWindow(const std::string& strCaption, DWORD nExceptPid, DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    for (;;)
    {
        CForeignFind find{strCaption, nExceptPid, nullptr};
        EnumWindows(FindForeign, reinterpret_cast<LPARAM>(&find));
        if (find.hFound || GetTickCount() - nStart > nMs)
            return find.hFound;
        Sleep(POLL_MS);
    }
}

// Asks with a posted WM_CLOSE, allows the owning process ten seconds to end, then terminates it
// and waits five more. Returns false when the process cannot be opened, and false when it still
// has not ended.
bool CloseWindowAndProcess(HWND hWnd)
{
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    HANDLE hProcess = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, nPid);
    if (!hProcess)
        return false;
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    bool bEnded = WaitForSingleObject(hProcess, 10000) == WAIT_OBJECT_0;
    // A shell process that stays would keep the test's output open.
    if (!bEnded)
        bEnded =
            TerminateProcess(hProcess, 1) && WaitForSingleObject(hProcess, 5000) == WAIT_OBJECT_0;
    CloseHandle(hProcess);
    return bEnded;
}

std::string GetText(HWND hWnd)
{
    // WM_GETTEXT copies at most 2047 characters plus the terminator; a timeout or failure gives an
    // empty string, just like a window without text.
    char szText[2048] = {};
    DWORD_PTR nLength = 0;
    if (!SendMessageTimeoutA(hWnd, WM_GETTEXT, sizeof(szText), reinterpret_cast<LPARAM>(szText),
                             SMTO_NORMAL, SEND_TIMEOUT_MS, &nLength))
        return std::string();
    // The reported length is clamped to 2047, so the string never reaches beyond the buffer.
    return std::string(szText, std::min<size_t>(nLength, sizeof(szText) - 1));
}

// True only when the message was handled in time and WM_SETTEXT reported success with a nonzero
// result.
bool SetText(HWND hWnd, const std::string& strText)
{
    DWORD_PTR nResult = 0;
    return SendMessageTimeoutA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strText.c_str()),
                               SMTO_NORMAL, SEND_TIMEOUT_MS, &nResult) != 0 &&
           nResult != 0;
}

// A dialog without the message-box text control yields an empty string.
std::string GetMessageBoxText(HWND hBox)
{
    HWND hText = GetDlgItem(hBox, MSGBOX_TEXT_ID);
    return hText ? GetText(hText) : std::string();
}

// The icon control must exist, be visible and hold an icon. A timed-out STM_GETICON leaves nIcon
// at 0, which reads as no icon.
bool MessageBoxHasIcon(HWND hBox)
{
    HWND hIcon = GetDlgItem(hBox, MSGBOX_ICON_ID);
    if (!hIcon || !IsWindowVisible(hIcon))
        return false;
    DWORD_PTR nIcon = 0;
    SendMessageTimeoutA(hIcon, STM_GETICON, 0, 0, SMTO_NORMAL, SEND_TIMEOUT_MS, &nIcon);
    return nIcon != 0;
}

// The ids are tried in this fixed, ascending order, so the result is sorted. Hidden buttons are
// left out.
std::vector<int> GetMessageBoxButtons(HWND hBox)
{
    std::vector<int> aButtons;
    for (int nID : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO})
    {
        HWND hButton = GetDlgItem(hBox, nID);
        if (hButton && IsWindowVisible(hButton))
            aButtons.push_back(nID);
    }
    return aButtons;
}

// Reads the focus of the window's GUI thread, which can belong to another process; null when that
// information cannot be read or no window of the thread has the focus.
HWND GetFocusOf(HWND hWnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info) ? info.hwndFocus
                                                                            : nullptr;
}

bool PressButton(HWND hDlg, int nID)
{
    // Posted, not sent: the button may start a modal loop of its own.
    HWND hButton = GetDlgItem(hDlg, nID);
    return hButton && PostMessageA(hButton, BM_CLICK, 0, 0);
}

// All three messages are posted to the same thread's queue in order, so the focus moves before the
// key arrives. The function returns before any of them is handled; false means the control is
// absent or a post failed.
bool PressKeyIn(HWND hDlg, int nID, WPARAM nVirtualKey)
{
    HWND hControl = GetDlgItem(hDlg, nID);
    if (!hControl)
        return false;
    // Both go through the dialog's own message loop, which turns Enter into
    // the default button and Escape into Cancel.
    return PostMessageA(hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hControl), TRUE) &&
           PostMessageA(hControl, WM_KEYDOWN, nVirtualKey, 1) &&
           PostMessageA(hControl, WM_KEYUP, nVirtualKey, 0xC0000001);
}

// Applies the same test that GetMessageBoxButtons applies to each id.
bool HasButton(HWND hBox, int nID)
{
    HWND hButton = GetDlgItem(hBox, nID);
    return hButton && IsWindowVisible(hButton);
}

// RegCreateKeyExA creates the key when it is absent and opens it otherwise. KEY_WOW64_32KEY
// selects the 32-bit view even from a 64-bit test. The size counts the terminating zero, as REG_SZ
// needs.
bool SetDocumentsValue(const std::string& strValue)
{
    HKEY hKey = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kConverterKey, 0, nullptr, 0,
                        KEY_SET_VALUE | KEY_WOW64_32KEY, nullptr, &hKey, nullptr) != ERROR_SUCCESS)
        return false;
    const LONG nStatus = RegSetValueExA(hKey, "Documents", 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(strValue.c_str()),
                                        static_cast<DWORD>(strValue.size() + 1));
    RegCloseKey(hKey);
    return nStatus == ERROR_SUCCESS;
}

// An absent key counts as success, and so does an absent value, so the call can run before any
// test has set the value.
bool DeleteDocumentsValue()
{
    HKEY hKey = nullptr;
    const LONG nOpen =
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, kConverterKey, 0, KEY_SET_VALUE | KEY_WOW64_32KEY, &hKey);
    if (nOpen == ERROR_FILE_NOT_FOUND)
        return true;
    if (nOpen != ERROR_SUCCESS)
        return false;
    const LONG nStatus = RegDeleteValueA(hKey, "Documents");
    RegCloseKey(hKey);
    return nStatus == ERROR_SUCCESS || nStatus == ERROR_FILE_NOT_FOUND;
}

// Recurses on the part before the last backslash first, so parents are made from the top down. The
// nSlash > 2 guard stops at a drive root: "C:\\a\\b" recurses to "C:\\a", whose backslash at index
// 2 ends the recursion. ERROR_ALREADY_EXISTS is accepted too.
bool MakeFolders(const std::string& strPath)
{
    if (FolderExists(strPath))
        return true;
    const size_t nSlash = strPath.find_last_of('\\');
    if (nSlash != std::string::npos && nSlash > 2 && !MakeFolders(strPath.substr(0, nSlash)))
        return false;
    return CreateDirectoryA(strPath.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

// Depth first: clears the attributes of each file (read-only, say) and deletes it, empties each
// subfolder, then removes the folder itself. Failures of single entries are not reported; the
// result only says whether the folder is gone, so an absent folder counts as success.
bool RemoveTree(const std::string& strPath)
{
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA((strPath + "\\*").c_str(), &fd);
    if (hFind != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::string strName = fd.cFileName;
            if (strName == "." || strName == "..")
                continue;
            const std::string strChild = strPath + "\\" + strName;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(strChild);
            else
            {
                SetFileAttributesA(strChild.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(strChild.c_str());
            }
        } while (FindNextFileA(hFind, &fd));
        FindClose(hFind);
    }
    return RemoveDirectoryA(strPath.c_str()) || !FolderExists(strPath);
}

bool FolderExists(const std::string& strPath)
{
    const DWORD nAttributes = GetFileAttributesA(strPath.c_str());
    return nAttributes != INVALID_FILE_ATTRIBUTES && (nAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// False both for a path that does not exist and for a folder.
bool FileExists(const std::string& strPath)
{
    const DWORD nAttributes = GetFileAttributesA(strPath.c_str());
    return nAttributes != INVALID_FILE_ATTRIBUTES && !(nAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// CREATE_ALWAYS replaces an existing file. True only when every byte was written.
bool WriteBytes(const std::string& strPath, const std::vector<unsigned char>& aBytes)
{
    HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD nWritten = 0;
    const BOOL bOk =
        WriteFile(hFile, aBytes.data(), static_cast<DWORD>(aBytes.size()), &nWritten, nullptr);
    CloseHandle(hFile);
    return bOk && nWritten == aBytes.size();
}

// aBytes is cleared first, so a failed open leaves it empty. An empty file skips ReadFile and
// succeeds, with nRead and nSize both 0.
bool ReadBytes(const std::string& strPath, std::vector<unsigned char>& aBytes)
{
    aBytes.clear();
    HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    const DWORD nSize = GetFileSize(hFile, nullptr);
    aBytes.resize(nSize);
    DWORD nRead = 0;
    const BOOL bOk = nSize == 0 || ReadFile(hFile, aBytes.data(), nSize, &nRead, nullptr);
    CloseHandle(hFile);
    return bOk && nRead == nSize;
}

// A missing folder or a failed search gives an empty list, the same as an empty folder. std::sort
// orders by byte value, so upper-case names come before lower-case ones.
std::vector<std::string> ListFolder(const std::string& strPath)
{
    std::vector<std::string> aNames;
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA((strPath + "\\*").c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return aNames;
    do
    {
        const std::string strName = fd.cFileName;
        if (strName != "." && strName != "..")
            aNames.push_back(strName);
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
    std::sort(aNames.begin(), aNames.end());
    return aNames;
}

// A path that is empty or does not start with '/' passes unchanged; "/tmp/p.exe" becomes
// "Z:\\tmp\\p.exe".
std::string ToWinePath(const std::string& strPath)
{
    if (strPath.empty() || strPath[0] != '/')
        return strPath;
    std::string strResult = "Z:" + strPath;
    std::replace(strResult.begin(), strResult.end(), '/', '\\');
    return strResult;
}

// The command line goes to CreateProcessA as it is, so the program is the first token, found by
// that function's search rules. On timeout the process is terminated and -1 is returned; otherwise
// its exit code is returned as an int.
int RunAndWait(const std::string& strCommandLine, DWORD nMs)
{
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    std::string strCommand = strCommandLine;
    if (!CreateProcessA(nullptr, &strCommand[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
        return -1;
    CloseHandle(pi.hThread);
    DWORD nExit = static_cast<DWORD>(-1);
    if (WaitForSingleObject(pi.hProcess, nMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &nExit);
    else
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hProcess);
    return static_cast<int>(nExit);
}
