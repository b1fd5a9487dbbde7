#pragma once
// The main dialog: target subfolder name, Convert and Show in folder. Windows only.
#include "platform/win32/dialog.h"

#include <string>

class CConvertDlg : public CDialog
{
public:
    explicit CConvertDlg(HWND hParent = nullptr);
    ~CConvertDlg() override;

    std::string m_strDocuments; // documents location of TinctWeaver 3, empty when not found
    HICON m_hIcon;              // program icon 128, for the window and its minimised state
    std::string m_strSubfolder; // target subfolder name, bound to edit box 1001

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    bool OnCommand(UINT nID, UINT nCode, HWND hCtl) override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult) override;

    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnConvert();
    void OnShowInFolder();
};
