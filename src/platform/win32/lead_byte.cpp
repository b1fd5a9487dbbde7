/*
 * Asks the system's ANSI code page whether the byte starts a double-byte character.
 */
#include "platform/text_compare.h"

#include <windows.h>

bool IsLeadByte(char c)
{
    return IsDBCSLeadByte(static_cast<BYTE>(c)) != FALSE;
}
