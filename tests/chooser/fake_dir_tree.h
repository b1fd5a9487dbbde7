/*
 * In-memory implementations of the tree view and file system interfaces let CDirTreeCtrl run
 * without windows or disks. CFakeTreeView keeps owned CNode objects under a hidden root, hands out
 * node addresses as TreeItem handles, and calls m_pTree->OnItemExpanded when an expansion happens.
 * So m_pTree must be set before Expand or UserToggle. CFakeDirSystem holds folders and files keyed
 * by upper-cased path and serves enumerations from that map while counting them. It can also be
 * made to fail drive listing, icon lookup or single folders.
 */
#pragma once
// In-memory stand-ins for the tree view and the file system of the directory
// tree. The view behaves like the Windows tree view where the tree relies on
// it: only the first expansion of an item with children reports itself.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chooser/dir_tree_ctrl.h"
#include "chooser/dir_tree_view.h"
#include "platform/text_compare.h"

class CFakeTreeView : public IDirTreeView
{
public:
    // Children are owned through unique_ptr and point back through m_pParent; only the hidden root
    // has a null parent. Placeholders have empty text.
    struct CNode
    {
        std::string m_strText;
        int m_nImage = -1;
        int m_nSelectedImage = -1;
        bool m_bPlaceholder = false;
        bool m_bExpanded = false;
        bool m_bExpandedOnce = false;
        CNode* m_pParent = nullptr;
        std::vector<std::unique_ptr<CNode>> m_aChildren;
    };

    CDirTreeCtrl* m_pTree = nullptr; // receives the expansion reports
    std::function<void(TreeItem)> m_fnSelChanged;
    const void* m_pImageList = nullptr;
    bool m_bLabelEditing = true;
    bool m_bRedraw = true;
    int m_nWaitCursor = 0;
    TreeItem m_hSelected = nullptr;

    // A handle is the node's address and is valid only until DeleteItem, DeleteAllItems or
    // CollapseReset frees the node.
    static CNode* Node(TreeItem h) { return reinterpret_cast<CNode*>(h); }
    static TreeItem Item(CNode* p) { return reinterpret_cast<TreeItem>(p); }
    // A null handle stands for the invisible root level.
    CNode* NodeOrRoot(TreeItem h) { return h ? Node(h) : &m_root; }
    const CNode* NodeOrRoot(TreeItem h) const { return h ? Node(h) : &m_root; }

    void RemoveLabelEditing() override { m_bLabelEditing = false; }
    void SetImageList(const void* pList) override { m_pImageList = pList; }
    void DeleteAllItems() override { DropChildren(&m_root); }
    // hItem must not be null, because the root has no parent list to erase from. The selection is
    // cleared when it is the item or, through DropChildren, any item below it.
    void DeleteItem(TreeItem hItem) override
    {
        CNode* pNode = Node(hItem);
        DropChildren(pNode);
        if (m_hSelected == hItem)
            m_hSelected = nullptr;
        auto& aSiblings = pNode->m_pParent->m_aChildren;
        for (auto it = aSiblings.begin(); it != aSiblings.end(); ++it)
        {
            if (it->get() == pNode)
            {
                aSiblings.erase(it);
                return;
            }
        }
    }
    TreeItem InsertItem(TreeItem hParent, const std::string& strText, int nImage,
                        int nSelectedImage) override
    {
        CNode* pNode = Add(hParent);
        pNode->m_strText = strText;
        pNode->m_nImage = nImage;
        pNode->m_nSelectedImage = nSelectedImage;
        return Item(pNode);
    }
    TreeItem InsertPlaceholder(TreeItem hParent) override
    {
        CNode* pNode = Add(hParent);
        pNode->m_bPlaceholder = true;
        return Item(pNode);
    }
    TreeItem GetChildItem(TreeItem hItem) const override
    {
        const CNode* pNode = NodeOrRoot(hItem);
        return pNode->m_aChildren.empty() ? nullptr : Item(pNode->m_aChildren.front().get());
    }
    // Linear scan of the parent's children; the last sibling yields null.
    TreeItem GetNextSiblingItem(TreeItem hItem) const override
    {
        const auto& aSiblings = Node(hItem)->m_pParent->m_aChildren;
        for (size_t i = 0; i + 1 < aSiblings.size(); ++i)
        {
            if (aSiblings[i].get() == Node(hItem))
                return Item(aSiblings[i + 1].get());
        }
        return nullptr;
    }
    TreeItem GetParentItem(TreeItem hItem) const override
    {
        CNode* pParent = Node(hItem)->m_pParent;
        // Top-level items report a null parent, so walks upward stop at the drive level.
        return pParent == &m_root ? nullptr : Item(pParent);
    }
    std::string GetItemText(TreeItem hItem) const override { return Node(hItem)->m_strText; }
    bool IsExpandedOnce(TreeItem hItem) const override { return Node(hItem)->m_bExpandedOnce; }
    void Expand(TreeItem hItem) override
    {
        CNode* pNode = Node(hItem);
        // An item with no children cannot open, which is why the tree needs a placeholder child to
        // make a folder expandable.
        if (pNode->m_bExpanded || pNode->m_aChildren.empty())
            return;
        pNode->m_bExpanded = true;
        if (!pNode->m_bExpandedOnce)
        {
            pNode->m_bExpandedOnce = true;
            m_pTree->OnItemExpanded(hItem, true);
        }
    }
    // Clears both flags so the next Expand reports again. Since the children are gone, a
    // placeholder must be inserted first, or Expand returns early.
    void CollapseReset(TreeItem hItem) override
    {
        CNode* pNode = Node(hItem);
        DropChildren(pNode);
        pNode->m_bExpanded = false;
        pNode->m_bExpandedOnce = false;
    }
    // The change is reported even when the same item is selected again.
    void SelectItem(TreeItem hItem) override
    {
        m_hSelected = hItem;
        if (m_fnSelChanged)
            m_fnSelChanged(hItem);
    }
    void SetRedraw(bool bRedraw) override { m_bRedraw = bRedraw; }
    // A nonzero count after an operation means begin and end calls were unbalanced.
    void BeginWaitCursor() override { ++m_nWaitCursor; }
    void EndWaitCursor() override { --m_nWaitCursor; }

