#include "platform/console.h"

#include <io.h>
#include <stdio.h>

bool IsInteractiveInput()
{
    return _isatty(_fileno(stdin)) != 0;
}
