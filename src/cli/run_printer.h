#pragma once
#include "batch/fx_run_report.h"

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

// What happened to one file of a run.
struct CFileOutcome
{
    std::string strSource;
    std::string strOutput; // empty when not known
    bool bConverted = false;
    EFxSkipReason eReason = FX_SKIP_NOT_LEGACY; // when not converted
    std::string strMessage;                     // "Error opening ..." when there was one
    bool bReplaces = false;                     // the output replaces an existing file
};

// Collects the outcome of every file of a run, in order.
class CRunCollector : public CFxRunReport
{
public:
    void OnFileFound(const std::string& strSource) override;
    void OnConverted(const std::string& strSource, const std::string& strOutput) override;
    void OnSkipped(const std::string& strSource, EFxSkipReason eReason,
                   const std::string& strOutput) override;
    void OnErrorOpening(const std::string& strText) override;
    void OnSummary(const std::string& strText, int nFound, int nConverted) override;

    // Marks every converted output that already exists, or that an earlier
    // file of the run also writes; returns how many.
    int MarkReplacements();

    std::vector<CFileOutcome> m_aFiles;
    std::string m_strSummary;
    int m_nFound = 0;
    int m_nConverted = 0;
};

// Prints one line per file as the events arrive (nothing with bQuiet) and the summary last.
class CLinePrinter : public CFxRunReport
{
public:
    CLinePrinter(std::ostream& out, bool bQuiet) : m_out(out), m_bQuiet(bQuiet) {}

    void OnConverted(const std::string& strSource, const std::string& strOutput) override;
    void OnSkipped(const std::string& strSource, EFxSkipReason eReason,
                   const std::string& strOutput) override;
    void OnErrorOpening(const std::string& strText) override;
    void OnSummary(const std::string& strText, int nFound, int nConverted) override;

private:
    std::ostream& m_out;
    bool m_bQuiet;
};

// The line of one file in a dry run.
std::string FormatPlannedLine(const CFileOutcome& file);

// The machine-readable report of a run.
std::string FormatJsonReport(const CRunCollector& run, bool bDryRun);
