/*
 * These tests cover CDirTreeCtrl, which shows drives and their subfolders in a tree view and reads
 * each folder only when its item is expanded. The view and file system come from fake_dir_tree.h;
 * the view calls back into the tree through m_pTree and reports selection through m_fnSelChanged.
 * Each test starts with Initialize and then expands, collapses or selects paths. Children prints
 * an item's children, with '+' marking entries shown with children.
 */
#include "chooser/dir_tree_ctrl.h"

#include <gtest/gtest.h>

#include "fake_dir_tree.h"

namespace
{

class DirTreeCtrlTest : public ::testing::Test
{
protected:
    DirTreeCtrlTest() : m_tree(m_view, m_fs)
    {
        m_view.m_pTree = &m_tree;
        // Selection notifications store the selected item's path for the checks.
        m_view.m_fnSelChanged = [this](TreeItem hItem) { m_strReported = m_tree.ItemPath(hItem); };
        // A: and lower-case b: are both left out by Initialize, so the floppy test does not depend
        // on the letter's case.
        m_fs.m_aDriveRoots = {"A:\\", "C:\\", "b:\\", "D:\\", "E:\\"};
        m_fs.AddFolder("A:\\Floppy");
        m_fs.AddFolder("C:\\Windows\\System");
        m_fs.AddFolder("C:\\Data\\b");
        m_fs.AddFolder("C:\\Data\\Abd");
        m_fs.AddFolder("C:\\Data\\abc\\deep");
        m_fs.AddFile("C:\\Data\\x.twf");
        m_fs.AddFolder("C:\\Data\\Presets");
        // D: holds only a file, so it gets no '+' mark.
        m_fs.AddFile("D:\\readme.txt"); // files only
        // E: has no medium: it cannot be listed.
    }

    TreeItem Find(std::vector<std::string> aTexts) const { return m_view.Find(aTexts); }

