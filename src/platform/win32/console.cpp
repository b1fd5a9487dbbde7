#include "platform/console.h"

#include <windows.h>

bool IsInteractiveInput()
{
    // Only a console answers; the NUL device also counts as a character
    // device, so a file-type test would take it for a terminal.
    DWORD dwMode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &dwMode) != FALSE;
}
