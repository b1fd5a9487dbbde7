// The directory tree on a real tree-view control, under the chooser dialog
// that hosts it.
#include "chooser/dir_tree_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/text_compare.h"
#include "platform/win32/file_system.h"
#include "platform/win32/tree_ctrl.h"
#include "resource.h"
#include "win32_test_support.h"

namespace
{

// Runs a probe on the tree once the dialog has initialised, then cancels.
class CProbeDlg : public CDirTreeDlg
{
public:
    // Must be set before DoModal, since OnInitDialog calls it unconditionally.
    std::function<void(CProbeDlg&)> m_fnProbe;
    CTreeCtrl m_tree;

protected:
    // The base initialisation runs first so the tree is set up. The probe then sees the initial
    // state, and EndDialog closes the dialog before it takes any input, so DoModal returns
    // IDCANCEL.
    BOOL OnInitDialog() override
    {
        CDirTreeDlg::OnInitDialog();
        m_tree.Attach(GetDlgItem(IDC_FOLDER_TREE));
        // A failed ASSERT inside the probe returns only from the lambda; the dialog still ends
        // normally.
        m_fnProbe(*this);
        EndDialog(IDCANCEL);
        return TRUE;
    }
};

// The texts of the children of an item ("<>" for a placeholder).
std::vector<std::string> ChildTexts(const CTreeCtrl& tree, HTREEITEM hItem)
{
    // Placeholder items carry empty text, which is why an empty text is shown as "<>".
    std::vector<std::string> aTexts;
    for (HTREEITEM h = tree.GetChildItem(hItem); h; h = tree.GetNextSiblingItem(h))
    {
        std::string strText = tree.GetItemText(h);
        aTexts.push_back(strText.empty() ? "<>" : strText);
    }
    return aTexts;
}

// Exact, case-sensitive match among the direct children; null when none matches. A null parent
// searches the top level.
HTREEITEM FindChildText(const CTreeCtrl& tree, HTREEITEM hParent, const std::string& strText)
{
    for (HTREEITEM h = tree.GetChildItem(hParent); h; h = tree.GetNextSiblingItem(h))
    {
        if (tree.GetItemText(h) == strText)
            return h;
    }
    return nullptr;
}

// Drive letters mapped to a folder for the life of the object.
class CTestDrives
{
public:
    // Flag 0 maps each letter, such as "A:", to the target path.
    CTestDrives(std::vector<std::string> aLetters, const std::string& strTarget)
        : m_aLetters(std::move(aLetters)), m_strTarget(strTarget)
    {
        for (const std::string& strLetter : m_aLetters)
            DefineDosDeviceA(0, strLetter.c_str(), m_strTarget.c_str());
    }
    ~CTestDrives()
    {
        // The exact-match flag removes only the mapping to this target, so any other definition of
        // the letter stays.
        for (const std::string& strLetter : m_aLetters)
            DefineDosDeviceA(DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE, strLetter.c_str(),
                             m_strTarget.c_str());
    }

private:
    std::vector<std::string> m_aLetters;
    std::string m_strTarget;
};

// A: and B: are mapped to a temporary folder so that floppy letters exist. The expected drive
// items are the system roots without them, cut to their first two characters, e.g. "C:\" gives
// "C:".
TEST(DirTreeOnWindows, ListsTheDrivesWithoutFloppies)
{
    CTempFolder temp("tw_floppy");
    temp.AddFolder("Folder");
    CTestDrives floppies({"A:", "B:"}, temp.Path().string());
    std::vector<std::string> aSystemRoots;
    ASSERT_TRUE(GetLogicalDriveRoots(aSystemRoots));
    std::vector<std::string> aExpected;
    bool bFloppySeen = false;
    for (const std::string& strRoot : aSystemRoots)
    {
        bool bFloppy = strRoot == "A:\\" || strRoot == "B:\\";
        bFloppySeen = bFloppySeen || bFloppy;
        if (!bFloppy)
            aExpected.push_back(strRoot.substr(0, 2));
    }
    EXPECT_TRUE(bFloppySeen) << "the test prefix should have A: and B:";

    CProbeDlg dlg;
    dlg.m_fnProbe = [&](CProbeDlg& d)
    {
        ASSERT_TRUE(d.m_treeFolders.Initialize());
        EXPECT_EQ(aExpected, ChildTexts(d.m_tree, nullptr));
        HTREEITEM hDrive = FindChildText(d.m_tree, nullptr, "C:");
        ASSERT_NE(nullptr, hDrive);
        // A drive item's path has no trailing backslash.
        EXPECT_EQ("C:", d.m_treeFolders.ItemPath(FromHandle(hDrive)));
        // Lazy: only a placeholder until the drive is opened.
        EXPECT_EQ(std::vector<std::string>{"<>"}, ChildTexts(d.m_tree, hDrive));
    };
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

// The disk holds Data with b, Abd, abc\deep, a hidden system folder Hidden\Inner and the file
// x.twf.
TEST(DirTreeOnWindows, SelectPathReadsSortedFoldersInAnyCase)
{
    CTempFolder temp("tw_dirtree");
    temp.AddFolder("Data\\b");
    temp.AddFolder("Data\\Abd");
    temp.AddFolder("Data\\abc\\deep");
    temp.AddFolder("Data\\Hidden", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    temp.AddFolder("Data\\Hidden\\Inner");
    temp.AddFile("Data\\x.twf");
    const std::string strData = (temp.Path() / "Data").string();

    CProbeDlg dlg;
    dlg.m_fnProbe = [&](CProbeDlg& d)
    {
        ASSERT_TRUE(d.m_treeFolders.Initialize());
        ASSERT_TRUE(d.m_treeFolders.SelectPath(UpperCase(strData)));
        HTREEITEM hData = d.m_tree.GetSelectedItem();
        ASSERT_NE(nullptr, hData);
        EXPECT_EQ(strData, d.m_treeFolders.ItemPath(FromHandle(hData)));
        EXPECT_EQ(d.m_strChosenFolder, strData); // reported to the dialog
        EXPECT_TRUE(d.m_tree.GetItemState(hData, TVIS_EXPANDED) & TVIS_EXPANDED);
        // The order ignores case (abc, Abd, b, Hidden). The file is not listed, but the hidden
        // system folder is.
        EXPECT_EQ((std::vector<std::string>{"abc", "Abd", "b", "Hidden"}),
                  ChildTexts(d.m_tree, hData));
        HTREEITEM hAbc = FindChildText(d.m_tree, hData, "abc");
        EXPECT_EQ(std::vector<std::string>{"<>"}, ChildTexts(d.m_tree, hAbc));
        // b has no subfolders, so it gets no placeholder and cannot be opened.
        EXPECT_TRUE(ChildTexts(d.m_tree, FindChildText(d.m_tree, hData, "b")).empty());

        // A path below a hidden folder is found too.
        ASSERT_TRUE(d.m_treeFolders.SelectPath(strData + "\\hidden\\inner"));
        EXPECT_EQ(strData + "\\Hidden\\Inner", d.m_strChosenFolder);

        // The user closes Data and opens it again: the disk is read again.
        hData = d.m_tree.GetParentItem(d.m_tree.GetParentItem(d.m_tree.GetSelectedItem()));
        d.m_tree.SelectItem(hData);
        // VK_LEFT collapses the selected item. The tree then keeps only a placeholder under it, so
        // the next opening must read the disk.
        SendMessageA(d.m_tree.GetSafeHwnd(), WM_KEYDOWN, VK_LEFT, 0);
        EXPECT_EQ(std::vector<std::string>{"<>"}, ChildTexts(d.m_tree, hData));
        temp.AddFolder("Data\\Added");
        SendMessageA(d.m_tree.GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0);
        EXPECT_EQ((std::vector<std::string>{"abc", "Abd", "Added", "b", "Hidden"}),
                  ChildTexts(d.m_tree, hData));

        // The user closes the drive; SelectPath opens it and reads it again.
        HTREEITEM hDrive = hData;
        while (HTREEITEM hParent = d.m_tree.GetParentItem(hDrive))
            hDrive = hParent;
        d.m_tree.SelectItem(hDrive);
        SendMessageA(d.m_tree.GetSafeHwnd(), WM_KEYDOWN, VK_LEFT, 0);
        EXPECT_EQ(std::vector<std::string>{"<>"}, ChildTexts(d.m_tree, hDrive));
        temp.AddFolder("Data\\Later");
        ASSERT_TRUE(d.m_treeFolders.SelectPath(strData + "\\later"));
        EXPECT_EQ(strData + "\\Later", d.m_strChosenFolder);
        // Collapsing the drive freed its items, so the Data handle is fetched again from the new
        // selection.
        hData = d.m_tree.GetParentItem(d.m_tree.GetSelectedItem()); // the old item is gone
        EXPECT_TRUE(d.m_tree.GetItemState(hData, TVIS_EXPANDED) & TVIS_EXPANDED);
        EXPECT_EQ((std::vector<std::string>{"abc", "Abd", "Added", "b", "Hidden", "Later"}),
                  ChildTexts(d.m_tree, hData));

        EXPECT_FALSE(d.m_treeFolders.SelectPath(strData + "\\Missing"));
        // Neither a folder that does not exist nor a floppy root, which the tree leaves out, can
        // be selected.
        EXPECT_FALSE(d.m_treeFolders.SelectPath("A:\\"));
    };
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

} // namespace
