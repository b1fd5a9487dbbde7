#pragma once
#include "legacy/fx_defs.h"
#include "legacy/fx_key_point.h"

// One legacy parameter: a copy of its record (header and keys) in a fixed 8,192-byte area.
// Every read is bounded by that area, whatever the record's header says.
class CFxParam
{
public:
    CFxParam();
    virtual ~CFxParam() = default;
    CFxParam(const CFxParam&) = delete;
    CFxParam& operator=(const CFxParam&) = delete;

    // Loads a record of 16 + key count x stride bytes; 0 (area left as it was) for a null
    // pointer, id 0, bad value size or key count, or a record longer than 8,192 bytes.
    int Init(const void* pRecord, int nType);

    unsigned int GetId() const;    // id from the record header, 0 if none was loaded
    unsigned int GetFlags() const; // FXP_* bits from the record header
    int GetValueSize() const;      // value size in bytes from the record header
    int GetKeyCount() const;       // key count from the record header
    int GetType() const;           // FX_TYPE_REAL, FX_TYPE_UINT, FX_TYPE_TEXT, or 0
    int HasEase() const;           // 1 if FXP_HAS_EASE
    int IsAnimated() const;        // 1 if FXP_HAS_TIME
    int IsReal() const;            // 1 if FXP_REAL
    int GetStride() const;         // bytes per key: value size + 8 with time + 4 with ease

    // First value byte of key nKey (a negative index gives the first key), or null when there
    // is no such key. The whole key lies inside the record area.
    unsigned char* GetKeyData(int nKey);
    const unsigned char* GetKeyData(int nKey) const;

    double GetKeyTime(int nKey) const;            // 0.0 without FXP_HAS_TIME or without the key
    unsigned int GetKeyEase(int nKey) const;      // 0 unless both FXP_HAS_EASE and FXP_HAS_TIME
    int SetKeyEase(int nKey, unsigned int nEase); // 0 unless the key exists with both flags

    // The double in the first 8 bytes (GetKeyReal) or the unsigned number in the first 4 bytes
    // (GetKeyUint) of a key's value; bytes that would lie outside the record area read as 0.
    double GetKeyReal(int nKey) const;
    unsigned int GetKeyUint(int nKey) const;

    // Snapshot of key nKey for types 1 and 5; 0 (snapshot untouched) otherwise.
    int GetKey(int nKey, CFxKeyPoint* pKey) const;

    // Inserts a key that becomes key nIndex (nIndex equal to the key count appends). Refused
    // (0, nothing changed) at 128 keys, without FXP_HAS_TIME, for a time not in (0, 1], an
    // index outside 1..count or a null value, a time not strictly between the neighbours',
    // or when 16 + (count + 2) x stride would exceed 8,192 bytes. pValue: value size bytes.
    int InsertKey(int nIndex, double dTime, const void* pValue, unsigned int nEase);

    const unsigned char* GetRecord() const { return m_abRecord; } // the whole 8,192-byte area

private:
    int KeyOffset(int nKey) const; // byte offset of a key inside the area, or -1

    unsigned char m_abRecord[FX_RECORD_AREA];
    int m_nType;
};
