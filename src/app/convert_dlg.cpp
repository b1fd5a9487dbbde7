/*
 * Implements the main dialog and the Windows adapters that let the platform-independent Convert
 * command show boxes, test and create folders, run the folder chooser and run a batch. OnConvert
 * reads the edit box into m_strSubfolder, builds one adapter of each kind on the stack and passes
 * them to RunConvertCommand. The batch adapter sets up a CFxFileEnum for the legacy extension and
 * shows its errors and summary as boxes. OnInitDialog sets the icon and runs the start-up check,
 * which fills m_strDocuments for both commands.
 */
#include "app/convert_dlg.h"

#include "app/convert_command.h"
#include "app/favourites.h"
#include "batch/fx_file_enum.h"
#include "batch/fx_run_report.h"
#include "chooser/dir_tree_dlg.h"
#include "platform/win32/message_box.h"
#include "resource.h"

#include <shellapi.h>

namespace
{

const char kSummaryCaption[] = "Conversion complete";
const char kLegacyExtension[] = ".twf";

// The program's own boxes: owned by the main dialog, no icon.
class CDialogMessages : public IMessageSink
{
public:
    explicit CDialogMessages(HWND hDlg) : m_hDlg(hDlg) {}

    MessageAnswer ShowMessage(const std::string& strText, const std::string& strCaption,
                              MessageButtons nButtons) override
    {
        // Only YES_NO maps to MB_YESNO; every other button set shows a plain OK box.
        const UINT nFlags = nButtons == MessageButtons::YES_NO ? MB_YESNO : MB_OK;
        switch (ShowMessageBox(m_hDlg, strText, strCaption, nFlags))
        {
        case IDOK:
            return MessageAnswer::OK;
        case IDYES:
            return MessageAnswer::YES;
        case IDNO:
            return MessageAnswer::NO;
        // Any other result becomes OTHER, which the Convert command treats like No.
        default:
            return MessageAnswer::OTHER;
        }
    }

private:
    HWND m_hDlg;
};

class CWin32Folders : public IFolderSystem
{
public:
    bool IsDirectory(const std::string& strPath) override { return IsExistingDirectory(strPath); }
    bool CreateFolder(const std::string& strPath) override
    {
        // Only the last component is created, so a missing parent or an entry that already exists
        // makes the call fail and return false.
        return CreateDirectoryA(strPath.c_str(), nullptr) != FALSE;
    }
};

class CDirTreeChooser : public ISourceChooser
{
public:
    bool ChooseFolder(const std::string& strInitialFolder, std::string& strChosen) override
    {
        // No explicit parent: the chooser is owned by the main window.
        CDirTreeDlg dlg;
        dlg.m_strInitialFolder = strInitialFolder;
        // Cancel or any other ending leaves strChosen untouched and reports false.
        if (dlg.DoModal() != IDOK)
            return false;
        strChosen = dlg.m_strChosenFolder;
        return true;
    }
};

// A run's error and summary as message boxes; skipped files stay silent.
class CDialogRunReport : public CFxRunReport
{
public:
    void OnErrorOpening(const std::string& strText) override
    {
        ShowAppMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
    }
    void OnSummary(const std::string& strText, int, int) override
    {
        // The box is owned by the registered main window, which is the main dialog for as long as
        // InitInstance runs it.
        ShowMessageBox(CDialog::GetMainWindowHandle(), strText, kSummaryCaption, MB_OK);
    }
};

class CBatchRun : public IBatchRunner
{
public:
    void Run(const std::string& strSource, const std::string& strTarget) override
    {
        CDialogRunReport report;
        CFxFileEnum fileEnum;
        // The report lives in this stack frame, so it outlives every event the enumerator sends
        // during Run.
        fileEnum.SetReport(&report);
        fileEnum.SetTargetFolder(strTarget);
        fileEnum.AddExtension(kLegacyExtension);
        // The counters are public and are zeroed here so that the summary covers this run only.
        fileEnum.m_nFound = 0;
        fileEnum.m_nConverted = 0;
        // Depth 0: only the files directly inside the chosen folder.
        fileEnum.EnumFolder(strSource, 0, true);
        fileEnum.ShowSummary();
    }
};

} // namespace

// The icon is loaded shared at the default size, so the dialog never destroys it; the edit box
// starts with the default subfolder name.
CConvertDlg::CConvertDlg(HWND hParent)
    : CDialog(IDD_CONVERT_DIALOG, hParent), m_strDocuments(),
      m_hIcon(
          static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME),
                                        IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED))),
      m_strSubfolder(DEFAULT_SUBFOLDER)
{
}

CConvertDlg::~CConvertDlg() = default;

void CConvertDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SUBFOLDER, m_strSubfolder);
}

BOOL CConvertDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    // m_strDocuments is set whenever a location is found, even when its favourites root is missing
    // and the warning is shown; the warning box is owned by this dialog.
    RunStartupCheck(m_strDocuments,
                    [this](const std::string& strText, const std::string& strCaption)
                    { ShowMessageBox(m_hWnd, strText, strCaption, MB_OK); });

    // TRUE: the dialog manager focuses the first tab stop, "Close".
    return TRUE;
}

bool CConvertDlg::OnCommand(UINT nID, UINT nCode, HWND hCtl)
{
    if (nCode == BN_CLICKED && nID == IDC_CONVERT)
    {
        OnConvert();
        return true;
    }
    if (nCode == BN_CLICKED && nID == IDC_SHOW_IN_FOLDER)
    {
        OnShowInFolder();
        return true;
    }
    return CDialog::OnCommand(nID, nCode, hCtl);
}

bool CConvertDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult)
{
    // Only painting while minimised is taken over; normal painting falls through to the base
    // class.
    if (nMsg == WM_PAINT && IsIconic(m_hWnd))
    {
        OnPaint();
        *pResult = TRUE;
        return true;
    }
    // The icon handle also serves as the drag cursor.
    if (nMsg == WM_QUERYDRAGICON)
    {
        *pResult = reinterpret_cast<INT_PTR>(OnQueryDragIcon());
        return true;
    }
    return CDialog::OnMessage(nMsg, wParam, lParam, pResult);
}

void CConvertDlg::OnPaint()
{
    // Only reached while minimised: the icon, centred in the client area.
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(m_hWnd, &ps);
    SendMessageA(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    RECT rect;
    GetClientRect(m_hWnd, &rect);
    // Example: a 40x40 client area and a 32x32 icon give x = (40 - 32 + 1) / 2 = 4, so the icon
    // sits 4 pixels in from each edge.
    const int x = (rect.right - rect.left - cxIcon + 1) / 2;
    const int y = (rect.bottom - rect.top - cyIcon + 1) / 2;
    DrawIcon(hDC, x, y, m_hIcon);
    EndPaint(m_hWnd, &ps);
}

HCURSOR CConvertDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CConvertDlg::OnConvert()
{
    // Pulls the edit box text into m_strSubfolder before the command reads it.
    UpdateData(true);
    CDialogMessages messages(m_hWnd);
    CWin32Folders folders;
    CDirTreeChooser chooser;
    CBatchRun batch;
    // The outcome is not used here; the command shows its own boxes.
    RunConvertCommand(m_strDocuments, m_strSubfolder, messages, folders, chooser, batch);
}

void CConvertDlg::OnShowInFolder()
{
    // The favourites root itself, untested; the shell reports any problem.
    ShellExecuteA(nullptr, "open", FavouritesRoot(m_strDocuments).c_str(), nullptr, nullptr,
                  SW_SHOWDEFAULT);
}
