/*
 * Runs twconvert on the arguments after the program name, answering questions on the terminal.
 */
#include "cli/console_prompt.h"
#include "cli/twconvert.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> aArgs(argv + 1, argv + argc);
    CConsolePrompt prompt;
    return RunTwConvert(aArgs, std::cout, std::cerr, prompt);
}
