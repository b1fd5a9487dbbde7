// The source-folder dialog as the user sees it: resource 157 run modally, with
// the buttons pressed once it is up.
#include "chooser/dir_tree_dlg.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/file_system.h"
#include "resource.h"
#include "win32_test_support.h"

namespace
{

// The dialog's window text must equal this string exactly; otherwise WhenDialogIsUp never finds
// the dialog, no button is pressed and DoModal does not return.
const char* const CAPTION = "Add Source Folder";

// BM_CLICK is sent, not posted, so the button's command handler runs before Click returns; for
// IDOK or IDCANCEL that ends the modal loop.
void Click(HWND hDlg, int nID)
{
    SendMessageA(GetDlgItem(hDlg, nID), BM_CLICK, 0, 0);
}

// The state of the tree when the dialog comes up.
struct CShown
{
    bool m_bFocusOnOK = false;
    std::string m_strSelected; // text of the selected item
    bool m_bAnyRootExpanded = false;
};

// Runs inside the timer step on the dialog's own thread, so GetFocus reports that thread's focus
// window. It reads the state once, before any button is pressed.
CShown Inspect(HWND hDlg)
{
    CShown shown;
    shown.m_bFocusOnOK = GetFocus() == GetDlgItem(hDlg, IDOK);
    HWND hTree = GetDlgItem(hDlg, IDC_FOLDER_TREE);
    CTreeCtrl tree;
    tree.Attach(hTree);
    if (HTREEITEM hSelected = tree.GetSelectedItem())
        shown.m_strSelected = tree.GetItemText(hSelected);
    // GetChildItem(nullptr) starts at the first top-level item, and the loop ORs the expanded bit
    // of every top-level sibling, so one open drive is enough to set the flag.
    for (HTREEITEM h = tree.GetChildItem(nullptr); h; h = tree.GetNextSiblingItem(h))
        shown.m_bAnyRootExpanded =
            shown.m_bAnyRootExpanded || (tree.GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED);
    return shown;
}

// Each case runs the dialog modally, records its state once it shows, presses one button, then
// checks DoModal's result and m_strChosenFolder.
TEST(CDirTreeDlg, OKAtOnceChoosesTheOpenedFolder)
{
    CTempFolder temp("tw_chooser");
    temp.AddFolder("WithKorvane\\Korvane\\Weavers");
    temp.AddFolder("Without\\Other");
    const std::string strWith = (temp.Path() / "WithKorvane").string();
    const std::string strWithout = (temp.Path() / "Without").string();
    std::string strModule;
    ASSERT_TRUE(GetModuleFileNameString(strModule));
    // Everything before the last backslash of the executable path, e.g. "C:\t\app.exe" gives
    // "C:\t".
    const std::string strModuleFolder = strModule.substr(0, strModule.rfind('\\'));

    // Cases: with a Korvane subfolder, that subfolder is chosen and selected. Without one, nothing
    // is chosen or selected. With no initial folder, the executable's folder is chosen, and the
    // selected item text is its last component. Cancelling still leaves the Korvane choice in
    // place.
    struct
    {
        const char* m_pszName;
        std::string m_strInitial;
        int m_nButton;
        INT_PTR m_nResult;
        std::string m_strChosen;
        std::string m_strSelected;
    } const kCases[] = {
        {"Korvane present", strWith, IDOK, IDOK, strWith + "\\Korvane", "Korvane"},
        {"Korvane missing", strWithout, IDOK, IDOK, "", ""},
        {"no initial folder", "", IDOK, IDOK, strModuleFolder,
         strModuleFolder.substr(strModuleFolder.rfind('\\') + 1)},
        {"cancelled", strWith, IDCANCEL, IDCANCEL, strWith + "\\Korvane", "Korvane"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.m_pszName);
        CShown shown;
        // The step is armed before DoModal because DoModal only returns once a button is pressed;
        // the timer fires from inside the dialog's modal loop.
        WhenDialogIsUp(CAPTION,
                       [&](HWND hDlg)
                       {
                           shown = Inspect(hDlg);
                           Click(hDlg, c.m_nButton);
                           return true;
                       });
        CDirTreeDlg dlg;
        dlg.m_strInitialFolder = c.m_strInitial;
        EXPECT_EQ(c.m_nResult, dlg.DoModal());
        EXPECT_EQ(c.m_strChosen, dlg.m_strChosenFolder);
        EXPECT_TRUE(shown.m_bFocusOnOK);
        EXPECT_EQ(c.m_strSelected, shown.m_strSelected);
        // A top-level item is expected to be open exactly when a folder is selected, because a
        // selected folder lies under an expanded drive.
        EXPECT_EQ(!c.m_strSelected.empty(), shown.m_bAnyRootExpanded);
    }
}

TEST(CDirTreeDlg, NetworkButtonIgnoresALocalFolder)
{
    CTempFolder temp("tw_chooser_net");
    temp.AddFolder("Docs\\Korvane");
    const std::string strKorvane = (temp.Path() / "Docs" / "Korvane").string();
    int nStep = 0;
    bool bBrowserSeen = false;
    WhenDialogIsUp(CAPTION,
                   [&](HWND hDlg)
                   {
                       // The step returns true and runs once, so only the first call does
                       // anything.
                       if (nStep++ == 0)
                       {
                           // The shell's browser: pick C:\ and press its OK.
                           WhenDialogIsUp("Browse for Folder",
                                          [&](HWND hBrowser)
                                          {
                                              bBrowserSeen = true;
                                              // wParam TRUE tells the browser that lParam is a
                                              // path string rather than an item list.
                                              SendMessageA(hBrowser, BFFM_SETSELECTIONA, TRUE,
                                                           reinterpret_cast<LPARAM>("C:\\"));
                                              Click(hBrowser, IDOK);
                                              // After the browser's OK, the next step waits for
                                              // the chooser. It returns false while the chooser is
                                              // still disabled by the browser, so the timer is
                                              // re-armed every 20 ms until the browser has closed.
                                              WhenDialogIsUp(
                                                  CAPTION,
                                                  [&](HWND hAgain)
                                                  {
                                                      if (!IsWindowEnabled(hAgain))
                                                          return false; // browser still up
                                                      Click(hAgain, IDCANCEL);
                                                      return true;
                                                  });
                                              return true;
                                          });
                           // Posted rather than sent so this step and its timer callback return
                           // before the browser's own modal loop starts; the browser step then
                           // runs from that loop.
                           PostMessageA(GetDlgItem(hDlg, IDC_NETWORK), BM_CLICK, 0, 0);
                       }
                       return true;
                   });
    CDirTreeDlg dlg;
    dlg.m_strInitialFolder = (temp.Path() / "Docs").string();
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(bBrowserSeen);
    // The initial folder Docs holds Korvane, so the chosen folder is Docs\Korvane, as in the first
    // test's matching case.
    EXPECT_EQ(strKorvane, dlg.m_strChosenFolder); // unchanged by the local pick
}

// Resource 157 as built: layout in dialog units, texts, styles, tab order.
TEST(CDirTreeDlg, ResourceLayout)
{
    // The expected properties of one child control, listed in the order GetWindow walks the
    // dialog's children.
    struct CControl
    {
        int m_nID;
        const char* m_pszClass;
        const char* m_pszText;
        RECT m_rcUnits;    // x, y, width, height in dialog units
        DWORD m_nStyle;    // bits that must be set
        DWORD m_nNotStyle; // bits that must be clear
        // Satisfied by WS_BORDER or by a client or static edge.
        bool m_bBorder;    // the dialog manager may turn a border into an edge
    };
    const CControl kControls[] = {
        {IDOK, "Button", "OK", {191, 237, 40, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, false},
        {IDCANCEL, "Button", "Cancel", {235, 237, 40, 14}, WS_TABSTOP, BS_DEFPUSHBUTTON, false},
        {0xFFFF,
         "Static",
         "Double-click a drive to select a folder that holds TinctWeaver 2.5 presets.",
         {5, 2, 270, 12},
         SS_CENTER | SS_CENTERIMAGE,
         WS_TABSTOP,
         true},
        {IDC_FOLDER_TREE,
         "SysTreeView32",
         "",
         {5, 16, 270, 219},
         TVS_HASBUTTONS | TVS_HASLINES | WS_TABSTOP,
         TVS_LINESATROOT | TVS_EDITLABELS,
         true},
        {IDC_NETWORK, "Button", "Network", {5, 239, 40, 12}, WS_TABSTOP, BS_DEFPUSHBUTTON, false},
    };
    bool bChecked = false;
    WhenDialogIsUp(
        CAPTION,
        [&](HWND hDlg)
        {
            bChecked = true;
            DWORD nStyle = static_cast<DWORD>(GetWindowLongPtrA(hDlg, GWL_STYLE));
            // Masks out the frame bits and requires exactly popup, caption, system menu and modal
            // frame, with no minimize or maximize box and no sizing frame.
            EXPECT_EQ(static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
                      nStyle & (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
            // 282 by 258 dialog units; MapDialogRect scales them by the dialog font's base units
            // to compare with the client size in pixels.
            RECT rcSize = {0, 0, 282, 258};
            MapDialogRect(hDlg, &rcSize);
            RECT rcClient;
            GetClientRect(hDlg, &rcClient);
            EXPECT_EQ(rcSize.right, rcClient.right);
            EXPECT_EQ(rcSize.bottom, rcClient.bottom);
            LOGFONTA lf = {};
            GetObjectA(reinterpret_cast<HFONT>(SendMessageA(hDlg, WM_GETFONT, 0, 0)), sizeof(lf),
                       &lf);
            EXPECT_STREQ("MS Sans Serif", lf.lfFaceName);
            HDC hDC = GetDC(hDlg);
            // An 8-point font height as a negative logical height: at 96 dpi, -MulDiv(8, 96, 72)
            // is -11, since 10.67 rounds to 11.
            EXPECT_EQ(-MulDiv(8, GetDeviceCaps(hDC, LOGPIXELSY), 72), lf.lfHeight);
            ReleaseDC(hDlg, hDC);

            size_t nIndex = 0;
            for (HWND hCtl = GetWindow(hDlg, GW_CHILD); hCtl;
                 hCtl = GetWindow(hCtl, GW_HWNDNEXT), ++nIndex)
            {
                // Stops at the end of the table; the count check after the loop fails if the
                // dialog has fewer children.
                if (nIndex >= std::size(kControls))
                    break;
                const CControl& c = kControls[nIndex];
                SCOPED_TRACE(c.m_pszText);
                // Both sides are cut to 16 bits, so a static control with ID -1 reads as 0xFFFF.
                EXPECT_EQ(static_cast<WORD>(c.m_nID), static_cast<WORD>(GetDlgCtrlID(hCtl)));
                char szText[128] = {};
                GetClassNameA(hCtl, szText, sizeof(szText));
                EXPECT_STREQ(c.m_pszClass, szText);
                GetWindowTextA(hCtl, szText, sizeof(szText));
                EXPECT_STREQ(c.m_pszText, szText);
                DWORD nCtlStyle = static_cast<DWORD>(GetWindowLongPtrA(hCtl, GWL_STYLE));
                EXPECT_EQ(c.m_nStyle, nCtlStyle & c.m_nStyle);
                EXPECT_EQ(0u, nCtlStyle & c.m_nNotStyle);
                DWORD nExStyle = static_cast<DWORD>(GetWindowLongPtrA(hCtl, GWL_EXSTYLE));
                EXPECT_EQ(c.m_bBorder, (nCtlStyle & WS_BORDER) != 0 ||
                                           (nExStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0);
                // Position and size are converted to pixels each on its own.
                RECT rcExpected = c.m_rcUnits;
                MapDialogRect(hDlg, &rcExpected);
                RECT rc;
                GetWindowRect(hCtl, &rc);
                // Converts screen coordinates to the dialog's client coordinates, treating the
                // RECT as two POINTs.
                MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
                EXPECT_EQ(rcExpected.left, rc.left);
                EXPECT_EQ(rcExpected.top, rc.top);
                // In rcExpected, right and bottom hold the mapped width and height, so they are
                // compared with the window's extent.
                EXPECT_EQ(rcExpected.right, rc.right - rc.left);
                EXPECT_EQ(rcExpected.bottom, rc.bottom - rc.top);
            }
            EXPECT_EQ(std::size(kControls), nIndex);
            Click(hDlg, IDCANCEL);
            return true;
        });
    CDirTreeDlg dlg;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(bChecked);
}

} // namespace
