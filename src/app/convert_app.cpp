#include "app/convert_app.h"

#include "app/convert_dlg.h"

#include <commctrl.h>

CConvertApp theApp;

CConvertApp::~CConvertApp() = default;

BOOL CConvertApp::InitInstance()
{
    // The chooser's tree view lives in the common controls.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);

    CConvertDlg dlg;
    CDialog::SetMainWindow(&dlg);
    dlg.DoModal();
    CDialog::SetMainWindow(nullptr);
    return FALSE;
}
