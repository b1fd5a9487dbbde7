/*
 * Decides, without touching any window, where the folder chooser opens and which network paths it
 * accepts; OpenChooserTree hands the start folder to the tree, which expands down to it and
 * selects it.
 */
#include "chooser/dir_tree_choice.h"

#include "chooser/dir_tree_ctrl.h"
#include "platform/path_text.h"

bool ChooserStartFolder(const std::string& strInitialFolder, const ModuleFileNameFn& fnModule,
                        std::string& strFolder)
{
    if (!strInitialFolder.empty())
    {
        strFolder = strInitialFolder + "\\Korvane";
        return true;
    }
    std::string strModule;
    if (!fnModule || !fnModule(strModule))
        return false;
    // For a module "C:\Tools\app.exe" the start folder is "C:\Tools"; a name without a backslash
    // gives no folder.
    std::string::size_type nSlash = FindLastBackslash(strModule);
    if (nSlash == std::string::npos)
        return false;
    strFolder = strModule.substr(0, nSlash);
    return true;
}

bool OpenChooserTree(CDirTreeCtrl& tree, const std::string& strInitialFolder,
                     const ModuleFileNameFn& fnModule)
{
    std::string strFolder;
    return ChooserStartFolder(strInitialFolder, fnModule, strFolder) && tree.SelectPath(strFolder);
}

bool IsNetworkFolder(const std::string& strPath)
{
    return strPath.size() >= 3 && strPath[0] == '\\' && strPath[1] == '\\';
}
