/*
 * Tells whether standard input is a terminal, using isatty.
 */
#include "platform/console.h"

#include <unistd.h>

bool IsInteractiveInput()
{
    return isatty(STDIN_FILENO) != 0;
}
