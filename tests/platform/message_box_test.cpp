/*
 * Tests the message box helpers with no person at the keyboard. A thread timer fires inside the
 * box's modal loop and finds this thread's visible standard dialog window. It records the caption
 * and text into g_pAnswer and presses the chosen button by posting WM_COMMAND, so the call returns
 * that button's id.
 */
#include "platform/win32/message_box.h"

#include <gtest/gtest.h>

namespace
{

// What the "user" saw in the box and which button to press.
struct CBoxAnswer
{
    UINT m_nButton = IDOK;
    std::string m_strCaption;
    std::string m_strText;
    bool m_bSeen = false;
};
// Points at the current test's answer while a box is shown; the timer callback dereferences it, so
// it must be set before SetTimer.
CBoxAnswer* g_pAnswer = nullptr;

BOOL CALLBACK FindBox(HWND hWnd, LPARAM lParam)
{
    char szClass[16] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    // #32770 is the system dialog class that message boxes use; hidden windows of that class are
    // skipped and enumeration goes on.
    if (lstrcmpA(szClass, "#32770") != 0 || !IsWindowVisible(hWnd))
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

// Thread timer: runs inside the box's own modal loop until the box is up.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    HWND hBox = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&hBox));
    // Returns early until the box exists; m_bSeen stops a second answer if the timer fires again
    // before it is killed.
    if (!hBox || g_pAnswer->m_bSeen)
        return;
    KillTimer(nullptr, nTimer);
    char szText[512] = {};
    GetWindowTextA(hBox, szText, sizeof(szText));
    g_pAnswer->m_strCaption = szText;
    GetDlgItemTextA(hBox, 0xFFFF, szText, sizeof(szText)); // the box's message text
    g_pAnswer->m_strText = szText;
    g_pAnswer->m_bSeen = true;
    PostMessageA(hBox, WM_COMMAND, g_pAnswer->m_nButton, 0);
}

TEST(ShowMessageBox, ShowsTextAndCaptionAndReturnsTheButton)
{
    struct
    {
        const char* m_pszName;
        UINT m_nFlags;
        UINT m_nPress;
    } const kCases[] = {
        {"OK box", MB_OK, IDOK},
        {"question answered yes", MB_YESNO, IDYES},
        {"question answered no", MB_YESNO, IDNO},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        CBoxAnswer answer;
        answer.m_nButton = c.m_nPress;
        g_pAnswer = &answer;
        // With no window the timer gets a fresh id, which reaches AnswerBox as nTimer so the
        // callback can kill it.
        SetTimer(nullptr, 0, 20, AnswerBox);
        EXPECT_EQ(static_cast<int>(c.m_nPress),
                  ShowMessageBox(nullptr, "Proceed?", "Warning!", c.m_nFlags));
        EXPECT_TRUE(answer.m_bSeen);
        EXPECT_EQ("Warning!", answer.m_strCaption);
        EXPECT_EQ("Proceed?", answer.m_strText);
    }
    g_pAnswer = nullptr;
}

TEST(ShowAppMessageBox, IsTitledWithTheExecutableName)
{
    EXPECT_EQ("platform_dialog_tests", GetAppName());
    CBoxAnswer answer;
    g_pAnswer = &answer;
    SetTimer(nullptr, 0, 20, AnswerBox);
    EXPECT_EQ(IDOK, ShowAppMessageBox("Error opening x.twf", MB_ICONEXCLAMATION));
    EXPECT_EQ("platform_dialog_tests", answer.m_strCaption);
    EXPECT_EQ("Error opening x.twf", answer.m_strText);
    g_pAnswer = nullptr;
}

} // namespace
