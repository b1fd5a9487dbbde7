/*
 * Converts one legacy settings file into a new one built from the effect template. The template is
 * copied into the output buffer, the legacy parameter block read from the source becomes payload
 * text after the header, and then the payload size, flags, optional trailing block and block size
 * are patched. The result is written through a temporary file below the target folder. Every
 * failure reports a skip with a reason and stops that file; only a completed write, or a dry run,
 * counts as converted. The three work buffers in m_abBuffers are reused from file to file.
 */
#include "batch/fx_file_enum.h"

#include "batch/settings_file.h"
#include "generate/convert_parameters.h"
#include "platform/file_io.h"
#include "platform/path_separator.h"
#include "platform/path_text.h"

#include <cstdio>
#include <cstring>
#include <vector>

std::string CFxFileEnum::MakeOutputPath(const std::string& strSource,
                                        const std::string& strTargetFolder)
{
    // Drops the last four characters, the extension with its dot: C:\in\a.twf becomes C:\in\a, and
    // names shorter than four characters become empty.
    std::string strBase = strSource.substr(0, strSource.size() >= 4 ? strSource.size() - 4 : 0);
    const size_t nSep = FindLastSeparator(strBase);
    // A separator at position 0 leaves the path as it is, so only a name with a folder in front of
    // it is moved. Example: C:\in\a with target C:\out gives C:\out\a.
    if (nSep != std::string::npos && nSep >= 1)
        strBase = strTargetFolder + PATH_SEPARATOR + strBase.substr(nSep + 1);
    return strBase + ".mkot";
}

void CFxFileEnum::Skip(const std::string& strSource, EFxSkipReason eReason,
                       const std::string& strOutput)
{
    if (m_pReport != nullptr)
        m_pReport->OnSkipped(strSource, eReason, strOutput);
}

void CFxFileEnum::ConvertFile(const std::string& strPath)
{
    ++m_nFound;
    if (m_pReport != nullptr)
        m_pReport->OnFileFound(strPath);
    // Allocated for the first file only and reused by later ones.
    if (m_abBuffers.empty())
        m_abBuffers.resize(3 * FX_FILE_BUFFER_SIZE);
    unsigned char* const pIn = m_abBuffers.data();
    unsigned char* const pOut = pIn + FX_FILE_BUFFER_SIZE;
    unsigned char* const pTrailer =
        pOut + FX_FILE_BUFFER_SIZE; // the template's buffer, for its trailing block
    std::memset(pIn, 0, FX_FILE_BUFFER_SIZE);
    std::memset(pOut, 0, FX_FILE_BUFFER_SIZE);

    // A template that cannot hold a header, or does not fit the buffer, is no template.
    if (m_pTemplate == nullptr || m_nTemplateSize < FX_HEADER_END ||
        m_nTemplateSize > FX_FILE_BUFFER_SIZE)
    {
        Skip(strPath, FX_SKIP_NO_TEMPLATE);
        return;
    }
    // The size checks above keep this copy within pOut.
    std::memcpy(pOut, m_pTemplate, m_nTemplateSize);

    // Read only: a legacy preset is never changed, so read-only ones convert too.
    std::FILE* pFile = OpenFile(strPath, "rb");
    if (pFile == nullptr)
    {
        if (m_pReport != nullptr)
            m_pReport->OnErrorOpening("Error opening " + strPath);
        Skip(strPath, FX_SKIP_CANNOT_OPEN);
        return;
    }
    // A short file leaves the rest of pIn zeroed by the memset above, so the later reads see zeros
    // rather than the previous file.
    std::fread(pIn, 1, FX_FILE_BUFFER_SIZE, pFile);
    std::fclose(pFile);

    // The magic is compared in the copied template, not in the source; the legacy block's first
    // 32-bit value must be 1.
    if (std::memcmp(pOut + FX_OFS_MAGIC, FX_MAGIC, sizeof(FX_MAGIC)) != 0 ||
        ReadLE32(pIn + FX_LEGACY_BLOCK_OFFSET) != 1)
    {
        Skip(strPath, FX_SKIP_NOT_LEGACY);
        return;
    }

    // The template's trailing block, located before the payload changes.
    size_t nTrailerPos = 0;
    // The copy is needed because ConvertParameters overwrites the area after the header where the
    // template's trailer sits. That trailer follows the template's payload, so its offset is the
    // header end plus the template's payload size.
    if (ReadLE32(pOut + FX_OFS_FLAGS) & FXF_TRAILER)
    {
        std::memcpy(pTrailer, pOut, FX_FILE_BUFFER_SIZE);
        nTrailerPos = FX_HEADER_END + ReadLE32(pOut + FX_OFS_PAYLOAD_SIZE);
    }

    if (!ConvertParameters(pIn + FX_LEGACY_BLOCK_OFFSET, pOut + FX_HEADER_END))
    {
        Skip(strPath, FX_SKIP_TOO_LARGE);
        return;
    }

    const char* pPayload = reinterpret_cast<const char*>(pOut + FX_HEADER_END);
    // The payload is NUL-terminated text; no NUL within the area means the text filled the whole
    // area.
    const void* pNul = std::memchr(pPayload, 0, FX_PAYLOAD_AREA_SIZE);
    if (pNul == nullptr)
    {
        Skip(strPath, FX_SKIP_TOO_LARGE);
        return;
    }
    // The size counts the NUL: 10 characters of text give 11.
    const size_t nPayload = static_cast<size_t>(static_cast<const char*>(pNul) - pPayload) + 1;
    WriteLE32(pOut + FX_OFS_PAYLOAD_SIZE, static_cast<uint32_t>(nPayload));
    WriteLE32(pOut + FX_OFS_PAYLOAD_SIZE2, static_cast<uint32_t>(nPayload));

    // Marks the block as written and clears FXF_CLEARED, keeping the template's other flags.
    uint32_t nFlags = (ReadLE32(pOut + FX_OFS_FLAGS) | FXF_WRITTEN) & ~FXF_CLEARED;
    const size_t nTrailer = ReadLE32(pOut + FX_OFS_TRAILER_SIZE);
    size_t nBlockSize = 256 + nPayload;
    // The trailer is appended after the new payload only when both its new place and its old place
    // lie inside the buffer; otherwise its flag is dropped so the file does not claim one.
    if ((nFlags & FXF_TRAILER) && nTrailerPos != 0 &&
        FX_HEADER_END + nPayload + nTrailer <= FX_FILE_BUFFER_SIZE &&
        nTrailerPos + nTrailer <= FX_FILE_BUFFER_SIZE)
    {
        std::memcpy(pOut + FX_HEADER_END + nPayload, pTrailer + nTrailerPos, nTrailer);
        nBlockSize += nTrailer;
    }
    else
        nFlags &= ~FXF_TRAILER;
    WriteLE32(pOut + FX_OFS_FLAGS, nFlags);
    // Example: 100 payload bytes and a 40-byte trailer give 256 + 100 + 40 = 396.
    WriteLE32(pOut + FX_OFS_BLOCK_SIZE, static_cast<uint32_t>(nBlockSize));

    std::string strTarget = m_strTargetFolder;
    if (m_bKeepSubfolders && !m_strSubfolder.empty())
        strTarget += PATH_SEPARATOR + m_strSubfolder.substr(0, m_strSubfolder.size() - 1);
    const std::string strOutput = MakeOutputPath(strPath, strTarget);

    if (!m_bDryRun)
    {
        // The run's own target folder is not created here; only subfolders below it are.
        if (strTarget != m_strTargetFolder && !IsFolder(strTarget))
            CreateFolderTree(strTarget);
        if (!WriteOutput(strOutput, pOut, nBlockSize + 32))
        {
            Skip(strPath, FX_SKIP_WRITE_FAILED, strOutput);
            return;
        }
    }
    ++m_nConverted;
    if (m_pReport != nullptr)
        m_pReport->OnConverted(strPath, strOutput);
}

