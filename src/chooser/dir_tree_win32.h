#pragma once
// The directory tree's view and system services over a real tree-view
// control and the Windows shell. Windows only.
#include <windows.h>

#include "chooser/dir_tree_view.h"
#include "platform/win32/tree_ctrl.h"

class CTreeViewAdapter : public IDirTreeView
{
public:
    // The tree-view control of a dialog.
    void Attach(HWND hTree) { m_tree.Attach(hTree); }
    HWND GetSafeHwnd() const { return m_tree.GetSafeHwnd(); }
    // Lets go of the shell's image list, which belongs to the shell.
    void DetachImageList();
    bool IsExpanded(TreeItem hItem) const;

    void RemoveLabelEditing() override;
    void SetImageList(const void* pList) override;
    void DeleteAllItems() override;
    void DeleteItem(TreeItem hItem) override;
    TreeItem InsertItem(TreeItem hParent, const std::string& strText, int nImage,
                        int nSelectedImage) override;
    TreeItem InsertPlaceholder(TreeItem hParent) override;
    TreeItem GetChildItem(TreeItem hItem) const override;
    TreeItem GetNextSiblingItem(TreeItem hItem) const override;
    TreeItem GetParentItem(TreeItem hItem) const override;
    std::string GetItemText(TreeItem hItem) const override;
    bool IsExpandedOnce(TreeItem hItem) const override;
    void Expand(TreeItem hItem) override;
    void CollapseReset(TreeItem hItem) override;
    void SelectItem(TreeItem hItem) override;
    void SetRedraw(bool bRedraw) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

private:
    CTreeCtrl m_tree;
    HCURSOR m_hOldCursor = nullptr;
};

class CShellDirTreeSystem : public IDirTreeSystem
{
public:
    const void* GetSmallIconList(const std::string& strPath) override;
    bool GetSmallIconIndex(const std::string& strPath, bool bOpen, int& nIndex) override;
    bool GetDriveRoots(std::vector<std::string>& aRoots) override;
    bool EnumerateFolder(const std::string& strPattern,
                         const std::function<bool(const std::string&, bool)>& fnEntry) override;
    bool PathFound(const std::string& strPath) override;
};

// The tree's handle type and the control's are the same pointer.
inline HTREEITEM ToHandle(TreeItem hItem)
{
    return reinterpret_cast<HTREEITEM>(hItem);
}
inline TreeItem FromHandle(HTREEITEM hItem)
{
    return reinterpret_cast<TreeItem>(hItem);
}
