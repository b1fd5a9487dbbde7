#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// Where twconvert asks its one question before replacing files.
class CPrompt
{
public:
    virtual ~CPrompt() = default;
    // True when a person can answer.
    virtual bool IsInteractive() = 0;
    // Shows the question and returns true for an answer starting with y or Y.
    virtual bool AskYesNo(const std::string& strQuestion) = 0;
};

// Exit statuses of twconvert.
constexpr int TW_EXIT_ALL_CONVERTED = 0;
constexpr int TW_EXIT_SOME_NOT_CONVERTED = 1;
constexpr int TW_EXIT_USAGE = 2;

// Runs twconvert with its arguments (without the program name); returns the exit status.
int RunTwConvert(const std::vector<std::string>& aArgs, std::ostream& out, std::ostream& err,
                 CPrompt& prompt);
