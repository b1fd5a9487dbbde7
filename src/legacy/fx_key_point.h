#pragma once

// Snapshot of one key of a legacy parameter, filled by CFxParam::GetKey.
class CFxKeyPoint
{
public:
    virtual ~CFxKeyPoint() = default;

    unsigned int ease = 0x7F7F7F7F;
    double value = 0.0;
    double time = 0.0;
};
