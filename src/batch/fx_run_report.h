#pragma once
#include <string>

// Why a legacy file found by a run was not converted.
enum EFxSkipReason
{
    FX_SKIP_NO_TEMPLATE = 1, // the effect template could not be loaded
    FX_SKIP_CANNOT_OPEN,     // the legacy file could not be opened for reading
    FX_SKIP_NOT_LEGACY,      // not a TinctWeaver 2.5 preset
    FX_SKIP_WRITE_FAILED,    // the new settings file could not be written
    FX_SKIP_TOO_LARGE,       // the converted settings do not fit into a settings file
};

// Plain words for a skip reason, as front ends print them.
const char* GetSkipReasonText(EFxSkipReason eReason);

// What one conversion run tells its front end. The desktop program shows the
// error and the summary in message boxes, twconvert prints one line per event;
// both get the same texts. Every handler does nothing unless overridden.
class CFxRunReport
{
public:
    virtual ~CFxRunReport() = default;

    // A file matched the extension list and is about to be converted.
    virtual void OnFileFound(const std::string& strSource) { (void)strSource; }
    // The new settings file was written (or, in a dry run, would be written).
    virtual void OnConverted(const std::string& strSource, const std::string& strOutput)
    {
        (void)strSource;
        (void)strOutput;
    }
    // The file was not converted; strOutput is the output path when known.
    virtual void OnSkipped(const std::string& strSource, EFxSkipReason eReason,
                           const std::string& strOutput)
    {
        (void)strSource;
        (void)eReason;
        (void)strOutput;
    }
    // "Error opening <path>": the legacy file could not be opened. Comes
    // before the matching OnSkipped with FX_SKIP_CANNOT_OPEN.
    virtual void OnErrorOpening(const std::string& strText) { (void)strText; }
    // "<n> TinctWeaver 2.5 files found, <m> converted." at the end of a run.
    virtual void OnSummary(const std::string& strText, int nFound, int nConverted)
    {
        (void)strText;
        (void)nFound;
        (void)nConverted;
    }
};
