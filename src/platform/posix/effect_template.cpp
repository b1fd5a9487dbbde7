/*
 * Hands out the effect template bytes linked into the program. A zero size gives a null pointer
 * and false, with *pnSize set to 0.
 */
#include "platform/effect_template.h"

// Generated from resources/template at configure time.
extern const unsigned char kEffectTemplateBytes[];
extern const unsigned int kEffectTemplateSize;

bool LoadEffectTemplate(const unsigned char** ppBytes, unsigned int* pnSize)
{
    // Both outputs are required; without them nothing is written.
    if (ppBytes == nullptr || pnSize == nullptr)
    {
        return false;
    }
    *pnSize = kEffectTemplateSize;
    *ppBytes = kEffectTemplateSize != 0 ? kEffectTemplateBytes : nullptr;
    return *ppBytes != nullptr;
}
