#pragma once
// The source-folder chooser: a tree of drives and folders and a network
// folder picker. Windows only.
//
// Usage: CDirTreeDlg dlg; dlg.m_strInitialFolder = strDocuments;
//        if (dlg.DoModal() == IDOK && !dlg.m_strChosenFolder.empty()) { ... }
#include <string>

#include "chooser/dir_tree_ctrl.h"
#include "chooser/dir_tree_win32.h"
#include "platform/win32/dialog.h"

class CDirTreeDlg : public CDialog
{
    // The tree's window adapters come first: m_treeFolders is built on them.
    CTreeViewAdapter m_treeView;
    CShellDirTreeSystem m_treeSystem;

public:
    // No parent: owned by the application's main window.
    explicit CDirTreeDlg(HWND hParent = nullptr);

    std::string m_strChosenFolder;  // the result, without trailing backslash
    std::string m_strInitialFolder; // the chooser opens at its "Korvane" subfolder
    CDirTreeCtrl m_treeFolders;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(UINT nID, UINT nCode, HWND hCtl) override;
    bool OnNotify(int nIDCtl, NMHDR* pNMHDR, LRESULT* pResult) override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult) override;

    void OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnNetwork();
};
