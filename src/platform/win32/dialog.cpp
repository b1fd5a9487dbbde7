/*
 * Runs modal dialogs from resources and routes their messages to virtual handlers. DoModal passes
 * the object itself as the creation parameter. DialogProc stores it in the window's DWLP_USER slot
 * on WM_INITDIALOG, reads it back for every later message, and hands the message to Dispatch.
 * Dispatch turns each message into a call to OnInitDialog, OnCommand, OnNotify or OnMessage. The
 * static s_pMainWnd is shared by all dialogs as the owner of parentless ones.
 */
#include "platform/win32/dialog.h"

#include <commctrl.h>

#include <vector>

CDialog* CDialog::s_pMainWnd = nullptr;

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& strValue)
{
    HWND hCtl = GetDlgItem(pDX->m_hDlg, nIDC);
    // A missing control is skipped silently, so a template without that id leaves strValue
    // unchanged.
    if (!hCtl)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        SetWindowTextA(hCtl, strValue.c_str());
        return;
    }
    int nLength = GetWindowTextLengthA(hCtl);
    // The extra byte holds the terminating zero that GetWindowTextA writes.
    std::vector<char> aText(static_cast<size_t>(nLength) + 1, '\0');
    int nCopied = GetWindowTextA(hCtl, aText.data(), nLength + 1);
    // Only the copied characters are kept; a failed read leaves an empty string.
    strValue.assign(aText.data(), nCopied > 0 ? static_cast<size_t>(nCopied) : 0);
}

CDialog::CDialog(UINT nIDTemplate, HWND hParent)
    : m_hWnd(nullptr), m_nIDTemplate(nIDTemplate), m_hParent(hParent)
{
}

CDialog::~CDialog()
{
    // A destroyed main dialog must not stay registered as the owner of later boxes.
    if (s_pMainWnd == this)
        s_pMainWnd = nullptr;
}

void CDialog::SetMainWindow(CDialog* pDlg)
{
    s_pMainWnd = pDlg;
}

HWND CDialog::GetMainWindowHandle()
{
    return s_pMainWnd ? s_pMainWnd->m_hWnd : nullptr;
}

INT_PTR CDialog::DoModal()
{
    // The tree view and its relatives live in the common controls library.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);

    HWND hOwner = m_hParent;
    // The main dialog is never made its own owner.
    if (!hOwner && s_pMainWnd != this)
        hOwner = GetMainWindowHandle();
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate), hOwner,
                           &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
}

void CDialog::EndDialog(int nResult)
{
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx(m_hWnd, bSaveAndValidate);
    DoDataExchange(&dx);
    return true;
}

HWND CDialog::GetDlgItem(int nID) const
{
    return m_hWnd ? ::GetDlgItem(m_hWnd, nID) : nullptr;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(false);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::OnCommand(UINT nID, UINT, HWND)
{
    switch (nID)
    {
    case IDOK:
        OnOK();
        return true;
    case IDCANCEL:
        OnCancel();
        return true;
    default:
        return false;
    }
}

bool CDialog::OnNotify(int, NMHDR*, LRESULT*)
{
    return false;
}

bool CDialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR*)
{
    return false;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CDialog* pDlg;
    if (nMsg == WM_INITDIALOG)
    {
        pDlg = reinterpret_cast<CDialog*>(lParam);
        // Later messages find the object through this slot; messages that arrive before it is set
        // get a null pointer and are left to the dialog manager.
        SetWindowLongPtrA(hWnd, DWLP_USER, reinterpret_cast<LONG_PTR>(pDlg));
        pDlg->m_hWnd = hWnd;
    }
    else
    {
        pDlg = reinterpret_cast<CDialog*>(GetWindowLongPtrA(hWnd, DWLP_USER));
    }
    if (!pDlg)
        return FALSE; // messages before WM_INITDIALOG
    INT_PTR nResult = FALSE;
    try
    {
        nResult = pDlg->Dispatch(nMsg, wParam, lParam);
    }
    catch (...)
    {
        // A failed handler must not unwind through the system's dialog code.
        nResult = FALSE;
    }
    // WM_NCDESTROY is the window's last message, so EndDialog and GetDlgItem become no-ops after
    // it.
    if (nMsg == WM_NCDESTROY)
        pDlg->m_hWnd = nullptr;
    return nResult;
}

INT_PTR CDialog::Dispatch(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg)
    {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE
                                                                                         : FALSE;
    case WM_NOTIFY:
    {
        LRESULT lResult = 0;
        NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
        // The dialog procedure's return value only says whether a message was handled, so a
        // notification's own result has to go through DWLP_MSGRESULT.
        if (!pHdr || !OnNotify(static_cast<int>(wParam), pHdr, &lResult))
            return FALSE;
        SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, lResult);
        return TRUE;
    }
    default:
    {
        // TRUE unless OnMessage sets a value that the message returns directly.
        INT_PTR nResult = TRUE;
        return OnMessage(nMsg, wParam, lParam, &nResult) ? nResult : FALSE;
    }
    }
}
