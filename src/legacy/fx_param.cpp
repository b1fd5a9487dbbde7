/*
 * Keeps a private copy of one parameter record in a fixed area and reads header fields and key
 * parts from offsets worked out each time. Each key is laid out as its value, then an 8-byte time
 * when FXP_HAS_TIME is set, then a 4-byte ease word when FXP_HAS_EASE is set. KeyOffset is the
 * single bounds gate that every key accessor goes through. InsertKey shifts later keys by one
 * stride and only then raises the header's key count. The type passed to Init is kept apart from
 * the flags.
 */
#include "legacy/fx_param.h"

#include <cstring>

#include "legacy/byte_order.h"

namespace
{
// Key stride from a record header's flags and value size.
int StrideOf(unsigned int nFlags, int nValueSize)
{
    // With an 8-byte value and both flags set, the stride is 8 + 8 + 4 = 20 bytes.
    return nValueSize + ((nFlags & FXP_HAS_TIME) ? 8 : 0) + ((nFlags & FXP_HAS_EASE) ? 4 : 0);
}
} // namespace

CFxParam::CFxParam() : m_nType(0)
{
    std::memset(m_abRecord, 0, sizeof m_abRecord);
}

int CFxParam::Init(const void* pRecord, int nType)
{
    if (!pRecord)
        return 0;
    const unsigned char* pHeader = static_cast<const unsigned char*>(pRecord);
    const unsigned int nId = LoadU32(pHeader);
    const unsigned int nFlags = LoadU32(pHeader + 4);
    const int nValueSize = LoadI32(pHeader + 8);
    const int nKeyCount = LoadI32(pHeader + 12);
    if (nId == 0 || nValueSize > FX_MAX_VALUE_SIZE)
        return 0;
    // The type is stored before the key-count check, so a record refused below still changes
    // GetType.
    m_nType = nType;
    if (nKeyCount < 1 || nKeyCount > FX_MAX_KEYS || nValueSize < 1)
        return 0;
    // For example, 3 keys with a stride of 20 need 16 + 60 = 76 bytes. The limits of 128 keys and
    // 1,036-byte strides keep this product within int.
    const int nLength = FX_RECORD_HEADER_SIZE + nKeyCount * StrideOf(nFlags, nValueSize);
    if (nLength > FX_RECORD_AREA)
        return 0;
    std::memcpy(m_abRecord, pRecord, static_cast<size_t>(nLength));
    // A second Init leaves no keys of an earlier record behind.
    std::memset(m_abRecord + nLength, 0, static_cast<size_t>(FX_RECORD_AREA - nLength));
    return 1;
}

unsigned int CFxParam::GetId() const
{
    return LoadU32(m_abRecord);
}

unsigned int CFxParam::GetFlags() const
{
    return LoadU32(m_abRecord + 4);
}

int CFxParam::GetValueSize() const
{
    return LoadI32(m_abRecord + 8);
}

int CFxParam::GetKeyCount() const
{
    return LoadI32(m_abRecord + 12);
}

int CFxParam::GetType() const
{
    return m_nType;
}

int CFxParam::HasEase() const
{
    return (GetFlags() & FXP_HAS_EASE) ? 1 : 0;
}

int CFxParam::IsAnimated() const
{
    return (GetFlags() & FXP_HAS_TIME) ? 1 : 0;
}

int CFxParam::IsReal() const
{
    return (GetFlags() & FXP_REAL) ? 1 : 0;
}

int CFxParam::GetStride() const
{
    return StrideOf(GetFlags(), GetValueSize());
}

int CFxParam::KeyOffset(int nKey) const
{
    // A record with no keys loaded (count 0) fails here for every non-negative index.
    if (nKey >= GetKeyCount())
        return -1;
    const int nValueSize = GetValueSize();
    if (nValueSize < 1 || nValueSize > FX_MAX_VALUE_SIZE)
        return -1;
    const long long nStride = GetStride();
    // A negative index maps to key 0. The stride is a long long, so the product is computed in 64
    // bits; key 2 with a stride of 20 sits at byte 56.
    const long long nOffset = FX_RECORD_HEADER_SIZE + (nKey <= 0 ? 0 : nKey * nStride);
    // Init and InsertKey keep every key inside the area; this holds even if they did not.
    if (nOffset + nStride > FX_RECORD_AREA)
        return -1;
    return static_cast<int>(nOffset);
}

unsigned char* CFxParam::GetKeyData(int nKey)
{
    const int nOffset = KeyOffset(nKey);
    return nOffset < 0 ? nullptr : m_abRecord + nOffset;
}

const unsigned char* CFxParam::GetKeyData(int nKey) const
{
    const int nOffset = KeyOffset(nKey);
    return nOffset < 0 ? nullptr : m_abRecord + nOffset;
}

double CFxParam::GetKeyTime(int nKey) const
{
    if (!IsAnimated())
        return 0.0;
    const int nOffset = KeyOffset(nKey);
    if (nOffset < 0)
        return 0.0;
    // The time occupies the 8 bytes that follow the value.
    return LoadF64(m_abRecord + nOffset + GetValueSize());
}

