#include "batch/fx_file_enum.h"

#include "platform/effect_template.h"

CFxFileEnum::CFxFileEnum()
{
    // A template that cannot be loaded leaves the run converting nothing.
    const unsigned char* pData = nullptr;
    unsigned int nSize = 0;
    if (LoadEffectTemplate(&pData, &nSize) && pData != nullptr && nSize != 0)
    {
        m_pTemplate = pData;
        m_nTemplateSize = nSize;
    }
}
