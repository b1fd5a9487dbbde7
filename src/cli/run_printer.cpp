/*
 * Turns the events of a conversion walk into output. CRunCollector keeps one CFileOutcome per
 * source in event order, for the dry-run lines and the JSON report to read afterwards.
 * CLinePrinter writes a line per event as it arrives. Only MarkReplacements sets bReplaces, so it
 * has to run on a finished collection before FormatPlannedLine or a dry-run report reads it.
 */
#include "cli/run_printer.h"

#include "platform/file_io.h"

#include <nlohmann/json.hpp>

#include <ostream>

void CRunCollector::OnFileFound(const std::string& strSource)
{
    CFileOutcome file;
    file.strSource = strSource;
    m_aFiles.push_back(file);
}

void CRunCollector::OnConverted(const std::string& strSource, const std::string& strOutput)
{
    // A source other than the last one opens a new entry, so a file is recorded even without
    // OnFileFound, and repeated events for one source update a single entry.
    if (m_aFiles.empty() || m_aFiles.back().strSource != strSource)
        OnFileFound(strSource);
    m_aFiles.back().bConverted = true;
    m_aFiles.back().strOutput = strOutput;
}

void CRunCollector::OnSkipped(const std::string& strSource, EFxSkipReason eReason,
                              const std::string& strOutput)
{
    if (m_aFiles.empty() || m_aFiles.back().strSource != strSource)
        OnFileFound(strSource);
    m_aFiles.back().bConverted = false;
    m_aFiles.back().eReason = eReason;
    m_aFiles.back().strOutput = strOutput;
}

void CRunCollector::OnErrorOpening(const std::string& strText)
{
    // The text belongs to the file found last; before any file it is dropped.
    if (!m_aFiles.empty())
        m_aFiles.back().strMessage = strText;
}

void CRunCollector::OnSummary(const std::string& strText, int nFound, int nConverted)
{
    m_strSummary = strText;
    m_nFound = nFound;
    m_nConverted = nConverted;
}

// Example: "x.twf" and "x.TWF" both write "x.mkot", which does not yet exist; the first is not
// marked, the second is, and the count is 1.
int CRunCollector::MarkReplacements()
{
    int nCount = 0;
    std::set<std::string> aSeen;
    for (CFileOutcome& file : m_aFiles)
    {
        if (!file.bConverted)
            continue;
        // Two presets whose names differ only in the extension's case end in
        // one output: the second replaces the first.
        file.bReplaces = PathExists(file.strOutput) || !aSeen.insert(file.strOutput).second;
        nCount += file.bReplaces ? 1 : 0;
    }
    return nCount;
}

void CLinePrinter::OnConverted(const std::string& strSource, const std::string& strOutput)
{
    if (!m_bQuiet)
        m_out << "converted: " << strSource << " -> " << strOutput << '\n';
}

void CLinePrinter::OnSkipped(const std::string& strSource, EFxSkipReason eReason,
                             const std::string&)
{
    // A file that cannot be opened has its own line already.
    if (!m_bQuiet && eReason != FX_SKIP_CANNOT_OPEN)
        m_out << "skipped: " << strSource << ": " << GetSkipReasonText(eReason) << '\n';
}

void CLinePrinter::OnErrorOpening(const std::string& strText)
{
    if (!m_bQuiet)
        m_out << strText << '\n';
}

// The summary prints even with bQuiet.
void CLinePrinter::OnSummary(const std::string& strText, int, int)
{
    m_out << strText << '\n';
}

std::string FormatPlannedLine(const CFileOutcome& file)
{
    // A skipped file with an error text shows that text in place of the usual skip line.
    if (!file.bConverted)
    {
        if (!file.strMessage.empty())
            return file.strMessage;
        return "skipped: " + file.strSource + ": " + GetSkipReasonText(file.eReason);
    }
    return "would convert: " + file.strSource + " -> " + file.strOutput +
           (file.bReplaces ? " (replaces an existing file)" : "");
}

std::string FormatJsonReport(const CRunCollector& run, bool bDryRun)
{
    nlohmann::json files = nlohmann::json::array();
    for (const CFileOutcome& file : run.m_aFiles)
    {
        // Skipped entries always carry the reason, and carry message and output only when known;
        // replaces_existing appears only in dry runs.
        nlohmann::json entry = {{"source", file.strSource}};
        if (file.bConverted)
        {
            entry["status"] = bDryRun ? "would convert" : "converted";
            entry["output"] = file.strOutput;
            if (bDryRun)
                entry["replaces_existing"] = file.bReplaces;
        }
        else
        {
            entry["status"] = "skipped";
            entry["reason"] = GetSkipReasonText(file.eReason);
            if (!file.strMessage.empty())
                entry["message"] = file.strMessage;
            if (!file.strOutput.empty())
                entry["output"] = file.strOutput;
        }
        files.push_back(entry);
    }
    // nlohmann::json objects keep keys sorted, so the fields come out as converted, dry_run,
    // files, found, summary.
    const nlohmann::json report = {{"dry_run", bDryRun},
                                   {"files", files},
                                   {"found", run.m_nFound},
                                   {"converted", run.m_nConverted},
                                   {"summary", run.m_strSummary}};
    // Paths in the ANSI code page need not be UTF-8: replace what is not.
    return report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}
