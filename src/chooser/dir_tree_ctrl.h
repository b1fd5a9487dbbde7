#pragma once
// The tree of drives and folders of the source-folder chooser: folders are
// read lazily when their item is expanded and dropped when it is collapsed.
#include <string>

#include "chooser/dir_tree_view.h"

class CDirTreeCtrl
{
public:
    CDirTreeCtrl(IDirTreeView& view, IDirTreeSystem& system);
    virtual ~CDirTreeCtrl() = default;
    CDirTreeCtrl(const CDirTreeCtrl&) = delete;
    CDirTreeCtrl& operator=(const CDirTreeCtrl&) = delete;

    // Clears the tree, attaches the system icons and lists the drives; false
    // when the icons or the drive list cannot be obtained.
    bool Initialize();
    // Expands every folder on the path (any letter case) and selects the last;
    // false when the path is not in the tree.
    bool SelectPath(const std::string& strPath);
    // Full path of the item without a trailing backslash ("C:" for a drive).
    std::string ItemPath(TreeItem hItem) const;
    // The view's item-expanded notification: reads or drops the children.
    void OnItemExpanded(TreeItem hItem, bool bExpanded);

protected:
    bool FillDrives();
    void FillFolder(TreeItem hItem);
    TreeItem AddFolderItem(TreeItem hParent, const std::string& strPath);
    bool HasSubfolders(const std::string& strPath);
    TreeItem FindChild(TreeItem hParent, const std::string& strUpperText) const;
    bool PathIsListed(const std::string& strPath);

private:
    void DeleteChildren(TreeItem hItem);

    IDirTreeView& m_view;
    IDirTreeSystem& m_system;
};
