#pragma once
// Resource ids of the converter program, shared by the .rc scripts and the code.

#define IDD_CONVERT_DIALOG 102   // main dialog
#define IDR_MAINFRAME 128        // program icon (32x32 and 16x16)
#define IDR_EFFECT_TEMPLATE 129  // effect template, resource type "BIN"
#define IDD_DIRTREE_DIALOG 157   // source-folder chooser

#define IDC_CONVERT 1000         // main dialog: "Convert"
#define IDC_SUBFOLDER 1001       // main dialog: target subfolder edit box
#define IDC_SHOW_IN_FOLDER 1002  // main dialog: "Show in folder"
#define IDC_NETWORK 1002         // chooser: "Network"
#define IDC_FOLDER_TREE 1056     // chooser: the directory tree
