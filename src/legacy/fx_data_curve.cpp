// Evaluation of parameters at progress positions, key splitting and refinement.
#include <cmath>
#include <cstring>

#include "legacy/byte_order.h"
#include "legacy/ease_curve.h"
#include "legacy/fx_data.h"

namespace
{
constexpr double REFINE_THRESHOLD = 0.1;

double Clamp01(double d)
{
    return d < 0.0 ? 0.0 : (d > 1.0 ? 1.0 : d);
}

void CopyKeyValue(const CFxParam& param, int nKey, unsigned char* pOut)
{
    const unsigned char* pKey = param.GetKeyData(nKey);
    if (pKey)
        std::memcpy(pOut, pKey, static_cast<size_t>(param.GetValueSize()));
}

// Writes an interpolated real into an output area of nOutSize bytes.
void StoreReal(unsigned char* pOut, size_t nOutSize, double dValue)
{
    unsigned char abValue[8];
    StoreF64(abValue, dValue);
    std::memcpy(pOut, abValue, nOutSize < 8 ? nOutSize : 8);
}

// Value of a parameter at dPos into pOut, an area of nOutSize bytes (at least the value size).
int EvaluateParam(const CFxParam* pParam, double dPos, unsigned char* pOut, size_t nOutSize,
                  int nLinearOverride)
{
    if (!pOut || !pParam)
        return 0;
    const int nValueSize = pParam->GetValueSize();
    const int nKeyCount = pParam->GetKeyCount();
    if (nValueSize > FX_MAX_VALUE_SIZE || nValueSize < 1 || nKeyCount < 1 ||
        nOutSize < static_cast<size_t>(nValueSize))
        return 0;

    const double p = Clamp01(dPos);
    if (dPos <= 0.0 || nKeyCount == 1)
    {
        CopyKeyValue(*pParam, 0, pOut);
        return 1;
    }
    if (!(dPos < pParam->GetKeyTime(nKeyCount - 1)))
    {
        CopyKeyValue(*pParam, nKeyCount - 1, pOut);
        return 1;
    }

    int nSegment = 0;
    double t0 = 0.0;
    double t1 = 0.0;
    for (int i = 1; i < nKeyCount; ++i)
    {
        const double tStart = pParam->GetKeyTime(i - 1);
        const double tEnd = pParam->GetKeyTime(i);
        if (tStart <= p && p < tEnd)
        {
            nSegment = i;
            t0 = tStart;
            t1 = tEnd;
        }
    }
    if (nSegment == 0)
    {
        CopyKeyValue(*pParam, nKeyCount - 1, pOut);
        return 1;
    }
    if (!pParam->IsReal())
    {
        // Values that are not real hold until the next key.
        CopyKeyValue(*pParam, nSegment - 1, pOut);
        return 1;
    }
    if (pParam->GetType() != FX_TYPE_REAL)
        return 0;

    const double f = (p - t0) / (t1 - t0);
    const double y0 = pParam->GetKeyReal(nSegment - 1);
    const double y1 = pParam->GetKeyReal(nSegment);
    double dValue;
    if (pParam->HasEase() && nLinearOverride == 0)
        dValue =
            BezierEase(f, y0, pParam->GetKeyEase(nSegment - 1), y1, pParam->GetKeyEase(nSegment));
    else
        dValue = (1.0 - f) * y0 + f * y1;
    StoreReal(pOut, nOutSize, dValue);
    return 1;
}
} // namespace

int CFxData::Evaluate(unsigned int nId, double dPos, void* pOut) const
{
    const CFxParam* pParam = FindParam(nId);
    if (!pParam)
        return 0;
    // The caller's area is only known to hold the value, so a short real is written short.
    const int nValueSize = pParam->GetValueSize();
    return EvaluateParam(pParam, dPos, static_cast<unsigned char*>(pOut),
                         nValueSize > 0 ? static_cast<size_t>(nValueSize) : 0, m_nLinearOverride);
}

