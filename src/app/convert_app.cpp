/*
 * Runs the main dialog modally as the registered main window, then ends the program.
 */
#include "app/convert_app.h"

#include "app/convert_dlg.h"

CConvertApp theApp;

CConvertApp::~CConvertApp() = default;

BOOL CConvertApp::InitInstance()
{
    CConvertDlg dlg;
    CDialog::SetMainWindow(&dlg);
    dlg.DoModal();
    CDialog::SetMainWindow(nullptr);
    return FALSE;
}
