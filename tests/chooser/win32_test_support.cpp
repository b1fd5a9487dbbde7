/*
 * WhenDialogIsUp arms a 20 ms thread timer, which needs this thread's message loop. On each tick
 * the timer looks for a visible dialog-class window on the current thread with the given caption
 * and runs one step on it. Only one caption and step are kept, so a newer call replaces the
 * pending one. CTempFolder makes a per-process folder under the temp directory and removes it
 * again on destruction.
 */
#include "win32_test_support.h"

#include <fstream>

namespace
{
std::string g_strCaption;
std::function<bool(HWND)> g_fnStep;

struct CSearch
{
    const std::string* m_pCaption;
    HWND m_hFound;
};

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
{
    CSearch* pSearch = reinterpret_cast<CSearch*>(lParam);
    char szText[256] = {};
    GetClassNameA(hWnd, szText, sizeof(szText));
    // "#32770" is the system dialog window class.
    if (lstrcmpA(szText, "#32770") != 0 || !IsWindowVisible(hWnd))
        return TRUE;
    GetWindowTextA(hWnd, szText, sizeof(szText));
    if (*pSearch->m_pCaption != szText)
        return TRUE;
    pSearch->m_hFound = hWnd;
    return FALSE;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    CSearch search = {&g_strCaption, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&search));
    if (!search.m_hFound || !g_fnStep)
        return;
    KillTimer(nullptr, nTimer); // the step may run a modal loop of its own
    // Copied because the step may call WhenDialogIsUp and replace g_fnStep while it runs.
    auto fnStep = g_fnStep;
    // A step that returns false is retried on a fresh timer.
    if (!fnStep(search.m_hFound))
        SetTimer(nullptr, 0, 20, OnTimer);
}
} // namespace

void WhenDialogIsUp(const std::string& strCaption, std::function<bool(HWND)> fnStep)
{
    g_strCaption = strCaption;
    g_fnStep = std::move(fnStep);
    SetTimer(nullptr, 0, 20, OnTimer);
}

CTempFolder::CTempFolder(const std::string& strName)
{
    // The process id suffix keeps concurrent runs apart; leftovers from an earlier run are removed
    // first.
    m_path = std::filesystem::temp_directory_path() /
             (strName + "_" + std::to_string(GetCurrentProcessId()));
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
    std::filesystem::create_directories(m_path);
}

CTempFolder::~CTempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void CTempFolder::AddFolder(const std::string& strRelative, DWORD nAttributes) const
{
    std::filesystem::path path = m_path / strRelative;
    std::filesystem::create_directories(path);
    if (nAttributes)
        SetFileAttributesA(path.string().c_str(), nAttributes);
}

void CTempFolder::AddFile(const std::string& strRelative) const
{
    std::ofstream(m_path / strRelative) << "x";
}