int CFxFileEnum::ConvertParameters(const unsigned char* pBlock, unsigned char* pPayload)
{
    // The legacy block gets the rest of the input buffer after its offset, and the payload gets
    // the fixed payload area.
    return ::ConvertParameters(pBlock, FX_FILE_BUFFER_SIZE - FX_LEGACY_BLOCK_OFFSET, pPayload,
                               FX_PAYLOAD_AREA_SIZE);
}

bool CFxFileEnum::WriteOutput(const std::string& strOutput, const unsigned char* pData,
                              size_t nSize)
{
    // Written under a temporary name and moved into place only when complete,
    // so a failed write never leaves a broken file or destroys an older one.
    size_t nSep = FindLastSeparator(strOutput);
    // A root folder ("/", "C:\") keeps its separator.
    if (nSep != std::string::npos && (nSep == 0 || strOutput[nSep - 1] == ':'))
        ++nSep;
    const std::string strFolder =
        nSep == std::string::npos ? std::string(".") : strOutput.substr(0, nSep);
    std::string strTemp;
    if (!CreateTempFile(strFolder, strTemp))
        return false;
    bool bOk = false;
    if (std::FILE* pFile = OpenFile(strTemp, "wb"))
    {
        bOk = std::fwrite(pData, 1, nSize, pFile) == nSize;
        // Each step runs even after an earlier one failed, so the file is always closed, while bOk
        // keeps any failure.
        bOk = std::fflush(pFile) == 0 && bOk;
        bOk = !std::ferror(pFile) && bOk;
        bOk = std::fclose(pFile) == 0 && bOk;
    }
    if (bOk)
        bOk = MoveFileReplace(strTemp, strOutput);
    // The temporary file is removed on any failure, including a failed move.
    if (!bOk)
        RemoveFile(strTemp);
    return bOk;
}
