/*
 * Finds the effect template in the program's own resources and returns a pointer to its bytes and
 * their size. The bytes are read where they lie and stay valid while the module is loaded.
 */
#include "platform/effect_template.h"

#include <windows.h>

#include "resource.h"

bool LoadEffectTemplate(const unsigned char** ppBytes, unsigned int* pnSize)
{
    if (ppBytes == nullptr || pnSize == nullptr)
    {
        return false;
    }
    *ppBytes = nullptr;
    *pnSize = 0;
    // The program's own module: the template is linked into every executable.
    HMODULE hModule = GetModuleHandleA(nullptr);
    HRSRC hInfo = FindResourceA(hModule, MAKEINTRESOURCEA(IDR_EFFECT_TEMPLATE), "BIN");
    if (hInfo == nullptr)
    {
        return false;
    }
    *pnSize = SizeofResource(hModule, hInfo);
    HGLOBAL hData = LoadResource(hModule, hInfo);
    // An empty resource counts as missing, so a returned pointer always comes with a nonzero size.
    if (hData == nullptr || *pnSize == 0)
    {
        return false;
    }
    *ppBytes = static_cast<const unsigned char*>(LockResource(hData));
    return *ppBytes != nullptr;
}
