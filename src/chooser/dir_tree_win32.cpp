/*
 * Forwards the directory tree's view and system calls to a tree-view control and to shell and
 * file-system helpers, turning TreeItem values into control handles and back with a pointer cast.
 * The only state kept is the control and the cursor saved by BeginWaitCursor.
 */
#include "chooser/dir_tree_win32.h"

#include "platform/win32/file_system.h"
#include "platform/win32/shell.h"

void CTreeViewAdapter::DetachImageList()
{
    // Skipped when the control has no window yet, as before Attach.
    if (m_tree.GetSafeHwnd())
        m_tree.SetImageList(nullptr, TVSIL_NORMAL);
}

bool CTreeViewAdapter::IsExpanded(TreeItem hItem) const
{
    // Only the expanded bit of the state is read: whether the item is open now, unlike
    // IsExpandedOnce, which tells whether it has been expanded since insertion or reset.
    return (m_tree.GetItemState(ToHandle(hItem), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

void CTreeViewAdapter::RemoveLabelEditing()
{
    m_tree.ModifyStyle(TVS_EDITLABELS, 0);
}

void CTreeViewAdapter::SetImageList(const void* pList)
{
    // The interface carries the list as an opaque const pointer; here it is turned back into the
    // control's image-list handle.
    m_tree.SetImageList(static_cast<HIMAGELIST>(const_cast<void*>(pList)), TVSIL_NORMAL);
}

void CTreeViewAdapter::DeleteAllItems()
{
    m_tree.DeleteAllItems();
}

void CTreeViewAdapter::DeleteItem(TreeItem hItem)
{
    m_tree.DeleteItem(ToHandle(hItem));
}

TreeItem CTreeViewAdapter::InsertItem(TreeItem hParent, const std::string& strText, int nImage,
                                      int nSelectedImage)
{
    return FromHandle(m_tree.InsertItem(strText, nImage, nSelectedImage, ToHandle(hParent)));
}

TreeItem CTreeViewAdapter::InsertPlaceholder(TreeItem hParent)
{
    // Empty text and no images: it only makes the parent show as expandable until FillFolder or
    // DeleteChildren removes it.
    return FromHandle(m_tree.InsertItem(std::string(), ToHandle(hParent)));
}

TreeItem CTreeViewAdapter::GetChildItem(TreeItem hItem) const
{
    return FromHandle(m_tree.GetChildItem(ToHandle(hItem)));
}

TreeItem CTreeViewAdapter::GetNextSiblingItem(TreeItem hItem) const
{
    return FromHandle(m_tree.GetNextSiblingItem(ToHandle(hItem)));
}

TreeItem CTreeViewAdapter::GetParentItem(TreeItem hItem) const
{
    return FromHandle(m_tree.GetParentItem(ToHandle(hItem)));
}

std::string CTreeViewAdapter::GetItemText(TreeItem hItem) const
{
    return m_tree.GetItemText(ToHandle(hItem));
}

bool CTreeViewAdapter::IsExpandedOnce(TreeItem hItem) const
{
    return (m_tree.GetItemState(ToHandle(hItem), TVIS_EXPANDEDONCE) & TVIS_EXPANDEDONCE) != 0;
}

void CTreeViewAdapter::Expand(TreeItem hItem)
{
    m_tree.Expand(ToHandle(hItem), TVE_EXPAND);
}

void CTreeViewAdapter::CollapseReset(TreeItem hItem)
{
    // Together with TVE_COLLAPSE, TVE_COLLAPSERESET makes the control drop the children and clear
    // the expanded-once state, which the reset in SelectPath relies on.
    m_tree.Expand(ToHandle(hItem), TVE_COLLAPSE | TVE_COLLAPSERESET);
}

void CTreeViewAdapter::SelectItem(TreeItem hItem)
{
    m_tree.SelectItem(ToHandle(hItem));
}

void CTreeViewAdapter::SetRedraw(bool bRedraw)
{
    m_tree.SetRedraw(bRedraw);
}

void CTreeViewAdapter::BeginWaitCursor()
{
    // Only one earlier cursor is kept, so each BeginWaitCursor needs its EndWaitCursor before the
    // next one.
    m_hOldCursor = SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514))); // IDC_WAIT
}

void CTreeViewAdapter::EndWaitCursor()
{
    SetCursor(m_hOldCursor);
    m_hOldCursor = nullptr;
}

const void* CShellDirTreeSystem::GetSmallIconList(const std::string& strPath)
{
    return GetSystemSmallImageList(strPath);
}

bool CShellDirTreeSystem::GetSmallIconIndex(const std::string& strPath, bool bOpen, int& nIndex)
{
    return ::GetSmallIconIndex(strPath, bOpen, nIndex);
}

bool CShellDirTreeSystem::GetDriveRoots(std::vector<std::string>& aRoots)
{
    return GetLogicalDriveRoots(aRoots);
}

bool CShellDirTreeSystem::EnumerateFolder(
    const std::string& strPattern, const std::function<bool(const std::string&, bool)>& fnEntry)
{
    return ::EnumerateFolder(strPattern, fnEntry);
}

bool CShellDirTreeSystem::PathFound(const std::string& strPath)
{
    return ::PathFound(strPath);
}