int CFxData::SplitKeyAt(unsigned int nId, double dPos)
{
    if (dPos == 0.0)
        return 0;
    const double p = Clamp01(dPos);
    CFxParam* pParam = FindParam(nId);
    if (!pParam)
        return 0;

    int nResult = 0;
    const int nKeyCount = pParam->GetKeyCount();
    double tPrevious = 0.0;
    for (int k = 0; k < nKeyCount; ++k)
    {
        const double tKey = pParam->GetKeyTime(k);
        if (k > 0 && tPrevious < p && p < tKey)
        {
            const double f = (p - tPrevious) / (tKey - tPrevious);
            // The start key lends the bytes behind the first double of a long real value.
            unsigned char abValue[FX_MAX_VALUE_SIZE] = {};
            CopyKeyValue(*pParam, k - 1, abValue);
            EvaluateParam(pParam, p, abValue, sizeof abValue, m_nLinearOverride);
            unsigned int nStartEase = pParam->GetKeyEase(k - 1);
            unsigned int nEndEase = pParam->GetKeyEase(k);
            const unsigned int nEase = SplitEase(f, &nStartEase, &nEndEase);
            nResult = pParam->InsertKey(k, p, abValue, nEase);
            if (nResult)
            {
                pParam->SetKeyEase(k - 1, nStartEase);
                pParam->SetKeyEase(k + 1, nEndEase);
            }
        }
        tPrevious = tKey;
        if (k == nKeyCount - 1 && tKey < p)
            nResult = pParam->InsertKey(nKeyCount, p, pParam->GetKeyData(k), FX_EASE_SPLIT);
    }
    return nResult;
}

int CFxData::RefineEasedKeys(unsigned int nBaseId, int nCount)
{
    if (!IsAnimatedAt(nBaseId, 0) || GetKeyCountAt(nBaseId, 0) < 2)
        return 0;
    const CFxParam* pBase = FindParam(nBaseId);
    const int nKeyCount = pBase->GetKeyCount();

    // The first double of a value evaluated into a zeroed scratch area; a failed evaluation
    // reads as 0, which makes a missing component's span 0.
    auto EvaluateFirstDouble = [this](unsigned int nId, double dPos, int nLinear)
    {
        unsigned char abValue[FX_MAX_VALUE_SIZE] = {};
        EvaluateParam(FindParam(nId), dPos, abValue, sizeof abValue, nLinear);
        return LoadF64(abValue);
    };

    for (int j = nKeyCount - 2; j >= 0; --j)
    {
        const double t0 = pBase->GetKeyTime(j);
        const double t1 = pBase->GetKeyTime(j + 1);
        if (!(t0 < t1))
            continue;

        const double adProbe[3] = {t0 + 0.5 * (t1 - t0), t0 + 0.25 * (t1 - t0),
                                   t0 + 0.75 * (t1 - t0)};
        bool abFlag[3] = {false, false, false}; // half, quarter, three quarters
        for (int nProbe = 0; nProbe < 3; ++nProbe)
        {
            for (int c = 0; c < nCount; ++c)
            {
                const unsigned int nId = nBaseId + static_cast<unsigned int>(c);
                const double dSpan =
                    std::fabs(EvaluateFirstDouble(nId, t1, 0) - EvaluateFirstDouble(nId, t0, 0));
                if (dSpan == 0.0)
                    continue;
                // The override is on only for this one evaluation.
                m_nLinearOverride = 1;
                const double dStraight = EvaluateFirstDouble(nId, adProbe[nProbe], 1);
                m_nLinearOverride = 0;
                const double dEased = EvaluateFirstDouble(nId, adProbe[nProbe], 0);
                if (std::fabs(dStraight - dEased) / dSpan > REFINE_THRESHOLD)
                    abFlag[nProbe] = true;
            }
        }

        // Last probe first, so the keys still to be visited keep their indexes.
        for (int c = 0; c < nCount; ++c)
        {
            const unsigned int nId = nBaseId + static_cast<unsigned int>(c);
            if (abFlag[2])
                SplitKeyAt(nId, adProbe[2]);
            if (abFlag[0])
                SplitKeyAt(nId, adProbe[0]);
            if (abFlag[1])
                SplitKeyAt(nId, adProbe[1]);
        }
    }
    return 1;
}
