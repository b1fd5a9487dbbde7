/*
 * Keeps a tree view in step with the disk through the view and system interfaces given to the
 * constructor, which must outlive the control. Each folder item with subfolders gets an empty
 * placeholder child so the view shows it as expandable. Expanding an item replaces its children
 * with the subfolders read at that moment, sorted; collapsing drops them and puts the placeholder
 * back. SelectPath checks the path against the root items, then walks it one component at a time,
 * expanding each item so its children exist before the next lookup.
 */
#include "chooser/dir_tree_ctrl.h"

#include "batch/sort_string_array.h"
#include "platform/path_text.h"
#include "platform/text_compare.h"

namespace
{
// The floppy letters are left out: asking an empty floppy drive for its
// folders stalls the tree.
const char* const kFloppyRoots[] = {"A:\\", "a:\\", "B:\\", "b:\\"};

bool EndsWithBackslash(const std::string& strPath)
{
    // Empty gives false; otherwise true only when the last backslash FindLastBackslash finds is
    // the final character.
    return !strPath.empty() && FindLastBackslash(strPath) == strPath.size() - 1;
}

bool IsDots(const std::string& strName)
{
    return strName == "." || strName == "..";
}

// Drawing is suspended (and the wait cursor shown) for the life of the object.
class CQuietUpdate
{
public:
    CQuietUpdate(IDirTreeView& view, bool bWaitCursor) : m_view(view), m_bWaitCursor(bWaitCursor)
    {
        m_view.SetRedraw(false);
        if (m_bWaitCursor)
            m_view.BeginWaitCursor();
    }
    ~CQuietUpdate()
    {
        m_view.SetRedraw(true);
        if (m_bWaitCursor)
            m_view.EndWaitCursor();
    }
    CQuietUpdate(const CQuietUpdate&) = delete;
    CQuietUpdate& operator=(const CQuietUpdate&) = delete;

private:
    IDirTreeView& m_view;
    bool m_bWaitCursor;
};
} // namespace

CDirTreeCtrl::CDirTreeCtrl(IDirTreeView& view, IDirTreeSystem& system)
    : m_view(view), m_system(system)
{
}

bool CDirTreeCtrl::Initialize()
{
    m_view.RemoveLabelEditing();
    m_view.DeleteAllItems();
    // The path only serves to obtain the shell's list; without it Initialize returns false,
    // leaving the tree emptied.
    const void* pList = m_system.GetSmallIconList("C:\\");
    if (!pList)
        return false;
    m_view.SetImageList(pList);
    return FillDrives();
}

bool CDirTreeCtrl::FillDrives()
{
    m_view.DeleteAllItems();
    std::vector<std::string> aRoots;
    if (!m_system.GetDriveRoots(aRoots))
        return false;
    for (const std::string& strRoot : aRoots)
    {
        bool bFloppy = false;
        for (const char* pszFloppy : kFloppyRoots)
            bFloppy = bFloppy || strRoot == pszFloppy;
        if (bFloppy)
            continue;
        // A root whose icons cannot be found is left out of the tree.
        if (TreeItem hItem = AddFolderItem(nullptr, strRoot))
        {
            if (HasSubfolders(strRoot))
                m_view.InsertPlaceholder(hItem);
        }
    }
    return true;
}

TreeItem CDirTreeCtrl::AddFolderItem(TreeItem hParent, const std::string& strPath)
{
    std::string strFull = strPath;
    if (!EndsWithBackslash(strFull))
        strFull += '\\';
    int nImage = 0;
    int nOpenImage = 0;
    // Either icon missing means no item is inserted and null is returned.
    if (!m_system.GetSmallIconIndex(strFull, false, nImage) ||
        !m_system.GetSmallIconIndex(strFull, true, nOpenImage))
        return nullptr;

    // Example: "C:\Data" becomes "C:\Data\" for the icon lookups, and its label under a parent is
    // "Data"; the root "C:\" is labelled "C:", so ItemPath can rebuild "C:\Data" by joining labels
    // with backslashes.
    std::string strText = strFull.substr(0, strFull.size() - 1);
    if (hParent)
    {
        std::string::size_type nSlash = FindLastBackslash(strText);
        if (nSlash != std::string::npos)
            strText.erase(0, nSlash + 1);
    }
    return m_view.InsertItem(hParent, strText, nImage, nOpenImage);
}

bool CDirTreeCtrl::HasSubfolders(const std::string& strPath)
{
    // Example: "C:\" gets the pattern "C:\*.*", while "C:\Data" gets "C:\Data\*.*".
    bool bDriveRoot = strPath.size() == 3 && strPath[1] == ':' && strPath[2] == '\\';
    std::string strPattern = strPath + (bDriveRoot ? "*.*" : "\\*.*");
    bool bFound = false;
    m_system.EnumerateFolder(strPattern,
                             [&bFound](const std::string& strName, bool bDirectory)
                             {
                                 // Each entry overwrites bFound and the enumeration stops at the
                                 // first real subfolder, so the flag ends true only if one was
                                 // seen; "." and ".." never count.
                                 bFound = bDirectory && !IsDots(strName);
                                 return !bFound;
                             });
    return bFound;
}

