#pragma once
// What the directory tree needs from a tree view and from the system, so its
// logic runs on any tree widget, or on in-memory fakes in tests.
#include <functional>
#include <string>
#include <vector>

// An item of the tree; null means none and, as a parent, the root level.
struct CTreeItemTag;
using TreeItem = CTreeItemTag*;

class IDirTreeView
{
public:
    virtual ~IDirTreeView() = default;

    virtual void RemoveLabelEditing() = 0;
    // Attaches a list of the system as the normal image list, detaching the
    // previous one; the list is never freed by the tree.
    virtual void SetImageList(const void* pList) = 0;
    virtual void DeleteAllItems() = 0;
    virtual void DeleteItem(TreeItem hItem) = 0;
    // Inserts a last child of hParent; null on failure.
    virtual TreeItem InsertItem(TreeItem hParent, const std::string& strText, int nImage,
                                int nSelectedImage) = 0;
    // Inserts an empty last child without image, which makes hParent expandable.
    virtual TreeItem InsertPlaceholder(TreeItem hParent) = 0;
    // First child of hItem; the first root-level item for null.
    virtual TreeItem GetChildItem(TreeItem hItem) const = 0;
    virtual TreeItem GetNextSiblingItem(TreeItem hItem) const = 0;
    // Null for a root-level item.
    virtual TreeItem GetParentItem(TreeItem hItem) const = 0;
    virtual std::string GetItemText(TreeItem hItem) const = 0;
    // True when the item has been expanded since it was inserted or reset.
    virtual bool IsExpandedOnce(TreeItem hItem) const = 0;
    // Expands the item; the first expansion of an item with children reports
    // CDirTreeCtrl::OnItemExpanded before it returns.
    virtual void Expand(TreeItem hItem) = 0;
    // Collapses the item, drops its children and forgets it was expanded.
    virtual void CollapseReset(TreeItem hItem) = 0;
    // Selects the item; the view reports the change to its owner.
    virtual void SelectItem(TreeItem hItem) = 0;
    virtual void SetRedraw(bool bRedraw) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

class IDirTreeSystem
{
public:
    virtual ~IDirTreeSystem() = default;

    // The shell's small system icon list, asked for with strPath; null on failure.
    virtual const void* GetSmallIconList(const std::string& strPath) = 0;
    // Small icon index of strPath (its open state when bOpen); false when none.
    virtual bool GetSmallIconIndex(const std::string& strPath, bool bOpen, int& nIndex) = 0;
    // Logical drive roots ("C:\") in the system's order; false on failure.
    virtual bool GetDriveRoots(std::vector<std::string>& aRoots) = 0;
    // fnEntry(name, is a directory) for every entry matching strPattern, "."
    // and ".." included, until it returns false; false when it cannot start.
    virtual bool EnumerateFolder(const std::string& strPattern,
                                 const std::function<bool(const std::string&, bool)>& fnEntry) = 0;
    // True when a search for the path itself finds an entry.
    virtual bool PathFound(const std::string& strPath) = 0;
};