    // What a user's click on the expand button does: always reported.
    void UserToggle(TreeItem hItem)
    {
        // Unlike Expand, this reports collapses too and ignores whether the item has children.
        CNode* pNode = Node(hItem);
        pNode->m_bExpanded = !pNode->m_bExpanded;
        pNode->m_bExpandedOnce = true;
        m_pTree->OnItemExpanded(hItem, pNode->m_bExpanded);
    }

    // The item reached by following texts from the root level; null if none.
    TreeItem Find(const std::vector<std::string>& aTexts) const
    {
        // An empty list yields null, the root level.
        TreeItem hItem = nullptr;
        for (const std::string& strText : aTexts)
        {
            TreeItem hChild = GetChildItem(hItem);
            while (hChild && GetItemText(hChild) != strText)
                hChild = GetNextSiblingItem(hChild);
            if (!hChild)
                return nullptr;
            hItem = hChild;
        }
        return hItem;
    }
    // The children of an item as "text text <>" (<> a placeholder, +text an
    // item that holds a placeholder).
    std::string Children(TreeItem hItem) const
    {
        // E.g. a folder "abc" holding only a placeholder and an empty "b" give "+abc b".
        std::string strOut;
        for (const auto& pChild : NodeOrRoot(hItem)->m_aChildren)
        {
            if (!strOut.empty())
                strOut += ' ';
            if (pChild->m_bPlaceholder)
            {
                strOut += "<>";
                continue;
            }
            bool bPlaceholder =
                pChild->m_aChildren.size() == 1 && pChild->m_aChildren[0]->m_bPlaceholder;
            strOut += (bPlaceholder ? "+" : "") + pChild->m_strText;
        }
        return strOut;
    }
    bool IsExpanded(TreeItem hItem) const { return hItem && Node(hItem)->m_bExpanded; }

private:
    // Appends at the end, so children keep insertion order; sorting is left to the caller.
    CNode* Add(TreeItem hParent)
    {
        CNode* pParent = NodeOrRoot(hParent);
        pParent->m_aChildren.push_back(std::make_unique<CNode>());
        pParent->m_aChildren.back()->m_pParent = pParent;
        return pParent->m_aChildren.back().get();
    }
    // Depth-first, so the selection is cleared when it lies anywhere below pNode.
    void DropChildren(CNode* pNode)
    {
        for (const auto& pChild : pNode->m_aChildren)
        {
            DropChildren(pChild.get());
            if (m_hSelected == Item(pChild.get()))
                m_hSelected = nullptr;
        }
        pNode->m_aChildren.clear();
    }

