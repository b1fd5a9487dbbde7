/*
 * Maps each skip reason to the text front ends print; any value outside the five enumerators falls
 * through to the generic "not converted".
 */
#include "batch/fx_run_report.h"

const char* GetSkipReasonText(EFxSkipReason eReason)
{
    switch (eReason)
    {
    case FX_SKIP_NO_TEMPLATE:
        return "the effect template is missing";
    case FX_SKIP_CANNOT_OPEN:
        return "cannot be opened";
    case FX_SKIP_NOT_LEGACY:
        return "not a TinctWeaver 2.5 preset";
    case FX_SKIP_WRITE_FAILED:
        return "output could not be written";
    case FX_SKIP_TOO_LARGE:
        return "result too large";
    }
    return "not converted";
}
