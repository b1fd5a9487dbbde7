#pragma once
// The rules of the source-folder dialog, apart from its window.
#include <functional>
#include <string>

class CDirTreeCtrl;

// Gives the full file name of the program's module; false when unknown.
using ModuleFileNameFn = std::function<bool(std::string&)>;

// The folder the chooser opens at: the maker's folder "\Korvane" inside
// strInitialFolder, or without one the folder of the program's executable;
// false when there is none to open.
bool ChooserStartFolder(const std::string& strInitialFolder, const ModuleFileNameFn& fnModule,
                        std::string& strFolder);

// Opens the tree at the start folder; the selection change it reports names
// the chosen folder. False when nothing was selected.
bool OpenChooserTree(CDirTreeCtrl& tree, const std::string& strInitialFolder,
                     const ModuleFileNameFn& fnModule);

// The network button takes only network paths: at least three characters,
// beginning with two backslashes.
bool IsNetworkFolder(const std::string& strPath);