unsigned int CFxParam::GetKeyEase(int nKey) const
{
    // The ease offset assumes the 8 time bytes come before it, so both flags are needed.
    if (!HasEase() || !IsAnimated())
        return 0;
    const int nOffset = KeyOffset(nKey);
    if (nOffset < 0)
        return 0;
    return LoadU32(m_abRecord + nOffset + GetValueSize() + 8);
}

int CFxParam::SetKeyEase(int nKey, unsigned int nEase)
{
    if (nKey >= GetKeyCount() || !HasEase() || !IsAnimated())
        return 0;
    const int nOffset = KeyOffset(nKey);
    if (nOffset < 0)
        return 0;
    StoreU32(m_abRecord + nOffset + GetValueSize() + 8, nEase);
    return 1;
}

double CFxParam::GetKeyReal(int nKey) const
{
    const int nOffset = KeyOffset(nKey);
    if (nOffset < 0)
        return 0.0;
    // A value shorter than 8 bytes borrows the bytes behind it, as the stored format always
    // did; only the area's end is a hard limit.
    unsigned char abValue[8] = {};
    // KeyOffset keeps the whole stride inside the area, so fewer than 8 bytes remain only when a
    // short key without time or ease ends the area.
    const int nAvailable = FX_RECORD_AREA - nOffset;
    std::memcpy(abValue, m_abRecord + nOffset,
                static_cast<size_t>(nAvailable < 8 ? nAvailable : 8));
    return LoadF64(abValue);
}

unsigned int CFxParam::GetKeyUint(int nKey) const
{
    const int nOffset = KeyOffset(nKey);
    if (nOffset < 0)
        return 0;
    unsigned char abValue[4] = {};
    const int nAvailable = FX_RECORD_AREA - nOffset;
    std::memcpy(abValue, m_abRecord + nOffset,
                static_cast<size_t>(nAvailable < 4 ? nAvailable : 4));
    return LoadU32(abValue);
}

int CFxParam::GetKey(int nKey, CFxKeyPoint* pKey) const
{
    if (!pKey || nKey >= GetKeyCount() || KeyOffset(nKey) < 0)
        return 0;
    const double dTime = IsAnimated() ? GetKeyTime(nKey) : 0.0;
    // With FXP_HAS_EASE set but no FXP_HAS_TIME, GetKeyEase returns 0 rather than FX_EASE_NONE.
    const unsigned int nEase = HasEase() ? GetKeyEase(nKey) : FX_EASE_NONE;
    double dValue;
    // Text and unknown types return before writing, so the snapshot keeps its earlier contents.
    if (m_nType == FX_TYPE_REAL)
        dValue = GetKeyReal(nKey);
    else if (m_nType == FX_TYPE_UINT)
        dValue = static_cast<double>(GetKeyUint(nKey));
    else
        return 0;
    pKey->value = dValue;
    pKey->time = dTime;
    pKey->ease = nEase;
    return 1;
}

int CFxParam::InsertKey(int nIndex, double dTime, const void* pValue, unsigned int nEase)
{
    const int nKeyCount = GetKeyCount();
    if (nKeyCount >= FX_MAX_KEYS)
        return 0;
    if (!IsAnimated())
        return 0;
    // Written as a negated comparison so that a NaN time is refused as well.
    if (!(dTime > 0.0) || dTime > 1.0)
        return 0;
    if (nIndex < 1 || nIndex > nKeyCount || !pValue)
        return 0;
    // The new time must be strictly later than the key before it and, unless appending, strictly
    // earlier than the key after it, so times stay strictly increasing.
    if (!(GetKeyTime(nIndex - 1) < dTime))
        return 0;
    if (nIndex < nKeyCount && !(GetKeyTime(nIndex) > dTime))
        return 0;
    const int nValueSize = GetValueSize();
    const int nStride = GetStride();
    // The room check asks for two strides beyond the current count, so one stride stays free even
    // after the insert.
    if (nValueSize < 1 || nValueSize > FX_MAX_VALUE_SIZE ||
        FX_RECORD_HEADER_SIZE + (nKeyCount + 2) * nStride > FX_RECORD_AREA)
        return 0;

    // The value may lie inside this very area (a copy of one of our keys), so take it first.
    unsigned char abValue[FX_MAX_VALUE_SIZE];
    std::memcpy(abValue, pValue, static_cast<size_t>(nValueSize));

    unsigned char* pKey = m_abRecord + FX_RECORD_HEADER_SIZE + nIndex * nStride;
    // Moves keys nIndex through count - 1 up one stride; when appending, zero bytes are moved.
    std::memmove(pKey + nStride, pKey, static_cast<size_t>((nKeyCount - nIndex) * nStride));
    std::memcpy(pKey, abValue, static_cast<size_t>(nValueSize));
    // The earlier IsAnimated check ensures this key layout has a time slot.
    StoreF64(pKey + nValueSize, dTime);
    if (HasEase())
        StoreU32(pKey + nValueSize + 8, nEase);
    // The count is raised last, so the bounds checks above all used the old count.
    StoreI32(m_abRecord + 12, nKeyCount + 1);
    return 1;
}
