/*
 * Implements the twconvert command line. RunTwConvert parses the options with CLI11, serves
 * --inspect on its own and fills a missing TARGET from the favourites folder, then calls Convert.
 * Convert checks SOURCE and TARGET and first walks SOURCE in dry-run mode into a CRunCollector to
 * learn what would be written and replaced. It stops there for --dry-run, asks before replacing
 * unless --yes, creates TARGET, and walks again for real. That second walk reports through a
 * collector for JSON or a line printer otherwise.
 */
#include "cli/twconvert.h"

#include "batch/fx_file_enum.h"
#include "cli/favourites_target.h"
#include "cli/describe_file.h"
#include "cli/run_printer.h"
#include "platform/file_io.h"
#include "platform/path_separator.h"

#include <CLI/CLI.hpp>

#include <climits>
#include <ostream>
#include <sstream>

namespace
{

const char kVersion[] = "twconvert 1.0.0";

struct COptions
{
    std::string strSource;
    std::string strTarget;
    std::string strSubfolder = DEFAULT_SUBFOLDER_NAME;
    std::vector<std::string> aInspect;
    bool bRecursive = false;
    bool bYes = false;
    bool bQuiet = false;
    bool bJson = false;
    bool bDryRun = false;
};

// A folder path without trailing separators, so output paths get exactly one.
std::string TrimFolder(std::string strFolder)
{
    // A lone character is kept, and so is a separator right after a colon: "out//" becomes "out",
    // while "/" and "C:/" stay as they are.
    while (strFolder.size() > 1 &&
           (strFolder.back() == PATH_SEPARATOR || strFolder.back() == '/') &&
           strFolder[strFolder.size() - 2] != ':')
        strFolder.pop_back();
    return strFolder;
}

void SetUpRun(CFxFileEnum& fileEnum, const COptions& options)
{
    // Both walks are set up alike so the plan matches the real run; the counters are reset because
    // Walk compares them for the exit status.
    fileEnum.SetTargetFolder(TrimFolder(options.strTarget));
    fileEnum.AddExtension(".twf");
    fileEnum.SetKeepSubfolders(options.bRecursive);
    fileEnum.m_nFound = 0;
    fileEnum.m_nConverted = 0;
}

int Walk(CFxFileEnum& fileEnum, const COptions& options)
{
    // Unlike the desktop program, --recursive enters every level of subfolders.
    fileEnum.EnumFolder(options.strSource, options.bRecursive ? INT_MAX : 0, true);
    fileEnum.ShowSummary();
    // A folder without presets also gives TW_EXIT_ALL_CONVERTED, since 0 found equals 0 converted.
    return fileEnum.m_nFound == fileEnum.m_nConverted ? TW_EXIT_ALL_CONVERTED
                                                      : TW_EXIT_SOME_NOT_CONVERTED;
}

int Convert(const COptions& options, std::ostream& out, std::ostream& err, CPrompt& prompt)
{
    // TARGET may be missing, as it is created later, but an existing file in its place is a usage
    // error.
    if (!IsFolder(options.strSource))
    {
        err << "twconvert: SOURCE is not a folder: " << options.strSource << '\n';
        return TW_EXIT_USAGE;
    }
    if (PathExists(options.strTarget) && !IsFolder(options.strTarget))
    {
        err << "twconvert: TARGET exists and is not a folder: " << options.strTarget << '\n';
        return TW_EXIT_USAGE;
    }

    // First a run in memory: what would be written, and what it would replace.
    CRunCollector plan;
    {
        // The planner lives only in this scope and writes nothing; outputs are checked against
        // existing files only after its walk.
        CFxFileEnum planner;
        SetUpRun(planner, options);
        planner.SetDryRun(true);
        planner.SetReport(&plan);
        Walk(planner, options);
    }
    const int nReplaced = plan.MarkReplacements();

    // A dry run returns before the question and before TARGET is created, so it changes nothing on
    // disk.
    if (options.bDryRun)
    {
        if (options.bJson)
            out << FormatJsonReport(plan, true) << '\n';
        else
        {
            if (!options.bQuiet)
                for (const CFileOutcome& file : plan.m_aFiles)
                    out << FormatPlannedLine(file) << '\n';
            out << plan.m_strSummary << '\n';
        }
        return plan.m_nFound == plan.m_nConverted ? TW_EXIT_ALL_CONVERTED
                                                  : TW_EXIT_SOME_NOT_CONVERTED;
    }

    // Without a person to ask, replacing needs --yes, and the run stops with a usage status before
    // writing anything. A declined answer prints a summary with 0 converted and returns
    // TW_EXIT_SOME_NOT_CONVERTED.
    if (nReplaced > 0 && !options.bYes)
    {
        std::ostringstream question;
        question << nReplaced << (nReplaced == 1 ? " file" : " files") << " in "
                 << options.strTarget << " would be replaced.";
        if (!prompt.IsInteractive())
        {
            err << "twconvert: " << question.str()
                << " Nothing was written. Run again with --yes to replace them, or choose another "
                   "TARGET.\n";
            return TW_EXIT_USAGE;
        }
        if (!prompt.AskYesNo(question.str() + " Replace them?"))
        {
            err << "twconvert: nothing was written.\n";
            out << CFxFileEnum::FormatSummary(plan.m_nFound, 0) << '\n';
            return TW_EXIT_SOME_NOT_CONVERTED;
        }
    }

    // TARGET is created only after the plan and the answer, from the trimmed path.
    if (!IsFolder(options.strTarget) && !CreateFolderTree(TrimFolder(options.strTarget)))
    {
        err << "twconvert: cannot create TARGET: " << options.strTarget << '\n';
        return TW_EXIT_USAGE;
    }

    CFxFileEnum converter;
    SetUpRun(converter, options);
    if (options.bJson)
    {
        // In JSON mode nothing prints during the walk; the report is written once the walk has
        // ended, and its entries carry no replaces_existing.
        CRunCollector run;
        converter.SetReport(&run);
        const int nStatus = Walk(converter, options);
        out << FormatJsonReport(run, false) << '\n';
        return nStatus;
    }
    CLinePrinter printer(out, options.bQuiet);
    converter.SetReport(&printer);
    return Walk(converter, options);
}

} // namespace

