#pragma once
#include "cli/twconvert.h"

// Asks on the terminal: the question on standard error, the answer from standard input.
class CConsolePrompt : public CPrompt
{
public:
    bool IsInteractive() override;
    bool AskYesNo(const std::string& strQuestion) override;
};
