#pragma once
#include "batch/fx_run_report.h"
#include "batch/sort_string_array.h"

#include <cstddef>
#include <vector>
#include <string>

// The converter of one run: walks a source folder, converts every legacy
// settings file found into a new settings file in the target folder and
// counts what it found and what it wrote. Tells a CFxRunReport about it.
class CFxFileEnum
{
public:
    // Takes the effect template the program carries.
    CFxFileEnum();
    // Takes the given template bytes instead (not owned; null or 0 for none).
    CFxFileEnum(const unsigned char* pTemplate, unsigned int nTemplateSize);
    virtual ~CFxFileEnum();
    CFxFileEnum(const CFxFileEnum&) = delete;
    CFxFileEnum& operator=(const CFxFileEnum&) = delete;

    // Folder that receives the new settings files, without trailing separator.
    void SetTargetFolder(const std::string& strFolder);
    // Adds an extension (with its dot) that marks a file to convert.
    void AddExtension(const std::string& strExtension);
    // Where events go; null (the default) for none. Not owned.
    void SetReport(CFxRunReport* pReport) { m_pReport = pReport; }
    // Converts in memory only and reports what would be written.
    void SetDryRun(bool bDryRun) { m_bDryRun = bDryRun; }
    // Puts files from subfolders into the same subfolders below the target
    // folder (created when needed) instead of directly into it.
    void SetKeepSubfolders(bool bKeep) { m_bKeepSubfolders = bKeep; }

    // Converts the matching files of strFolder, entering nDepth levels of
    // subfolders first; bSort processes each folder's entries in sorted order.
    void EnumFolder(const std::string& strFolder, int nDepth, bool bSort);
    // Hands "<found> TinctWeaver 2.5 files found, <converted> converted." to the report.
    void ShowSummary();
    // Converts one legacy settings file into the target folder.
    void ConvertFile(const std::string& strPath);
    // Fills the legacy values of pBlock into the template text in pPayload
    // (FX_PAYLOAD_AREA_SIZE bytes); 0 when the result would not fit.
    int ConvertParameters(const unsigned char* pBlock, unsigned char* pPayload);

    // The output path of a legacy file: its base name with ".mkot" in strTargetFolder.
    static std::string MakeOutputPath(const std::string& strSource,
                                      const std::string& strTargetFolder);
    // The search pattern that lists every entry of a folder.
    static std::string MakeSearchPattern(const std::string& strFolder);
    // The summary text for the two counters.
    static std::string FormatSummary(int nFound, int nConverted);

    int m_nConverted = 0; // new settings files written in this run
    int m_nFound = 0;     // legacy files handed to ConvertFile in this run

private:
    bool WriteOutput(const std::string& strOutput, const unsigned char* pData, size_t nSize);
    void Skip(const std::string& strSource, EFxSkipReason eReason,
              const std::string& strOutput = std::string());

    CSortStringArray m_aExtensions;
    std::string m_strTargetFolder;
    const unsigned char* m_pTemplate = nullptr;
    unsigned int m_nTemplateSize = 0;

    CFxRunReport* m_pReport = nullptr;
    bool m_bDryRun = false;
    bool m_bKeepSubfolders = false;
    std::string m_strSubfolder; // path below the walk's root while keeping subfolders

    // Input, output and trailing-block buffers of FX_FILE_BUFFER_SIZE bytes
    // each, allocated once per run.
    std::vector<unsigned char> m_abBuffers;
};
