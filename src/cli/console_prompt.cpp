/*
 * Terminal side of CPrompt: interactivity comes from the platform check, and only y or Y as the
 * first non-blank character counts as yes.
 */
#include "cli/console_prompt.h"

#include "platform/console.h"

#include <iostream>
#include <string>

bool CConsolePrompt::IsInteractive()
{
    return IsInteractiveInput();
}

bool CConsolePrompt::AskYesNo(const std::string& strQuestion)
{
    std::cerr << strQuestion << " [y/N] " << std::flush;
    std::string strAnswer;
    if (!std::getline(std::cin, strAnswer))
        return false;
    const size_t n = strAnswer.find_first_not_of(" \t");
    return n != std::string::npos && (strAnswer[n] == 'y' || strAnswer[n] == 'Y');
}
