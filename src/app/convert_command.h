#pragma once
#include <string>

// The logic of the main dialog's commands, written against small interfaces so
// that it runs and is tested without windows; the dialog supplies adapters.

// The buttons of the program's own boxes and what the user pressed.
enum class MessageButtons
{
    OK,
    YES_NO
};
enum class MessageAnswer
{
    OK,
    YES,
    NO,
    OTHER
};

// The program's own message boxes: owned by the main dialog, no icon.
class IMessageSink
{
public:
    virtual ~IMessageSink() = default;
    // Shows one modal box and returns the button that closed it.
    virtual MessageAnswer ShowMessage(const std::string& strText, const std::string& strCaption,
                                      MessageButtons nButtons) = 0;
};

// The two folder operations the Convert command needs.
class IFolderSystem
{
public:
    virtual ~IFolderSystem() = default;
    // True when the path names an existing directory (not a plain file).
    virtual bool IsDirectory(const std::string& strPath) = 0;
    // Creates the last component of the path only; false on any failure.
    virtual bool CreateFolder(const std::string& strPath) = 0;
};

// The source-folder chooser.
class ISourceChooser
{
public:
    virtual ~ISourceChooser() = default;
    // Runs the chooser modally, opened below strInitialFolder. True when it
    // ended with OK; strChosen then holds the chosen folder (possibly empty).
    virtual bool ChooseFolder(const std::string& strInitialFolder, std::string& strChosen) = 0;
};

// One batch conversion run.
class IBatchRunner
{
public:
    virtual ~IBatchRunner() = default;
    // Converts the legacy files directly inside strSource into strTarget and
    // shows the summary.
    virtual void Run(const std::string& strSource, const std::string& strTarget) = 0;
};

// How one Convert command ended.
enum class ConvertOutcome
{
    EMPTY_NAME,
    DECLINED,
    CREATE_FAILED,
    NOTHING_CHOSEN,
    CONVERTED
};

extern const char* const EMPTY_NAME_MESSAGE;
extern const char* const FOLDER_EXISTS_MESSAGE;
extern const char* const CREATE_FAILED_MESSAGE;
extern const char* const DEFAULT_SUBFOLDER;

// The Convert command after the edit box was read into strSubfolder: checks the
// name, confirms or creates the target folder below the favourites root of
// strDocuments, runs the chooser and the batch.
ConvertOutcome RunConvertCommand(const std::string& strDocuments, const std::string& strSubfolder,
                                 IMessageSink& sink, IFolderSystem& folders,
                                 ISourceChooser& chooser, IBatchRunner& batch);
