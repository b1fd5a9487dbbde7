/*
 * Implements the Convert command as a plain function over four interfaces. It refuses an empty
 * subfolder name, then either confirms reuse of an existing target folder or creates it, asks for
 * a source folder, and hands both folders to the batch runner. Each early exit shows at most one
 * box and returns its own outcome, so callers and tests can tell where it stopped.
 */
#include "app/convert_command.h"

#include "app/favourites.h"

const char* const EMPTY_NAME_MESSAGE = "Target subfolder name is empty. Please enter valid "
                                       "targetsubfolder name before to run conversion.";
const char* const FOLDER_EXISTS_MESSAGE =
    "Target subfolder already exists. If the files in the target subfolder have the same name as "
    "files in the folder you are converting, they will be replaced. Proceed?";
const char* const CREATE_FAILED_MESSAGE =
    "Failed to create target subfolder. Please don't use the "
    "following characters in subfolder name / ? < >  : * | \" .";
const char* const DEFAULT_SUBFOLDER = "v_25_Converted";

ConvertOutcome RunConvertCommand(const std::string& strDocuments, const std::string& strSubfolder,
                                 IMessageSink& sink, IFolderSystem& folders,
                                 ISourceChooser& chooser, IBatchRunner& batch)
{
    // Only a truly empty name is refused; blanks and odd characters are left
    // to the file system.
    if (strSubfolder.empty())
    {
        sink.ShowMessage(EMPTY_NAME_MESSAGE, WARNING_CAPTION, MessageButtons::OK);
        return ConvertOutcome::EMPTY_NAME;
    }

    // The target is the favourites root plus the name exactly as typed; with an empty documents
    // location the path starts with the separator.
    const std::string strTarget = FavouritesTarget(strDocuments, strSubfolder);
    if (folders.IsDirectory(strTarget))
    {
        // Any answer but Yes declines, including OTHER from a box closed some other way.
        if (sink.ShowMessage(FOLDER_EXISTS_MESSAGE, WARNING_CAPTION, MessageButtons::YES_NO) !=
            MessageAnswer::YES)
            return ConvertOutcome::DECLINED;
    }
    else if (!folders.CreateFolder(strTarget))
    {
        sink.ShowMessage(CREATE_FAILED_MESSAGE, WARNING_CAPTION, MessageButtons::OK);
        return ConvertOutcome::CREATE_FAILED;
    }

    // The target folder stays even when the user cancels here.
    std::string strSource;
    // An OK with no folder chosen counts as a cancel, so the batch never runs on an empty source.
    if (!chooser.ChooseFolder(strDocuments, strSource) || strSource.empty())
        return ConvertOutcome::NOTHING_CHOSEN;

    batch.Run(strSource, strTarget);
    return ConvertOutcome::CONVERTED;
}
