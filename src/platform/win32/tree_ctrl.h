#pragma once
// Thin wrapper over a tree-view control of a dialog. Windows only.
#include <windows.h>
#include <commctrl.h>

#include <string>

class CTreeCtrl
{
public:
    CTreeCtrl() : m_hWnd(nullptr) {}
    virtual ~CTreeCtrl() = default;

    // Binds the wrapper to an existing tree-view window (no ownership).
    void Attach(HWND hWnd) { m_hWnd = hWnd; }
    HWND Detach();
    HWND GetSafeHwnd() const { return m_hWnd; }

    bool DeleteAllItems();
    bool DeleteItem(HTREEITEM hItem);
    // Inserts a last child of hParent (TVI_ROOT: the root level); null on failure.
    HTREEITEM InsertItem(const std::string& strText, int nImage, int nSelectedImage,
                         HTREEITEM hParent);
    HTREEITEM InsertItem(const std::string& strText, HTREEITEM hParent);
    // First child of hItem; the first root-level item when hItem is null or TVI_ROOT.
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    // Parent of hItem; null at the root level.
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    std::string GetItemText(HTREEITEM hItem) const;
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    // TVE_EXPAND, TVE_COLLAPSE, TVE_COLLAPSE | TVE_COLLAPSERESET...
    bool Expand(HTREEITEM hItem, UINT nCode);
    bool SelectItem(HTREEITEM hItem);
    void SetRedraw(bool bRedraw);
    // Attaches hList as the list of nType (TVSIL_NORMAL...); the previous list.
    HIMAGELIST SetImageList(HIMAGELIST hList, int nType);
    // Changes the window style bits.
    void ModifyStyle(DWORD nRemove, DWORD nAdd);

protected:
    HWND m_hWnd;
};