    CFakeTreeView m_view;
    CFakeDirSystem m_fs;
    CDirTreeCtrl m_tree;
    std::string m_strReported;
};

TEST_F(DirTreeCtrlTest, InitializeListsTheDrivesWithoutFloppies)
{
    ASSERT_TRUE(m_tree.Initialize());
    EXPECT_EQ("+C: D: E:", m_view.Children(nullptr));
    EXPECT_FALSE(m_view.m_bLabelEditing);
    EXPECT_EQ(&m_fs, m_view.m_pImageList);
    // Only the roots were looked into, each up to its first subfolder.
    EXPECT_EQ(0, m_fs.m_aListings["C:\\DATA"]);
    EXPECT_EQ(0, m_fs.m_aListings["A:"]);
}

TEST_F(DirTreeCtrlTest, InitializeFailsWithoutIconsOrDrives)
{
    struct
    {
        const char* m_pszName;
        bool m_bIconListFails;
        bool m_bDriveListFails;
    } const kCases[] = {{"no icon list", true, false}, {"no drive list", false, true}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        m_fs.m_bIconListFails = c.m_bIconListFails;
        m_fs.m_bDriveListFails = c.m_bDriveListFails;
        // The leftover item shows that a failed Initialize still empties the view.
        ASSERT_TRUE(m_view.InsertItem(nullptr, "old", 0, 0));
        EXPECT_FALSE(m_tree.Initialize());
        EXPECT_EQ("", m_view.Children(nullptr));
    }
}

TEST_F(DirTreeCtrlTest, EntriesWithoutIconsAreLeftOut)
{
    // Icon lookups that fail, keyed by upper-case path with a trailing backslash, drop the entry
    // from the tree.
    m_fs.m_aNoIcon = {"D:\\", "C:\\DATA\\ABD\\"};
    ASSERT_TRUE(m_tree.Initialize());
    EXPECT_EQ("+C: E:", m_view.Children(nullptr));
    m_view.Expand(Find({"C:"}));
    m_view.Expand(Find({"C:", "Data"}));
    EXPECT_EQ("+abc b Presets", m_view.Children(Find({"C:", "Data"})));
}

TEST_F(DirTreeCtrlTest, ExpandingReadsSortedSubfoldersOnly)
{
    ASSERT_TRUE(m_tree.Initialize());
    m_view.Expand(Find({"C:"}));
    EXPECT_EQ("+Data +Windows", m_view.Children(Find({"C:"})));
    EXPECT_EQ(0, m_fs.m_aListings["C:\\DATA\\ABC"]);

    TreeItem hData = Find({"C:", "Data"});
    m_view.Expand(hData);
    // The subfolders are sorted case-insensitively, and the file x.twf is not listed.
    EXPECT_EQ("+abc Abd b Presets", m_view.Children(hData));
    // Each child is looked into once to decide on its placeholder, no deeper.
    EXPECT_EQ(1, m_fs.m_aListings["C:\\DATA\\ABC"]);
    EXPECT_EQ(0, m_fs.m_aListings["C:\\DATA\\ABC\\DEEP"]);
    // After the expansion, redrawing is back on and the wait cursor count is back to zero.
    EXPECT_TRUE(m_view.m_bRedraw);
    EXPECT_EQ(0, m_view.m_nWaitCursor);
}

TEST_F(DirTreeCtrlTest, CollapseDropsTheChildrenAndExpandingReadsAgain)
{
    ASSERT_TRUE(m_tree.Initialize());
    m_view.Expand(Find({"C:"}));
    TreeItem hData = Find({"C:", "Data"});
    m_view.UserToggle(hData);
    m_view.UserToggle(hData);
    // After a collapse, only the entry printed as "<>" remains below Data.
    EXPECT_EQ("<>", m_view.Children(hData));

    m_fs.AddFolder("C:\\Data\\Added");
    m_view.UserToggle(hData);
    // Added appears on the next expansion because the collapse discarded the earlier listing.
    EXPECT_EQ("+abc Abd Added b Presets", m_view.Children(hData));
}

TEST_F(DirTreeCtrlTest, UnreadableFolderHasNoChildren)
{
    m_fs.m_aUnreadable = {"C:\\DATA"};
    ASSERT_TRUE(m_tree.Initialize());
    m_view.Expand(Find({"C:"}));
    // A folder that cannot be listed is shown without the '+' mark.
    EXPECT_EQ("Data +Windows", m_view.Children(Find({"C:"})));
}

TEST_F(DirTreeCtrlTest, ItemPathJoinsTheTexts)
{
    ASSERT_TRUE(m_tree.Initialize());
    m_view.Expand(Find({"C:"}));
    m_view.Expand(Find({"C:", "Data"}));
    // A root item's path is its text alone, with no backslash. Deeper items are joined with
    // backslashes.
    EXPECT_EQ("C:", m_tree.ItemPath(Find({"C:"})));
    EXPECT_EQ("C:\\Data\\Presets", m_tree.ItemPath(Find({"C:", "Data", "Presets"})));
}

TEST_F(DirTreeCtrlTest, SelectPathExpandsAndSelects)
{
    struct
    {
        const char* m_pszName;
        const char* m_pszPath;
        bool m_bSelected;
        std::vector<std::string> m_aExpanded; // deepest item left expanded
        std::string m_strReported;
    } const kCases[] = {
        {"other letter case", "c:\\data\\ABC", true, {"C:", "Data", "abc"}, "C:\\Data\\abc"},
        {"folder with subfolders", "C:\\Data", true, {"C:", "Data"}, "C:\\Data"},
        // The search for the path itself finds nothing with a trailing backslash.
        {"trailing backslash", "C:\\Data\\Presets\\", false, {}, ""},
        {"missing folder", "C:\\Data\\Gone", false, {}, ""},
        {"file below a found folder", "C:\\Data\\x.twf", false, {"C:", "Data"}, ""},
        {"floppy drive", "A:\\Floppy", false, {}, ""},
        {"network path", "\\\\server\\share", false, {}, ""},
        {"empty path", "", false, {}, ""},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        // Initialize runs again for each case, so every case starts from the root level only.
        ASSERT_TRUE(m_tree.Initialize());
        m_strReported.clear();
        EXPECT_EQ(c.m_bSelected, m_tree.SelectPath(c.m_pszPath));
        EXPECT_EQ(c.m_strReported, m_strReported);
        // Redrawing is switched back on whether or not the selection succeeded.
        EXPECT_TRUE(m_view.m_bRedraw);
        // Failed cases leave C: collapsed and the root level unchanged.
        if (c.m_aExpanded.empty())
        {
            EXPECT_FALSE(m_view.IsExpanded(Find({"C:"})));
            EXPECT_EQ("+C: D: E:", m_view.Children(nullptr));
        }
        else
        {
            EXPECT_TRUE(m_view.IsExpanded(Find(c.m_aExpanded)));
        }
    }
}

TEST_F(DirTreeCtrlTest, SelectPathReadsTheFoldersAgain)
{
    ASSERT_TRUE(m_tree.Initialize());
    ASSERT_TRUE(m_tree.SelectPath("C:\\Data\\Presets"));
    m_fs.AddFolder("C:\\Data\\Added");
    m_fs.AddFolder("C:\\Data\\Presets\\New");
    // The second SelectPath reads the folders again, so Added and New show up. The selection stays
    // on Presets.
    ASSERT_TRUE(m_tree.SelectPath("C:\\Data\\Presets"));
    EXPECT_EQ("+abc Abd Added b Presets", m_view.Children(Find({"C:", "Data"})));
    EXPECT_EQ("New", m_view.Children(Find({"C:", "Data", "Presets"})));
    EXPECT_EQ(Find({"C:", "Data", "Presets"}), m_view.m_hSelected);
}

} // namespace
