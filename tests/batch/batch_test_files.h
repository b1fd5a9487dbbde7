#pragma once
// Temporary folders, file bytes and a recording report for the tests of a run.
#include "batch/fx_run_report.h"
#include "batch/settings_file.h"
#include "platform/path_separator.h"

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// A fresh folder below the system's temporary folder, removed with its content.
class CTempFolder
{
public:
    CTempFolder();
    ~CTempFolder();
    const std::string& Path() const { return m_strPath; }
    // Path of a relative name ("a/b.twf", '/' as separator) inside the folder.
    std::string operator/(const std::string& strRelative) const;

private:
    std::string m_strPath;
};

void WriteBytes(const std::string& strPath, const Bytes& data);
Bytes ReadBytes(const std::string& strPath);
void MakeFolder(const std::string& strPath);
// Names of the entries of a folder, sorted.
std::vector<std::string> ListFolder(const std::string& strPath);

// A legacy file with no parameters: 32 bytes, the word 1, a parameter count of 0.
Bytes MakeEmptyLegacyFile();

// A small settings-file template: banner, header and the XML text, and with
// nTrailer > 0 a trailing block of that many bytes (flag 0x02).
Bytes MakeSmallTemplate(const std::string& strXml, size_t nTrailer = 0);

// Records every event of a run as one line.
class CRecordingReport : public CFxRunReport
{
public:
    void OnFileFound(const std::string& strSource) override;
    void OnConverted(const std::string& strSource, const std::string& strOutput) override;
    void OnSkipped(const std::string& strSource, EFxSkipReason eReason,
                   const std::string& strOutput) override;
    void OnErrorOpening(const std::string& strText) override;
    void OnSummary(const std::string& strText, int nFound, int nConverted) override;

    std::vector<std::string> m_aEvents;
};
