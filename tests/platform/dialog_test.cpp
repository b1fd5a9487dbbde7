/*
 * Tests the modal dialog wrapper by running a real test dialog whose user actions are scripted.
 * CScriptedDlg posts its script of messages to itself from OnInitDialog, so the modal loop handles
 * them only after initialization. It records what it saw for the tests to check once DoModal
 * returns. The table test covers OK, Cancel, the close box, a custom command handler and a
 * throwing handler; the other tests check owner windows with and without an explicit parent or
 * main window, and that a missing template makes DoModal return -1.
 */
#include "platform/win32/dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "test_dialog_ids.h"

namespace
{

const UINT WM_TYPE_TEXT = WM_APP + 1; // "types" the text into the edit box
// Makes the dialog run a nested parentless CScriptedDlg from inside its own modal loop, to see
// which window owns the child.
const UINT WM_OPEN_CHILD = WM_APP + 2;
// Return code of the Go button, kept apart from IDOK and IDCANCEL so the table can tell which path
// ended the dialog.
const int GO_RESULT = 42;

// One scripted step: a message and its wParam; lParam is always posted as zero.
struct CPosted
{
    UINT m_nMsg;
    WPARAM m_wParam;
};

// Runs the test dialog and feeds it a script of posted messages, as a user
// would press keys and buttons once it is up.
class CScriptedDlg : public CDialog
{
public:
    explicit CScriptedDlg(std::vector<CPosted> aScript, HWND hParent = nullptr)
        : CDialog(IDD_TEST_DIALOG, hParent), m_aScript(std::move(aScript))
    {
    }

    // Bound to the edit box by DDX_Text; the table expects it to change only when the dialog ends
    // with OK.
    std::string m_strText = "initial";
    std::string m_strShownAtInit;
    bool m_bThrowOnGo = false;
    int m_nGoClicks = 0;
    // Read during init, once the owner is in place, so tests can compare it with the expected
    // parent or main window.
    HWND m_hOwnerAtInit = nullptr;
    bool m_bChildOwnedByMe = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_TEST_EDIT, m_strText); }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        char szShown[64] = {};
        // Captures what the edit box shows before any scripted step runs; every table case expects
        // the member's starting value here.
        GetDlgItemTextA(m_hWnd, IDC_TEST_EDIT, szShown, sizeof(szShown));
        m_strShownAtInit = szShown;
        m_hOwnerAtInit = GetWindow(m_hWnd, GW_OWNER);
        // Posted rather than sent, so each step waits in the queue, in order, until the modal loop
        // runs.
        for (const CPosted& p : m_aScript)
            PostMessageA(m_hWnd, p.m_nMsg, p.m_wParam, 0);
        return TRUE;
    }

    bool OnCommand(UINT nID, UINT nCode, HWND hCtl) override
    {
        if (nID == IDC_TEST_GO && nCode == BN_CLICKED)
        {
            ++m_nGoClicks;
            // Thrown before EndDialog, so the dialog stays open and the throwing case needs its
            // scripted IDOK to end it.
            if (m_bThrowOnGo)
                throw std::runtime_error("handler failed");
            EndDialog(GO_RESULT);
            return true;
        }
        return CDialog::OnCommand(nID, nCode, hCtl);
    }

    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult) override
    {
        if (nMsg == WM_TYPE_TEXT)
        {
            SetDlgItemTextA(m_hWnd, IDC_TEST_EDIT, "typed");
            return true;
        }
        if (nMsg == WM_OPEN_CHILD)
        {
            // Parentless and closed by its own scripted IDOK; this nested DoModal runs while the
            // outer dialog is still open.
            CScriptedDlg child({{WM_COMMAND, IDOK}});
            child.DoModal();
            m_bChildOwnedByMe = child.m_hOwnerAtInit == m_hWnd;
            return true;
        }
        return CDialog::OnMessage(nMsg, wParam, lParam, pResult);
    }

private:
    std::vector<CPosted> m_aScript;
};

TEST(CDialog, RunsTheScriptedUserActions)
{
    struct
    {
        const char* m_pszName;
        std::vector<CPosted> m_aScript;
        bool m_bThrowOnGo;
        INT_PTR m_nResult;
        const char* m_pszText; // member after the dialog ended
        int m_nGoClicks;
    } const kCases[] = {
        {"OK takes the typed text",
         {{WM_TYPE_TEXT, 0}, {WM_COMMAND, IDOK}},
         false,
         IDOK,
         "typed",
         0},
        {"Cancel keeps the member",
         {{WM_TYPE_TEXT, 0}, {WM_COMMAND, IDCANCEL}},
         false,
         IDCANCEL,
         "initial",
         0},
        {"close box cancels", {{WM_TYPE_TEXT, 0}, {WM_CLOSE, 0}}, false, IDCANCEL, "initial", 0},
        {"own command handler",
         {{WM_COMMAND, MAKEWPARAM(IDC_TEST_GO, BN_CLICKED)}},
         false,
         GO_RESULT,
         "initial",
         1},
        {"a throwing handler leaves the dialog running",
         {{WM_COMMAND, MAKEWPARAM(IDC_TEST_GO, BN_CLICKED)}, {WM_COMMAND, IDOK}},
         true,
         IDOK,
         "initial",
         1},
    };
    // Each case builds a fresh dialog, because its script and flag must be set before DoModal.
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        CScriptedDlg dlg(c.m_aScript);
        dlg.m_bThrowOnGo = c.m_bThrowOnGo;
        EXPECT_EQ(c.m_nResult, dlg.DoModal());
        EXPECT_EQ("initial", dlg.m_strShownAtInit);
        EXPECT_EQ(c.m_pszText, dlg.m_strText);
        EXPECT_EQ(c.m_nGoClicks, dlg.m_nGoClicks);
        // The window handle must be gone after DoModal returns, in every case.
        EXPECT_EQ(nullptr, dlg.GetSafeHwnd());
    }
}

TEST(CDialog, ParentlessDialogIsOwnedByTheMainWindow)
{
    CScriptedDlg main({{WM_OPEN_CHILD, 0}, {WM_COMMAND, IDOK}});
    // Registered before DoModal, so a parentless child opened from inside this dialog can take it
    // as owner; it is reset at the end so later tests do not see it.
    CDialog::SetMainWindow(&main);
    EXPECT_EQ(IDOK, main.DoModal());
    EXPECT_EQ(nullptr, main.m_hOwnerAtInit);
    EXPECT_TRUE(main.m_bChildOwnedByMe);
    EXPECT_EQ(nullptr, CDialog::GetMainWindowHandle()); // closed again
    CDialog::SetMainWindow(nullptr);
}

TEST(CDialog, ExplicitParentOwnsTheDialog)
{
    // A hidden popup that serves only as the explicit owner; it is destroyed after the dialog has
    // closed.
    HWND hParent = CreateWindowExA(0, "STATIC", "parent", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, hParent);
    CScriptedDlg dlg({{WM_COMMAND, IDOK}}, hParent);
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(hParent, dlg.m_hOwnerAtInit);
    DestroyWindow(hParent);
}

TEST(CDialog, MissingTemplateFailsToRun)
{
    class CMissingDlg : public CDialog
    {
    public:
        // 9999 is not one of the test dialog ids, so DoModal has no template to create a window
        // from.
        CMissingDlg() : CDialog(9999) {}
    } dlg;
    EXPECT_EQ(-1, dlg.DoModal());
}

} // namespace
