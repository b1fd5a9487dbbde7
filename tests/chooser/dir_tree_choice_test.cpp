/*
 * These tests cover choosing the chooser's start folder, recognising network paths, and opening
 * the folder tree on the maker's subfolder. They use the CFakeTreeView and CFakeDirSystem from
 * fake_dir_tree.h, so no real drives are read. The tree must be wired to the view and initialized
 * before OpenChooserTree is called.
 */
#include "chooser/dir_tree_choice.h"

#include <gtest/gtest.h>

#include "fake_dir_tree.h"

namespace
{

TEST(ChooserStartFolder, IsTheMakersFolderOrTheProgramsFolder)
{
    struct
    {
        const char* m_pszName;
        std::string m_strInitial;
        bool m_bModuleKnown;
        std::string m_strModule;
        bool m_bExpected;
        std::string m_strFolder;
    } const kCases[] = {
        {"initial folder", "D:\\Docs", true, "C:\\Tools\\conv.exe", true, "D:\\Docs\\Korvane"},
        {"program folder", "", true, "C:\\Program Files\\Conv\\conv.exe", true,
         "C:\\Program Files\\Conv"},
        {"module unknown", "", false, "", false, ""},
        {"module without folder", "", true, "conv.exe", false, ""},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        std::string strFolder;
        // The lambda reports the program's own path and whether it is known. The start folder is
        // the initial folder plus the maker's subfolder. Without an initial folder it is the
        // program path up to its last backslash, and a path with no backslash gives false.
        EXPECT_EQ(c.m_bExpected, ChooserStartFolder(
                                     c.m_strInitial,
                                     [&](std::string& strModule)
                                     {
                                         strModule = c.m_strModule;
                                         return c.m_bModuleKnown;
                                     },
                                     strFolder));
        EXPECT_EQ(c.m_strFolder, strFolder);
    }
}

TEST(IsNetworkFolder, WantsTwoLeadingBackslashes)
{
    struct
    {
        const char* m_pszPath;
        bool m_bExpected;
    } const kCases[] = {
        {"\\\\server\\share", true}, {"\\\\s", true},  {"\\\\", false},
        {"\\server", false},         {"C:\\x", false}, {"", false},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszPath);
        EXPECT_EQ(c.m_bExpected, IsNetworkFolder(c.m_pszPath));
    }
}

TEST(OpenChooserTree, SelectsTheKorvaneFolderWhenItExists)
{
    struct
    {
        const char* m_pszName;
        bool m_bKorvaneExists;
        std::string m_strChosen;
        std::string m_strRoots; // root level afterwards
    } const kCases[] = {
        {"Korvane present", true, "D:\\Docs\\Korvane", "+C: D:"},
        {"Korvane missing", false, "", "+C: +D:"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        CFakeTreeView view;
        CFakeDirSystem fs;
        CDirTreeCtrl tree(view, fs);
        view.m_pTree = &tree;
        std::string strChosen;
        // Every selection change records the selected item's path, so strChosen shows what
        // OpenChooserTree selected.
        view.m_fnSelChanged = [&](TreeItem hItem) { strChosen = tree.ItemPath(hItem); };
        fs.m_aDriveRoots = {"C:\\", "D:\\"};
        fs.AddFolder("C:\\Windows");
        // Only one of the two folders exists below D:\Docs, which decides whether OpenChooserTree
        // finds the subfolder.
        fs.AddFolder(c.m_bKorvaneExists ? "D:\\Docs\\Korvane" : "D:\\Docs\\Other");
        ASSERT_TRUE(tree.Initialize());

        EXPECT_EQ(c.m_bKorvaneExists, OpenChooserTree(tree, "D:\\Docs", nullptr));
        EXPECT_EQ(c.m_strChosen, strChosen);
        // When the subfolder is missing, nothing is selected and the root level stays as
        // Initialize left it.
        EXPECT_EQ(c.m_strRoots, view.Children(nullptr));
    }
}

} // namespace
