#pragma once
// The application object: runs the main dialog and ends with it. Windows only.
#include <windows.h>

class CConvertApp
{
public:
    CConvertApp() = default;
    virtual ~CConvertApp();

    // Shows the main dialog modally; false, as the program ends when it closes.
    virtual BOOL InitInstance();
};

extern CConvertApp theApp;
