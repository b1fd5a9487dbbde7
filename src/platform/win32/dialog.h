#pragma once
// Modal dialogs from a dialog resource, with the program's handlers as virtual
// functions. Windows only.
//
// Usage:
//   class CMyDlg : public CDialog
//   {
//   public:
//       CMyDlg() : CDialog(IDD_MY_DIALOG) {}
//       std::string m_strName;
//   protected:
//       void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, m_strName); }
//       BOOL OnInitDialog() override { CDialog::OnInitDialog(); /* ... */ return TRUE; }
//       bool OnCommand(UINT nID, UINT nCode, HWND hCtl) override
//       {
//           if (nID == IDC_GO && nCode == BN_CLICKED) { OnGo(); return true; }
//           return CDialog::OnCommand(nID, nCode, hCtl); // keeps OK and Cancel working
//       }
//   };
//   CMyDlg dlg; if (dlg.DoModal() == IDOK) { use dlg.m_strName; }
//
// The application's main dialog calls CDialog::SetMainWindow(&dlg) before
// DoModal, so parentless dialogs and ShowAppMessageBox boxes are owned by it.
// Other messages (WM_PAINT, WM_QUERYDRAGICON...) arrive in OnMessage.
//
// The base handles IDOK (OnOK: UpdateData(true), then EndDialog(IDOK)) and
// IDCANCEL (OnCancel: EndDialog(IDCANCEL); Escape and the close box arrive as
// IDCANCEL). An exception thrown by a handler is caught at the dialog
// procedure and the message counts as not handled, so none crosses into Win32.
#include <windows.h>

#include <string>

// Direction and target of one data exchange run.
class CDataExchange
{
public:
    CDataExchange(HWND hDlg, bool bSaveAndValidate)
        : m_hDlg(hDlg), m_bSaveAndValidate(bSaveAndValidate)
    {
    }

    HWND m_hDlg;
    bool m_bSaveAndValidate; // true: controls -> members; false: members -> controls
};

// Moves the text of edit box nIDC into strValue or back, as pDX says.
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& strValue);

class CDialog
{
public:
    // nIDTemplate: dialog resource of the program's module. hParent null: the
    // owner is the main window (SetMainWindow) when it is up, else none.
    explicit CDialog(UINT nIDTemplate, HWND hParent = nullptr);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog modally; the EndDialog result (IDOK, IDCANCEL...), or -1
    // when the dialog could not be created.
    INT_PTR DoModal();
    // Ends the modal loop with nResult.
    void EndDialog(int nResult);
    // Runs DoDataExchange in the given direction; true (no validation).
    bool UpdateData(bool bSaveAndValidate = true);

    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND GetDlgItem(int nID) const;

    // The dialog that owns parentless dialogs and the application's boxes.
    static void SetMainWindow(CDialog* pDlg);
    // Window of the main dialog, null while it is not up.
    static HWND GetMainWindowHandle();

protected:
    // Default: UpdateData(false); TRUE lets the dialog manager set the focus.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();
    // WM_COMMAND; true when handled. Default: IDOK -> OnOK, IDCANCEL -> OnCancel.
    virtual bool OnCommand(UINT nID, UINT nCode, HWND hCtl);
    // WM_NOTIFY from control nIDCtl; true when handled, *pResult is then the
    // notification's result (0 unless set).
    virtual bool OnNotify(int nIDCtl, NMHDR* pNMHDR, LRESULT* pResult);
    // Any other message; true when handled, with *pResult the dialog
    // procedure's return value (TRUE, or the value itself for messages such as
    // WM_QUERYDRAGICON that return it directly).
    virtual bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult);

    HWND m_hWnd;

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT nMsg, WPARAM wParam, LPARAM lParam);

    UINT m_nIDTemplate;
    HWND m_hParent;
    static CDialog* s_pMainWnd;
};