void CDirTreeCtrl::DeleteChildren(TreeItem hItem)
{
    while (TreeItem hChild = m_view.GetChildItem(hItem))
        m_view.DeleteItem(hChild);
}

void CDirTreeCtrl::FillFolder(TreeItem hItem)
{
    // Removes the placeholder or an older listing, so the folder is read afresh on every
    // expansion.
    DeleteChildren(hItem);
    std::string strFolder = ItemPath(hItem);
    if (!EndsWithBackslash(strFolder))
        strFolder += '\\';

    CSortStringArray aPaths;
    m_system.EnumerateFolder(strFolder + "*.*",
                             [&](const std::string& strName, bool bDirectory)
                             {
                                 if (bDirectory && !IsDots(strName))
                                     aPaths.Add(strFolder + strName);
                                 return true;
                             });
    // All paths share the prefix strFolder, so this orders the children by folder name.
    aPaths.Sort();

    // Redraw and the cursor come back when quiet leaves scope, after every child and its
    // HasSubfolders check.
    CQuietUpdate quiet(m_view, true);
    for (const std::string& strPath : aPaths)
    {
        if (TreeItem hChild = AddFolderItem(hItem, strPath))
        {
            if (HasSubfolders(strPath))
                m_view.InsertPlaceholder(hChild);
        }
    }
}

void CDirTreeCtrl::OnItemExpanded(TreeItem hItem, bool bExpanded)
{
    if (!hItem)
        return;
    if (bExpanded)
    {
        FillFolder(hItem);
        return;
    }
    // Collapsed: forget the listing, so the next expansion reads the disk again.
    DeleteChildren(hItem);
    m_view.InsertPlaceholder(hItem);
}

std::string CDirTreeCtrl::ItemPath(TreeItem hItem) const
{
    std::string strPath;
    // Walks up to the root, prefixing each label and a backslash: "C:" and "Data" give "C:\Data\",
    // whose final backslash is then removed; a null item gives an empty string.
    for (TreeItem h = hItem; h; h = m_view.GetParentItem(h))
        strPath = m_view.GetItemText(h) + '\\' + strPath;
    if (!strPath.empty())
        strPath.pop_back();
    return strPath;
}

bool CDirTreeCtrl::PathIsListed(const std::string& strPath)
{
    // A path counts as listed when, ignoring case, it starts with the label of some root item
    // ("c:\data" against "C:") and the system then finds it; the first matching root decides.
    const std::string strUpperPath = UpperCase(strPath);
    for (TreeItem h = m_view.GetChildItem(nullptr); h; h = m_view.GetNextSiblingItem(h))
    {
        const std::string strUpperText = UpperCase(m_view.GetItemText(h));
        if (strUpperPath.compare(0, strUpperText.size(), strUpperText) == 0)
            return m_system.PathFound(strPath);
    }
    return false;
}

TreeItem CDirTreeCtrl::FindChild(TreeItem hParent, const std::string& strUpperText) const
{
    for (TreeItem h = m_view.GetChildItem(hParent); h; h = m_view.GetNextSiblingItem(h))
    {
        if (UpperCase(m_view.GetItemText(h)) == strUpperText)
            return h;
    }
    return nullptr;
}

bool CDirTreeCtrl::SelectPath(const std::string& strPath)
{
    if (!PathIsListed(strPath))
        return false;
    std::string strUpper = UpperCase(strPath);
    // The added backslash lets the loop below look up the last component too.
    if (!EndsWithBackslash(strUpper))
        strUpper += '\\';

    CQuietUpdate quiet(m_view, false);
    TreeItem hCurrent = nullptr;
    std::string::size_type nStart = 0;
    bool bFoundAll = true;
    for (std::string::size_type i = 0; i < strUpper.size(); ++i)
    {
        // After a byte for which IsLeadByte is true, the following byte is skipped as well, so it
        // is never taken as a separator.
        if (IsLeadByte(strUpper[i]))
        {
            ++i;
            continue;
        }
        if (strUpper[i] != '\\')
            continue;
        // Example: "C:\DATA\" looks up "C:" among the root items, then "DATA" among the children
        // of that item.
        TreeItem hItem = FindChild(hCurrent, strUpper.substr(nStart, i - nStart));
        nStart = i + 1;
        if (!hItem)
        {
            bFoundAll = false;
            break;
        }
        // An item expanded before is reset and given a placeholder, so Expand reports a fresh
        // expansion and its children are reread before the next lookup.
        if (m_view.IsExpandedOnce(hItem))
        {
            m_view.CollapseReset(hItem);
            m_view.InsertPlaceholder(hItem);
        }
        m_view.Expand(hItem);
        hCurrent = hItem;
    }
    // Expansions already made stay in place when a component is missing.
    if (!bFoundAll || !hCurrent)
        return false;
    m_view.SelectItem(hCurrent);
    return true;
}
