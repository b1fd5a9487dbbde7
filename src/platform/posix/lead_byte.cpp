#include "platform/text_compare.h"

// UTF-8 has no double-byte code page lead bytes: every ASCII byte, the
// backslash included, stands for itself.
bool IsLeadByte(char)
{
    return false;
}
