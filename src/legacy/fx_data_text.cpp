// Texts that legacy values become in the new settings files.
#include <cstring>

#include "legacy/fx_data.h"
#include "legacy/value_text.h"

namespace
{
// Picks byte nChannel of a 32-bit word, channel 0 being the lowest byte; any other channel,
// negatives included, falls back to byte 0. For example, 0xAABBCCDD with channel 2 gives 0xBB.
unsigned int ChannelByte(unsigned int nWord, int nChannel)
{
    switch (nChannel)
    {
    case 1:
        return (nWord >> 8) & 0xFF;
    case 2:
        return (nWord >> 16) & 0xFF;
    case 3:
        return (nWord >> 24) & 0xFF;
    default:
        return nWord & 0xFF;
    }
}

// Ease byte n, lowest first, becomes a fraction of 255, so a byte of 0x7F gives "0.498". Every
// pointer must be non-null, which PrepareKeyTexts checks first.
void SetEaseTexts(unsigned int nEase, std::string* apEase[4])
{
    for (int n = 0; n < 4; ++n)
        *apEase[n] = FormatByteFraction((nEase >> (8 * n)) & 0xFF);
}

// The null checks shared by both key texts: value and time become "0" as they pass.
bool PrepareKeyTexts(std::string* pValue, std::string* pTime, std::string* apEase[4])
{
    // When pTime or an ease pointer is null, the texts set so far keep "0" and the ease texts stay
    // untouched.
    if (!pValue)
        return false;
    *pValue = "0";
    if (!pTime)
        return false;
    *pTime = "0";
    for (int n = 0; n < 4; ++n)
    {
        if (!apEase[n])
            return false;
    }
    return true;
}
} // namespace

// Only key 0 is read. The base id must exist even though the text comes from nBaseId + nOffset,
// where a negative offset wraps as unsigned arithmetic and so counts down from the base.
int CFxData::GetValueText(unsigned int nBaseId, int nOffset, std::string* pOut) const
{
    if (!pOut)
        return 0;
    *pOut = "0";
    if (!FindParam(nBaseId))
        return 0;
    const CFxParam* pParam = FindParam(nBaseId + static_cast<unsigned int>(nOffset));
    if (!pParam)
        return 0;
    const unsigned char* pKey = pParam->GetKeyData(0);
    switch (pParam->GetType())
    {
    case FX_TYPE_TEXT:
    {
        if (!pKey)
            return 0;
        const size_t nSize = static_cast<size_t>(pParam->GetValueSize());
        // The text ends at the first NUL within the value size; a value with no NUL is taken
        // whole.
        const void* pNul = std::memchr(pKey, 0, nSize);
        const size_t nLength =
            pNul ? static_cast<size_t>(static_cast<const unsigned char*>(pNul) - pKey) : nSize;
        pOut->assign(reinterpret_cast<const char*>(pKey), nLength);
        return 1;
    }
    case FX_TYPE_REAL:
    {
        CFxKeyPoint key;
        if (!pParam->GetKey(0, &key))
            return 0;
        *pOut = FormatReal(key.value);
        return 1;
    }
    // An unsigned value is written as a whole number, unlike the three-decimal texts of the key
    // getters.
    case FX_TYPE_UINT:
        if (!pKey)
            return 0;
        *pOut = FormatUnsigned(pParam->GetKeyUint(0));
        return 1;
    default:
        return 0;
    }
}

// Goes through GetKey, so only real and unsigned parameters give texts. An unsigned value still
// gets three decimals, and a parameter without FXP_HAS_EASE reports FX_EASE_NONE.
int CFxData::GetKeyText(unsigned int nBaseId, int nOffset, int nKey, std::string* pValue,
                        std::string* pTime, std::string* pEase0, std::string* pEase1,
                        std::string* pEase2, std::string* pEase3) const
{
    std::string* apEase[4] = {pEase0, pEase1, pEase2, pEase3};
    if (!PrepareKeyTexts(pValue, pTime, apEase))
        return 0;
    const CFxParam* pParam = FindParam(nBaseId + static_cast<unsigned int>(nOffset));
    if (!pParam)
        return 0;
    CFxKeyPoint key;
    if (!pParam->GetKey(nKey, &key))
        return 0;
    *pValue = FormatReal(key.value);
    *pTime = FormatReal(key.time);
    SetEaseTexts(key.ease, apEase);
    return 1;
}

// Reads the first four bytes of key 0, so this works for a value of any type.
int CFxData::GetChannelText(unsigned int nId, int nChannel, std::string* pOut) const
{
    if (!pOut)
        return 0;
    *pOut = "0";
    const CFxParam* pParam = FindParam(nId);
    if (!pParam || !pParam->GetKeyData(0))
        return 0;
    *pOut = FormatByteFraction(ChannelByte(pParam->GetKeyUint(0), nChannel));
    return 1;
}

int CFxData::GetChannelKeyText(unsigned int nId, int nChannel, int nKey, std::string* pValue,
                               std::string* pTime, std::string* pEase0, std::string* pEase1,
                               std::string* pEase2, std::string* pEase3) const
{
    std::string* apEase[4] = {pEase0, pEase1, pEase2, pEase3};
    if (!PrepareKeyTexts(pValue, pTime, apEase))
        return 0;
    const CFxParam* pParam = FindParam(nId);
    if (!pParam || !pParam->GetKeyData(nKey))
        return 0;
    // Time and ease are found as GetKey finds them, but no type is refused, so text or unknown
    // types give channel texts too.
    const double dTime = pParam->IsAnimated() ? pParam->GetKeyTime(nKey) : 0.0;
    const unsigned int nEase = pParam->HasEase() ? pParam->GetKeyEase(nKey) : FX_EASE_NONE;
    *pValue = FormatByteFraction(ChannelByte(pParam->GetKeyUint(nKey), nChannel));
    *pTime = FormatReal(dTime);
    SetEaseTexts(nEase, apEase);
    return 1;
}
