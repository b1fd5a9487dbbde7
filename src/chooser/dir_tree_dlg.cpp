#include "chooser/dir_tree_dlg.h"

#include <commctrl.h>

#include "chooser/dir_tree_choice.h"
#include "platform/win32/file_system.h"
#include "platform/win32/shell.h"
#include "resource.h"

CDirTreeDlg::CDirTreeDlg(HWND hParent)
    : CDialog(IDD_DIRTREE_DIALOG, hParent), m_treeFolders(m_treeView, m_treeSystem)
{
}

BOOL CDirTreeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_treeView.Attach(GetDlgItem(IDC_FOLDER_TREE));
    m_treeFolders.Initialize(); // an empty tree still leaves the network button
    OpenChooserTree(m_treeFolders, m_strInitialFolder, GetModuleFileNameString);
    return TRUE; // focus on the first tab stop, OK
}

void CDirTreeDlg::OnOK()
{
    EndDialog(IDOK);
}

bool CDirTreeDlg::OnCommand(UINT nID, UINT nCode, HWND hCtl)
{
    if (nID == IDC_NETWORK && nCode == BN_CLICKED)
    {
        OnNetwork();
        return true;
    }
    return CDialog::OnCommand(nID, nCode, hCtl);
}

bool CDirTreeDlg::OnNotify(int nIDCtl, NMHDR* pNMHDR, LRESULT* pResult)
{
    if (nIDCtl != IDC_FOLDER_TREE)
        return false;
    // The control speaks A or W to its parent; the item handles sit alike in both.
    const NMTREEVIEWA* pView = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    switch (pNMHDR->code)
    {
    case TVN_ITEMEXPANDEDA:
    case TVN_ITEMEXPANDEDW:
    {
        TreeItem hItem = FromHandle(pView->itemNew.hItem);
        m_treeFolders.OnItemExpanded(hItem, m_treeView.IsExpanded(hItem));
        *pResult = 0;
        return true;
    }
    case TVN_SELCHANGEDA:
    case TVN_SELCHANGEDW:
        OnSelChangedTree(pNMHDR, pResult);
        return true;
    default:
        return false;
    }
}

bool CDirTreeDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult)
{
    if (nMsg == WM_DESTROY)
        m_treeView.DetachImageList(); // the list belongs to the shell
    return CDialog::OnMessage(nMsg, wParam, lParam, pResult);
}

void CDirTreeDlg::OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMTREEVIEWA* pView = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    if (pView->itemNew.hItem)
        m_strChosenFolder = m_treeFolders.ItemPath(FromHandle(pView->itemNew.hItem));
    *pResult = 0;
}

void CDirTreeDlg::OnNetwork()
{
    std::string strPath;
    if (!BrowseForFolder(m_hWnd, "Add Network Folder", strPath))
        return;
    if (!IsNetworkFolder(strPath))
        return; // local folders are chosen in the tree
    m_strChosenFolder = strPath;
    OnOK();
}