int RunTwConvert(const std::vector<std::string>& aArgs, std::ostream& out, std::ostream& err,
                 CPrompt& prompt)
{
    COptions options;
    CLI::App app("Converts the TinctWeaver 2.5 presets (.twf) of a folder into TinctWeaver 3 "
                 "settings files (.mkot).",
                 "twconvert");
    app.set_version_flag("--version", kVersion);
    app.add_option("SOURCE", options.strSource, "folder holding the .twf presets")
        ->type_name("FOLDER");
    app.add_option("TARGET", options.strTarget,
                   "folder that receives the .mkot files; created when missing")
        ->type_name("FOLDER");
    // --subfolder and TARGET cannot be given together; the help shows the default name.
    app.add_option("--subfolder", options.strSubfolder,
                   "without TARGET: the subfolder of the TinctWeaver 3 favourites folder that receives "
                   "the .mkot files")
        ->type_name("NAME")
        ->capture_default_str()
        ->excludes("TARGET");
    app.add_flag("-r,--recursive", options.bRecursive,
                 "also convert the presets in every subfolder of SOURCE, into the same subfolders "
                 "of TARGET");
    app.add_flag("-y,--yes", options.bYes, "replace existing files in TARGET without asking");
    app.add_flag("-q,--quiet", options.bQuiet, "print only the summary");
    app.add_flag("--json", options.bJson, "print a machine-readable report instead of lines");
    app.add_flag("-n,--dry-run", options.bDryRun, "list what would be converted and write nothing");
    // --inspect may be repeated, and cannot be combined with SOURCE or TARGET.
    app.add_option(
           "--inspect", options.aInspect,
           "print the parameters of legacy presets or the header and values of new settings files")
        ->type_name("FILE")
        ->excludes("SOURCE")
        ->excludes("TARGET");
    app.footer("Exit status: 0 when every preset found was converted, 1 when some were not, 2 for "
               "a usage or "
               "target error.");

    // CLI11's vector overload of parse takes the arguments last first, so the list is reversed
    // before parsing.
    std::vector<std::string> aReversed(aArgs.rbegin(), aArgs.rend());
    try
    {
        app.parse(aReversed);
    }
    catch (const CLI::ParseError& e)
    {
        // --help and --version also end here; their code 0 maps to TW_EXIT_ALL_CONVERTED, and any
        // real parse error maps to TW_EXIT_USAGE.
        const int nCode = app.exit(e, out, err);
        return nCode == 0 ? TW_EXIT_ALL_CONVERTED : TW_EXIT_USAGE;
    }

    if (!options.aInspect.empty())
    {
        bool bAllRead = true;
        // InspectFile is called before the && so every file is printed after a failure too: with
        // three files and the second unreadable, all three are described and the status is 1.
        for (const std::string& strPath : options.aInspect)
            bAllRead = InspectFile(strPath, out) && bAllRead;
        return bAllRead ? TW_EXIT_ALL_CONVERTED : TW_EXIT_SOME_NOT_CONVERTED;
    }
    if (options.strSource.empty())
    {
        err << "twconvert: SOURCE is missing\n" << app.help();
        return TW_EXIT_USAGE;
    }
    if (options.strTarget.empty())
    {
        // Like the desktop program: into a subfolder of the favourites folder.
        std::string strError;
        // On success options.strTarget is filled, so Convert sees it as if it had been given.
        if (!FindFavouritesTarget(options.strSubfolder, options.strTarget, strError))
        {
            err << "twconvert: " << strError << '\n';
            return TW_EXIT_USAGE;
        }
    }
    return Convert(options, out, err, prompt);
}
