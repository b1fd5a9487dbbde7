/*
 * Builds the parameter set from a legacy block and gives access by slot or by id. Read takes the
 * count from the header and walks the records back to back from the end of the block header,
 * creating one CFxParam per record until the count is reached or a record fails a check. The slots
 * own their parameters through raw pointers that Clear deletes. The id-based accessors all go
 * through FindParam and forward to the parameter it finds.
 */
#include "legacy/fx_data.h"

#include <cstring>
#include <new>

#include "legacy/byte_order.h"

CFxData::CFxData() : m_apParams{}, m_nParamCount(0), m_nLinearOverride(0) {}

CFxData::~CFxData()
{
    Clear();
}

void CFxData::Read(const void* pBlock)
{
    if (!pBlock)
        return;
    const unsigned char* pBytes = static_cast<const unsigned char*>(pBlock);
    const int nCount = LoadI32(pBytes + 16);
    // An oversized count leaves the previous contents in place; only a count within range clears
    // them, and zero or a negative count then leaves the set empty.
    if (nCount > FX_MAX_PARAMS)
        return;
    Clear();
    if (nCount <= 0)
        return;

    int nOffset = FX_BLOCK_HEADER_SIZE;
    for (int nHandled = 0;;)
    {
        // A record must end before the window's last byte; a header beyond it cannot.
        if (nOffset + FX_RECORD_HEADER_SIZE > FX_BLOCK_WINDOW)
            break;
        const unsigned char* pRecord = pBytes + nOffset;
        const unsigned int nFlags = LoadU32(pRecord + 4);
        const int nValueSize = LoadI32(pRecord + 8);
        const int nKeyCount = LoadI32(pRecord + 12);
        if (nKeyCount < 1 || nKeyCount > FX_MAX_KEYS || nValueSize < 1 ||
            nValueSize > FX_MAX_VALUE_SIZE)
            break;
        // Each key takes the value bytes plus 8 when FXP_HAS_TIME is set and 4 when FXP_HAS_EASE
        // is set; a value size of 8 with both flags gives a stride of 20.
        const int nStride =
            nValueSize + ((nFlags & FXP_HAS_TIME) ? 8 : 0) + ((nFlags & FXP_HAS_EASE) ? 4 : 0);
        const int nLength = FX_RECORD_HEADER_SIZE + nKeyCount * nStride;
        if (nOffset + nLength >= FX_BLOCK_WINDOW)
            break;
        const int nType = nValueSize > FX_MAX_SIMPLE_VALUE
                              ? FX_TYPE_TEXT
                              : ((nFlags & FXP_REAL) ? FX_TYPE_REAL : FX_TYPE_UINT);

        std::unique_ptr<CFxParam> pParam(new (std::nothrow) CFxParam);
        if (!pParam)
            break;
        pParam->Init(pRecord, nType); // a refused record keeps its slot with id 0
        AddParam(std::move(pParam));

        // Slots are counted, not valid ids, so refused records use up the header's count too.
        if (++nHandled == nCount)
            break;
        nOffset += nLength;
    }
}

void CFxData::Read(const void* pBlock, size_t nSize)
{
    if (!pBlock)
        return;
    if (nSize >= static_cast<size_t>(FX_BLOCK_WINDOW))
    {
        Read(pBlock);
        return;
    }
    // A short block reads as if it were followed by zeros, like a truncated file.
    unsigned char abWindow[FX_BLOCK_WINDOW] = {};
    std::memcpy(abWindow, pBlock, nSize);
    Read(abWindow);
}

void CFxData::Clear()
{
    for (int i = 0; i < m_nParamCount; ++i)
    {
        // Null is written back so no stale pointer remains in a slot beyond the count.
        delete m_apParams[i];
        m_apParams[i] = nullptr;
    }
    m_nParamCount = 0;
}

void CFxData::AddParam(std::unique_ptr<CFxParam> pParam)
{
    if (!pParam || m_nParamCount >= FX_MAX_PARAMS)
        return;
    // Ownership moves into the slot; a rejected pParam is deleted when the unique_ptr leaves
    // scope.
    m_apParams[m_nParamCount++] = pParam.release();
}

int CFxData::GetParamCount() const
{
    return m_nParamCount;
}

CFxParam* CFxData::GetParam(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nParamCount)
        return nullptr;
    return m_apParams[nIndex];
}

unsigned int CFxData::GetParamId(int nIndex) const
{
    const CFxParam* pParam = GetParam(nIndex);
    return pParam ? pParam->GetId() : 0;
}

CFxParam* CFxData::FindParam(unsigned int nId) const
{
    for (int i = 0; i < m_nParamCount; ++i)
    {
        // First match wins, so a later parameter with a duplicate id is never reached through the
        // id-based calls.
        if (m_apParams[i] && m_apParams[i]->GetId() == nId)
            return m_apParams[i];
    }
    return nullptr;
}

int CFxData::GetKeyCount(unsigned int nId) const
{
    const CFxParam* pParam = FindParam(nId);
    return pParam ? pParam->GetKeyCount() : 0;
}

unsigned char* CFxData::GetKeyData(unsigned int nId, int nKey) const
{
    CFxParam* pParam = FindParam(nId);
    return pParam ? pParam->GetKeyData(nKey) : nullptr;
}

double CFxData::GetKeyTime(unsigned int nId, int nKey) const
{
    const CFxParam* pParam = FindParam(nId);
    return pParam ? pParam->GetKeyTime(nKey) : 0.0;
}

unsigned int CFxData::GetKeyEase(unsigned int nId, int nKey) const
{
    const CFxParam* pParam = FindParam(nId);
    return pParam ? pParam->GetKeyEase(nKey) : 0;
}

int CFxData::SetKeyEase(unsigned int nId, int nKey, unsigned int nEase)
{
    CFxParam* pParam = FindParam(nId);
    return pParam ? pParam->SetKeyEase(nKey, nEase) : 0;
}

int CFxData::IsAnimated(unsigned int nId) const
{
    const CFxParam* pParam = FindParam(nId);
    return pParam ? pParam->IsAnimated() : 0;
}

int CFxData::InsertKey(unsigned int nId, int nIndex, double dTime, const void* pValue,
                       unsigned int nEase)
{
    CFxParam* pParam = FindParam(nId);
    return pParam ? pParam->InsertKey(nIndex, dTime, pValue, nEase) : 0;
}

int CFxData::GetKeyCountAt(unsigned int nBaseId, int nOffset) const
{
    // Unsigned wraparound makes negative offsets work: base 100 with offset -1 looks up id 99, and
    // offset 2 looks up id 102.
    return GetKeyCount(nBaseId + static_cast<unsigned int>(nOffset));
}

int CFxData::IsAnimatedAt(unsigned int nBaseId, int nOffset) const
{
    return IsAnimated(nBaseId + static_cast<unsigned int>(nOffset));
}
