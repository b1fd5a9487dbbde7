#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "legacy/fx_defs.h"
#include "legacy/fx_param.h"

// The legacy parameter set of one preset: up to 256 parameters in the order the block listed
// them. Operations taking an id work on the first parameter with that id (FindParam) and fail
// with 0, 0.0 or null when there is none. Nothing here throws.
class CFxData
{
public:
    CFxData();
    virtual ~CFxData();
    CFxData(const CFxData&) = delete;
    CFxData& operator=(const CFxData&) = delete;

    // Fills the set from a legacy parameter block. pBlock must give 32,768 readable bytes (the
    // caller hands over the file from offset 32 on, padded with zeros). Null: set unchanged.
    void Read(const void* pBlock);
    // Same, for a block of nSize bytes; bytes behind nSize read as zeros.
    void Read(const void* pBlock, size_t nSize);

    void Clear();                                    // deletes every parameter; count 0
    void AddParam(std::unique_ptr<CFxParam> pParam); // next free slot; null or a full set: dropped
    int GetParamCount() const;
    unsigned int GetParamId(int nIndex) const;   // 0 outside 0..count-1
    CFxParam* FindParam(unsigned int nId) const; // first in slot order, or null
    CFxParam* GetParam(int nIndex) const;        // slot nIndex, or null

    int GetKeyCount(unsigned int nId) const;
    unsigned char* GetKeyData(unsigned int nId, int nKey) const;
    double GetKeyTime(unsigned int nId, int nKey) const;
    unsigned int GetKeyEase(unsigned int nId, int nKey) const;
    int SetKeyEase(unsigned int nId, int nKey, unsigned int nEase);
    int IsAnimated(unsigned int nId) const; // 1 if the parameter exists and has FXP_HAS_TIME
    int InsertKey(unsigned int nId, int nIndex, double dTime, const void* pValue,
                  unsigned int nEase);
    int GetKeyCountAt(unsigned int nBaseId, int nOffset) const; // GetKeyCount(base + offset)
    int IsAnimatedAt(unsigned int nBaseId, int nOffset) const;  // IsAnimated(base + offset)

    // Value of parameter nId at progress position dPos into pOut (at least value size bytes;
    // an interpolated real writes only its first double). 0 for a missing parameter or output,
    // no keys, or a real value longer than 128 bytes that would need interpolating.
    int Evaluate(unsigned int nId, double dPos, void* pOut) const;

    // Inserts a key at dPos without changing the curve; 1 if a key was inserted.
    int SplitKeyAt(unsigned int nId, double dPos);

    // Adds keys at a quarter, half and three quarters of every segment of parameter nBaseId
    // whose eased curve leaves the straight line by more than a tenth of its value change, in
    // all nCount components at the same times. 0 if the base parameter is not animated or has
    // fewer than 2 keys, else 1.
    int RefineEasedKeys(unsigned int nBaseId, int nCount);

    int GetLinearOverride() const { return m_nLinearOverride; }
    void SetLinearOverride(int nOn) { m_nLinearOverride = nOn ? 1 : 0; } // 1: ignore ease words

    // Texts for the new settings files ("%.3f" or "%u", always with a full stop). Outputs are
    // set to "0" before anything can fail; ease texts are written only on success.
    int GetValueText(unsigned int nBaseId, int nOffset, std::string* pOut) const;
    int GetKeyText(unsigned int nBaseId, int nOffset, int nKey, std::string* pValue,
                   std::string* pTime, std::string* pEase0, std::string* pEase1,
                   std::string* pEase2, std::string* pEase3) const;
    int GetChannelText(unsigned int nId, int nChannel, std::string* pOut) const;
    int GetChannelKeyText(unsigned int nId, int nChannel, int nKey, std::string* pValue,
                          std::string* pTime, std::string* pEase0, std::string* pEase1,
                          std::string* pEase2, std::string* pEase3) const;

private:
    CFxParam* m_apParams[FX_MAX_PARAMS];
    int m_nParamCount;
    int m_nLinearOverride;
};