    CNode m_root;
};

// Folders and files by full Windows path, found without regard to case.
class CFakeDirSystem : public IDirTreeSystem
{
public:
    std::vector<std::string> m_aDriveRoots;
    bool m_bDriveListFails = false;
    bool m_bIconListFails = false;
    std::set<std::string> m_aNoIcon;        // upper-cased paths (with trailing backslash)
    std::set<std::string> m_aUnreadable;    // upper-cased folders that cannot be listed
    // Counts every EnumerateFolder call, including failed ones, so tests can tell whether a folder
    // was read again.
    std::map<std::string, int> m_aListings; // enumerations per upper-cased folder

    // A folder and every folder above it, below a drive such as "C:".
    void AddFolder(const std::string& strPath) { AddEntry(strPath, true); }
    void AddFile(const std::string& strPath) { AddEntry(strPath, false); }

    const void* GetSmallIconList(const std::string&) override
    {
        // Any non-null pointer serves as the image list handle; this object is used.
        return m_bIconListFails ? nullptr : this;
    }
    bool GetSmallIconIndex(const std::string& strPath, bool bOpen, int& nIndex) override
    {
        if (m_aNoIcon.count(UpperCase(strPath)))
            return false;
        // Closed folders get index 1 and open ones index 2.
        nIndex = bOpen ? 2 : 1;
        return true;
    }
    bool GetDriveRoots(std::vector<std::string>& aRoots) override
    {
        // The roots are copied even when the listing is made to fail.
        aRoots = m_aDriveRoots;
        return !m_bDriveListFails;
    }
    bool EnumerateFolder(const std::string& strPattern,
                         const std::function<bool(const std::string&, bool)>& fnEntry) override
    {
        // Patterns are "<folder>\*.*"; a drive root's folder is "C:".
        std::string strFolder = UpperCase(strPattern.substr(0, strPattern.size() - 4));
        ++m_aListings[strFolder];
        auto it = m_aFolders.find(strFolder);
        if (it == m_aFolders.end() || m_aUnreadable.count(strFolder))
            return false;
        // Folders below a drive root report "." and ".." first; drive roots, two characters long,
        // report neither. A false from the callback after these still counts as a successful
        // listing.
        if (strFolder.size() > 2 && (!fnEntry(".", true) || !fnEntry("..", true)))
            return true;
        // Entries come in the order they were added, not sorted.
        for (const auto& entry : it->second)
        {
            if (!fnEntry(entry.first, entry.second))
                break;
        }
        return true;
    }
    bool PathFound(const std::string& strPath) override
    {
        // Empty paths and paths ending in a backslash are never found, so "C:" is found but "C:\"
        // is not.
        if (strPath.empty() || strPath.back() == '\\')
            return false;
        std::string strUpper = UpperCase(strPath);
        return m_aFolders.count(strUpper) || m_aFiles.count(strUpper);
    }

private:
    // Recursive: the parent is added first, down to a part without a backslash, which becomes a
    // drive with an empty listing. E.g. "C:\A\B" adds C:, then A to C:'s listing, then B to
    // C:\A's. A path already present is skipped, so each entry is listed once in its parent.
    void AddEntry(const std::string& strPath, bool bFolder)
    {
        std::string::size_type nSlash = strPath.rfind('\\');
        if (nSlash == std::string::npos)
        {
            m_aFolders[UpperCase(strPath)]; // a drive
            return;
        }
        std::string strParent = strPath.substr(0, nSlash);
        AddEntry(strParent, true);
        std::string strUpper = UpperCase(strPath);
        if (bFolder ? m_aFolders.count(strUpper) : m_aFiles.count(strUpper))
            return;
        if (bFolder)
            m_aFolders[strUpper];
        else
            m_aFiles.insert(strUpper);
        // The listing keeps the name in its given case; only keys are upper-cased.
        m_aFolders[UpperCase(strParent)].emplace_back(strPath.substr(nSlash + 1), bFolder);
    }

    // Keyed by upper-cased folder path; each value lists (name, is folder) pairs for its entries.
    std::map<std::string, std::vector<std::pair<std::string, bool>>> m_aFolders;
    std::set<std::string> m_aFiles;
};
